/*
 * Walks a folder tree depth-first and collects the paths of font files. A folder's own files are
 * gathered before its sub-folders are searched. The caller's callback is asked on entry to every
 * folder and can end the whole walk, which then yields no list at all.
 */
#include "folder/font_finder.h"

#include <windows.h>

#include "folder/font_file_kinds.h"
#include "forms/scoped_handles.h"

namespace {

bool IsDotFolder(const char* name) {
  return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// Searches `folder` (with its backslash); false when stopped.
bool Search(const std::string& folder, const TFontSearch& search, const TFolderEntered& entered,
            std::vector<std::string>& found) {
  if (!entered(folder)) return false;
  std::vector<std::string> subFolders;
  WIN32_FIND_DATAA data{};
  gy::forms::TFindHandle files(FindFirstFileA((folder + "*").c_str(), &data));
  // A folder that cannot be listed counts as empty, not as a stop.
  if (!files) return true;
  do {
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      if (search.Recurse && !IsDotFolder(data.cFileName) &&
          !(data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
        subFolders.push_back(folder + data.cFileName + "\\");
    } else if (IsFolderFontFile(data.cFileName, search.IncludeOpenType)) {
      found.push_back(folder + data.cFileName);
    }
  } while (FindNextFileA(files.Get(), &data));
  // The find handle is closed before recursing, so only one search handle is open at any depth.
  files.Reset();
  for (const std::string& subFolder : subFolders)
    if (!Search(subFolder, search, entered, found)) return false;
  return true;
}

}  // namespace

std::optional<std::vector<std::string>> FindFontFiles(const TFontSearch& search,
                                                      const TFolderEntered& entered) {
  std::string folder = search.Folder;
  // A path ending in '/' is left as is; any other non-empty path gets a backslash.
  if (!folder.empty() && folder.back() != '\\' && folder.back() != '/') folder += '\\';
  std::vector<std::string> found;
  if (!Search(folder, search, entered, found)) return std::nullopt;
  return found;
}
