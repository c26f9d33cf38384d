#include "dump/dump_naming.h"

#include <algorithm>

#include "entries/cache_entry.h"
#include "entries/content_type.h"
#include "entries/index_doc.h"
#include "framework/file_system.h"
#include "framework/string_routines.h"

namespace {

constexpr std::string_view kStemCharacters = "_^$~!&-{}@'`()zyxwvutsrqponmlkjihgfedcba9876543210";

constexpr std::string_view kCounterDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

char SafeNameCharacter(char c) {
  return kStemCharacters.find(c) == std::string_view::npos ? '$' : c;
}

}  // namespace

std::string NameForUrl(std::string_view url, int contentType) {
  std::string_view name = "index.htm";
  const std::size_t slash = url.find_last_of("/\\");
  if (slash != std::string_view::npos && slash + 1 < url.size()) name = url.substr(slash + 1);

  name = name.substr(0, name.find('?'));
  const std::size_t hash = name.rfind('#');
  if (hash != std::string_view::npos) name = name.substr(0, hash);
  const std::string lower = LowerCased(name);

  const std::size_t dot = lower.rfind('.');
  std::string result = lower.substr(0, std::min<std::size_t>(dot, 8));
  for (char& c : result) c = SafeNameCharacter(c);

  if (contentType > 0 && contentType < kContentTypeCount) {
    result.append(ContentTypeExtension(contentType));
  } else if (dot != std::string::npos && dot + 1 < lower.size()) {
    // An extension taken from the URL keeps only file-name characters: a ":" there would name
    // an alternate data stream, a "%" or a quote would change what a link to the file says.
    // A bare final dot is left out: Windows drops it, so "a." would be the file "a" while the
    // namer took them for two names.
    const std::string_view extension = std::string_view(lower).substr(dot + 1, 3);
    result.push_back('.');
    for (char c : extension) result.push_back(SafeNameCharacter(c));
  }
  return result;
}

bool NextNameCandidate(std::string& path, CNameCounter& counter) {
  if (counter.unset) {
    counter.unset = false;
    const std::size_t nameStart = path.find_last_of("\\/") + 1;  // npos + 1 == 0
    std::size_t stemEnd = path.rfind('.');
    if (stemEnd == std::string::npos || stemEnd < nameStart) stemEnd = path.size();
    const std::size_t stemLength = stemEnd - nameStart;
    if (stemLength < 8) {
      path.insert(stemEnd, 8 - stemLength, '0');
      stemEnd = nameStart + 8;
    } else {
      path[stemEnd - 1] = '0';
    }
    counter.position = static_cast<int>(stemEnd) - 1;
    counter.length = 1;
    return true;
  }

  const int counterStart = counter.position - counter.length + 1;
  for (int i = counter.position; i >= 0; --i) {
    char& c = path[static_cast<std::size_t>(i)];
    if (i >= counterStart && c == 'Z') {
      c = '0';
      continue;
    }
    if (i >= counterStart) {
      const std::size_t digit = kCounterDigits.find(c);
      if (digit == std::string_view::npos) return false;
      c = kCounterDigits[digit + 1];
      return true;
    }
    // Every digit of the counter was "Z": the counter grows by one character.
    if (counter.length >= 8) return false;
    ++counter.length;
    c = '0';
    return true;
  }
  return false;  // the counter reached the start of the path
}

std::string NameForUrl(const CCacheEntry& entry) {
  return NameForUrl(entry.m_pszUrl, entry.m_nType);
}

namespace {

void SetDumpName(CCacheEntry& entry, std::string name) {
  entry.m_pszDumpName = std::move(name);
  entry.m_nDumpNameSum = CCacheEntry::NameSum(entry.m_pszDumpName);
}

CNameCounter CounterOf(const CCacheEntry& entry) {
  return {(entry.m_wFlags & EF_COUNTER_UNSET) != 0, entry.m_nCounterPos, entry.m_nCounterLen};
}

void StoreCounter(CCacheEntry& entry, const CNameCounter& counter) {
  if (counter.unset) {
    entry.m_wFlags |= EF_COUNTER_UNSET;
  } else {
    entry.m_wFlags &= static_cast<std::uint16_t>(~EF_COUNTER_UNSET);
  }
  entry.m_nCounterPos = counter.position;
  entry.m_nCounterLen = counter.length;
}

}  // namespace

int AssignDumpName(CCacheEntry& entry, const std::string& directory) {
  if (directory.empty() || (entry.m_wFlags & EF_NAMED) != 0) return 1;
  SetDumpName(entry, directory + UpperCased(NameForUrl(entry)));
  entry.m_wFlags |= EF_NAMED | EF_COUNTER_UNSET;
  return 0;
}

bool NextCandidate(CCacheEntry& entry) {
  CNameCounter counter = CounterOf(entry);
  std::string name = entry.m_pszDumpName;
  const bool more = NextNameCandidate(name, counter);
  StoreCounter(entry, counter);
  SetDumpName(entry, std::move(name));
  return more;
}

CDumpNamer::CDumpNamer(const CIndexDoc& document) {
  for (const CCacheEntry* entry : document.Entries())
    if (entry->HasDumpName()) m_holders[entry->m_pszDumpName] = entry;
}

bool CDumpNamer::AssignUnique(CCacheEntry& entry, const std::string& directory) {
  // Asked again for every link to the entry: a named entry keeps its name.
  if (directory.empty() || (entry.m_wFlags & EF_NAMED) != 0) return true;
  const std::string previous = entry.m_pszDumpName;
  AssignDumpName(entry, directory);
  if (!previous.empty()) {
    if (auto held = m_holders.find(previous); held != m_holders.end() && held->second == &entry)
      m_holders.erase(held);
  }
  for (;;) {
    // One look-up takes a free name at once; it is given back when a file has it.
    const auto [holder, added] = m_holders.try_emplace(entry.m_pszDumpName, &entry);
    const bool taken = !added && holder->second != &entry;
    if (!taken) {
      if (!Exists(directory, entry.m_pszDumpName)) return true;
      if (added) m_holders.erase(holder);
    }
    if (!NextCandidate(entry)) return false;
  }
}

void CDumpNamer::Forget(const CCacheEntry& entry) {
  if (auto held = m_holders.find(entry.m_pszDumpName);
      held != m_holders.end() && held->second == &entry)
    m_holders.erase(held);
}

void CDumpNamer::Reserve(const std::string& path) {
  // Entries' names are upper case, and names differing in case only are one file on Windows.
  const std::size_t nameStart = path.find_last_of("\\/") + 1;  // npos + 1 == 0
  m_holders[path.substr(0, nameStart) + UpperCased(std::string_view(path).substr(nameStart))] =
      nullptr;
}

bool CDumpNamer::Exists(const std::string& directory, const std::string& path) {
  auto listing = m_listings.find(directory);
  if (listing == m_listings.end()) {
    std::optional<std::unordered_set<std::string>> names;
    if (const std::optional<std::vector<std::string>> listed = ListNamesInDirectory(directory)) {
      names.emplace();
      for (const std::string& name : *listed) names->insert(UpperCased(name));
    }
    listing = m_listings.emplace(directory, std::move(names)).first;
  }
  if (!listing->second || !std::string_view(path).starts_with(directory))
    return StatPath(path).has_value();
  return listing->second->count(UpperCased(std::string_view(path).substr(directory.size()))) != 0;
}

namespace {

// Moves `candidate` on while it names an existing file that is not replaceable or a path
// `heldByOther` says another entry holds, and gives it to the entry as a generated page's
// local path.
template <typename HeldByOther>
void TakeFirstFreeName(CCacheEntry& entry, std::string candidate, CNameCounter& counter,
                       const ReplaceableFiles& replaceable, const HeldByOther& heldByOther) {
  entry.m_wFlags |= EF_NAMED | EF_COUNTER_UNSET;
  while ((replaceable.count(candidate) == 0 && StatPath(candidate)) || heldByOther(candidate)) {
    if (!NextNameCandidate(candidate, counter)) break;
  }
  entry.m_pszLocalFile = std::move(candidate);
  entry.m_pszDumpName.clear();
  entry.m_nDumpNameSum = 0;
  StoreCounter(entry, counter);
}

// Whether another entry of `document` than `entry` has its file at `path`.
bool HeldByOtherEntry(const CIndexDoc& document, const CCacheEntry& entry,
                      const std::string& path) {
  const CCacheEntry* holder = document.FindEntryByLocalFile(path);
  return holder != nullptr && holder != &entry;
}

}  // namespace

void CDumpNamer::MakeLocalNameUnique(const CIndexDoc& document, CCacheEntry& page) {
  CNameCounter counter;
  TakeFirstFreeName(page, page.m_pszLocalFile, counter, {}, [&](const std::string& path) {
    return m_holders.count(path) != 0 || HeldByOtherEntry(document, page, path);
  });
  Reserve(page.m_pszLocalFile);
}

void MakeLocalNameUnique(const CIndexDoc& document, CCacheEntry& entry,
                         const ReplaceableFiles& replaceable) {
  CNameCounter counter;
  TakeFirstFreeName(
      entry, entry.m_pszLocalFile, counter, replaceable,
      [&](const std::string& path) { return HeldByOtherEntry(document, entry, path); });
}

CLocalNameSeries::CLocalNameSeries(const CIndexDoc& document, const ReplaceableFiles* replaceable)
    : m_replaceable(replaceable) {
  m_held.reserve(document.GetEntryCount());
  for (const CCacheEntry* entry : document.Entries()) m_held.insert(entry->m_pszLocalFile);
}

void CLocalNameSeries::MakeUnique(CCacheEntry& entry) {
  std::string candidate = entry.m_pszLocalFile;
  CNameCounter counter;
  if (!m_last.empty()) {
    // The candidates come in a fixed order (a counter that grows starts over on names it gave
    // before, which stay taken): each one before m_last was taken when the previous page was
    // named, and still is.
    candidate = m_last;
    counter = m_counter;
    NextNameCandidate(candidate, counter);
  }
  static const ReplaceableFiles kNone;
  const ReplaceableFiles& replaceable = m_replaceable != nullptr ? *m_replaceable : kNone;
  TakeFirstFreeName(
      entry, std::move(candidate), counter, replaceable,
      [&](const std::string& path) { return m_held.count(path) != 0 || m_named.count(path) != 0; });
  m_last = entry.m_pszLocalFile;
  m_counter = counter;
  m_named.insert(m_last);
}
