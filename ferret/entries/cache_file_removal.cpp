/*
 * Guards the deletion of a cache entry's file. RemoveCacheFileInside first asks
 * IsFileDirectlyInside whether the file's folder equals the cache directory and its name is a
 * plain base name, and deletes the file only then; any other path is refused with an error line in
 * the journal and false.
 */
#include "entries/cache_file_removal.h"

#include "base/journal.h"
#include "entries/cache_entry.h"
#include "entries/index_file.h"
#include "framework/file_system.h"
#include "framework/string_routines.h"

namespace {

// The path with every separator a backslash, upper-cased: the form two spellings of one
// Windows path share.
std::string Comparable(const std::string& path) {
  // Upper-casing and turning each "/" into "\" makes "c:/cache/a.htm" and "C:\CACHE\A.HTM" compare
  // equal.
  std::string result = UpperCased(path);
  for (char& c : result) {
    if (c == '/') c = '\\';
  }
  return result;
}

}  // namespace

bool IsFileDirectlyInside(const std::string& path, const std::string& directory) {
  // An empty directory matches no path at all.
  if (directory.empty()) return false;
  const std::string name = BaseNameOfPath(path);
  if (!IsPlainBaseName(name)) return false;
  return Comparable(DirectoryOfPath(path)) == Comparable(directory);
}

bool RemoveCacheFileInside(const CCacheEntry& entry, const std::string& cacheDirectory) {
  if (!IsFileDirectlyInside(entry.m_pszLocalFile, cacheDirectory)) {
    Journal().Log(CJournal::kError, "Not deleting %s: it lies outside the cache directory %s",
                  entry.m_pszLocalFile.c_str(), cacheDirectory.c_str());
    return false;
  }
  return RemoveFileAt(entry.m_pszLocalFile);
}
