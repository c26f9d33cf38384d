// The recent-file list: the last documents opened, newest first, kept in the profile
// (section "Recent File List", keys "File1" to "File4").
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class CRecentFileList {
 public:
  static constexpr const char* kSection = "Recent File List";

  explicit CRecentFileList(std::size_t size = 4) : m_nSize(size) {}

  // Puts `path` first; an entry naming the same file (compared without regard to case)
  // moves up instead of appearing twice; the oldest entry falls off the end.
  void Add(const std::string& path);
  void Remove(const std::string& path);
  void Clear() { m_paths.clear(); }

  std::size_t GetMaxSize() const { return m_nSize; }
  const std::vector<std::string>& GetPaths() const { return m_paths; }
  // Profile key of entry `index` (0-based): "File1" ...
  static std::string KeyFor(std::size_t index);
  // The menu text of entry `index`: "&1 " and the path, shortened to its drive, "..." and
  // its file name when it is longer than `maxLength`.
  std::string MenuText(std::size_t index, std::size_t maxLength = 40) const;

 private:
  std::size_t m_nSize;
  std::vector<std::string> m_paths;
};
