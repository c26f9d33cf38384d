/*
 * Finds real fonts for tests to use. FirstScreenFace runs a GDI family enumeration on the screen
 * DC that stops at the first face of a wanted type. SystemOutlineFontBytes scans the Fonts
 * folder's *.ttf listing, picks a file and reads it whole.
 */
#include "fontproc/win/tests/system_fonts.h"

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "forms/scoped_handles.h"

namespace {

struct TSearch {
  DWORD fontTypes;
  std::optional<TSystemFace> found;
};

int CALLBACK FindFirstFace(const LOGFONTA* logFont, const TEXTMETRICA* metric, DWORD fontType,
                           LPARAM search) {
  // The LPARAM carries FirstScreenFace's TSearch; with EnumFontFamiliesExA the LOGFONTA is the
  // start of an ENUMLOGFONTEXA, so elfStyle can be read.
  auto& wanted = *reinterpret_cast<TSearch*>(search);
  const auto& extended = *reinterpret_cast<const ENUMLOGFONTEXA*>(logFont);
  // Returning 1 passes over faces of other types and vertical "@" faces and keeps the enumeration
  // going.
  if ((fontType & wanted.fontTypes) == 0 || logFont->lfFaceName[0] == '@') return 1;
  const auto* style = reinterpret_cast<const char*>(extended.elfStyle);
  // strnlen bounds the style by its array, which need not end in a zero.
  wanted.found =
      TSystemFace{logFont->lfFaceName, std::string(style, strnlen(style, sizeof extended.elfStyle)),
                  metric->tmPitchAndFamily};
  // Returning 0 ends the enumeration, so found keeps the first match.
  return 0;
}

}  // namespace

std::optional<TSystemFace> FirstScreenFace(DWORD fontTypes) {
  TSearch search{fontTypes, std::nullopt};
  LOGFONTA all{};
  all.lfCharSet = DEFAULT_CHARSET;
  gy::forms::TWindowDC screen(nullptr);
  EnumFontFamiliesExA(screen.Get(), &all, FindFirstFace, reinterpret_cast<LPARAM>(&search), 0);
  return search.found;
}

std::string SystemFontsFolder() {
  char windows[MAX_PATH] = "";
  GetWindowsDirectoryA(windows, sizeof windows);
  return std::string(windows) + "\\Fonts\\";
}

std::vector<std::string> SystemTrueTypeFiles() {
  std::vector<std::string> files;
  std::string folder = SystemFontsFolder();
  WIN32_FIND_DATAA found{};
  gy::forms::TFindHandle search(FindFirstFileA((folder + "*.ttf").c_str(), &found));
  // If the folder holds no *.ttf file, the list is empty.
  if (!search) return files;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
      files.push_back(folder + found.cFileName);
  } while (FindNextFileA(search.Get(), &found));
  return files;
}

std::optional<std::vector<unsigned char>> SystemOutlineFontBytes() {
  namespace fs = std::filesystem;
  std::string chosen;
  std::uintmax_t largest = 0;
  for (const std::string& path : SystemTrueTypeFiles()) {
    std::string name = fs::path(path).filename().string();
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Lower-casing lets "Tahoma.TTF" match; a preferred file wins at once, even over a larger file
    // seen before it.
    if (name == "tahoma.ttf" || name == "arial.ttf") {
      chosen = path;
      break;
    }
    std::error_code error;
    // A file whose size can't be read is passed over, not counted as 0.
    std::uintmax_t size = fs::file_size(path, error);
    if (!error && size > largest) largest = size, chosen = path;
  }
  if (chosen.empty()) return std::nullopt;
  std::ifstream in(chosen, std::ios::binary);
  return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
}
