#include "entries/dir_list.h"

#include <algorithm>

#include "framework/file_system.h"
#include "framework/string_routines.h"

unsigned char CDirList::Checksum(std::string_view name) {
  unsigned sum = 0;
  for (char c : name) sum += static_cast<unsigned char>(UpperAscii(c));
  return static_cast<unsigned char>(sum & 0xFF);
}

CDirList::CDirList(const std::string& directory) : m_strDirectory(directory) {
  Add(ListFilesInDirectory(directory));
}

CDirList::CDirList(std::string directory, const std::vector<std::string>& names)
    : m_strDirectory(std::move(directory)) {
  Add(names);
}

void CDirList::Add(const std::vector<std::string>& names) {
  m_records.reserve(m_records.size() + names.size());
  for (const std::string& name : names) m_records.push_back({Checksum(name), false, name});
  // Ascending checksum; a name joins the end of its checksum's run.
  std::stable_sort(m_records.begin(), m_records.end(),
                   [](const Record& a, const Record& b) { return a.checksum < b.checksum; });
}

bool CDirList::Find(std::string_view name) {
  const unsigned char checksum = Checksum(name);
  // Only the run of equal checksums can match; it is scanned from its end, as the whole
  // array would be.
  auto last = std::upper_bound(m_records.begin(), m_records.end(), checksum,
                               [](unsigned char sum, const Record& r) { return sum < r.checksum; });
  auto first =
      std::lower_bound(m_records.begin(), last, checksum,
                       [](const Record& r, unsigned char sum) { return r.checksum < sum; });
  for (auto it = last; it != first;) {
    --it;
    if (!it->matched && EqualsNoCase(it->name, name)) {
      it->matched = true;
      return true;
    }
  }
  return false;
}
