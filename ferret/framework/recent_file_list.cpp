/*
 * Keeps a bounded, newest-first list of file paths in which paths differing only in case count as
 * one entry. It also builds profile key names and numbered menu texts for the entries.
 */
#include "framework/recent_file_list.h"

#include <algorithm>
#include <cctype>

namespace {

bool SameFile(const std::string& a, const std::string& b) {
  // Compares lengths first, then each character by std::toupper.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::toupper(x) == std::toupper(y);
         });
}

}  // namespace

void CRecentFileList::Add(const std::string& path) {
  // An empty path, or a list of size 0, is ignored.
  if (path.empty() || m_nSize == 0) return;
  // Removing first turns a repeat into a move to the front.
  Remove(path);
  m_paths.insert(m_paths.begin(), path);
  // With size 4, adding a fifth distinct path drops the oldest entry.
  if (m_paths.size() > m_nSize) m_paths.resize(m_nSize);
}

void CRecentFileList::Remove(const std::string& path) {
  m_paths.erase(std::remove_if(m_paths.begin(), m_paths.end(),
                               [&](const std::string& entry) { return SameFile(entry, path); }),
                m_paths.end());
}

std::string CRecentFileList::KeyFor(std::size_t index) {
  return "File" + std::to_string(index + 1);
}

std::string CRecentFileList::MenuText(std::size_t index, std::size_t maxLength) const {
  std::string path = index < m_paths.size() ? m_paths[index] : std::string();
  if (path.size() > maxLength) {
    std::size_t slash = path.find_last_of("\\/");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::size_t root = path.find_first_of("\\/");
    std::string drive = root == std::string::npos ? std::string() : path.substr(0, root + 1);
    // For "C:\Docs\Long\report.txt" this gives "C:\...\report.txt". A path with no separator
    // becomes "..." followed by the whole path.
    path = drive + "..." + (slash == std::string::npos ? "" : "\\") + name;
  }
  // An ampersand in a file name would otherwise underline the next letter.
  std::string text = "&" + std::to_string(index + 1) + " ";
  for (char c : path) {
    text += c;
    if (c == '&') text += '&';
  }
  return text;
}
