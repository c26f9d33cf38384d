// Short DOS-style names for the files of a dump, made from URLs, and the counter that makes
// such a name unique inside a directory.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

class CCacheEntry;
class CIndexDoc;

// The file name (stem of at most 8 characters and extension of at most 4, dot included) for a
// URL and content type, in lower case except for the extension of a known type:
// ".../images/Big Logo.gif?x=1" of type 2 gives "big$logo.GIF". Only characters that are valid
// in DOS file names and harmless in a link ever appear in it.
std::string NameForUrl(std::string_view url, int contentType);

// The state of the base-36 counter that sits at the end of a name's stem.
struct CNameCounter {
  bool unset = true;  // not yet set up: the first step pads or cuts the stem
  int position = 0;   // index, within the name, of the counter's last character
  int length = 0;     // characters the counter occupies, 1 to 8
};

// Moves `path` (directory, stem, extension) on to its next candidate and returns true, or
// returns false when no candidate is left. INDEX.HTM becomes INDEX000.HTM, then INDEX001.HTM
// and so on; BIG$LOGO.GIF becomes BIG$LOG0.GIF.
bool NextNameCandidate(std::string& path, CNameCounter& counter);

// --- The naming state of entries ---

// The short name for an entry's URL and type.
std::string NameForUrl(const CCacheEntry& entry);

// Sets the entry's dump name to `directory` (ending with a separator) followed by its short
// name in upper case (C:\DUMP\BIG$LOGO.GIF) and returns 0; returns 1 and does nothing when the
// directory is empty or the entry is already named (EF_NAMED).
int AssignDumpName(CCacheEntry& entry, const std::string& directory);

// Moves the entry's dump name on to its next candidate; false when none is left.
bool NextCandidate(CCacheEntry& entry);

// Gives entries of one document dump names that no other entry of the document holds and that
// name no existing file or directory. Knows the names the document's entries hold when it is
// made, and every name it assigns. A directory is listed once, the first time a name in it is
// asked for (a look-up per candidate name would search the directory each time): files that
// others write there later are not seen, so every file written there meanwhile that the namer
// did not name is reserved.
class CDumpNamer {
 public:
  explicit CDumpNamer(const CIndexDoc& document);
  // True when the entry now has a unique dump name in `directory`, or was named already; false
  // when its counter ran out.
  bool AssignUnique(CCacheEntry& entry, const std::string& directory);
  // The entry leaves the document: its name is free again.
  void Forget(const CCacheEntry& entry);
  // No entry is given `path` (a file written beside the entries' files), in any case of its
  // file name.
  void Reserve(const std::string& path);
  // For a generated page written during the run (a missing page): moves its local path on as
  // MakeLocalNameUnique does, past the names given to entries whose files are not written yet
  // too, and reserves the name it takes.
  void MakeLocalNameUnique(const CIndexDoc& document, CCacheEntry& page);

 private:
  bool Exists(const std::string& directory, const std::string& path);

  std::unordered_map<std::string, const CCacheEntry*> m_holders;  // a null holder: reserved
  // Per directory, its names in upper case (names differing in case only are one name where
  // the dump is read); nothing when it could not be listed, and each name is then looked up.
  std::unordered_map<std::string, std::optional<std::unordered_set<std::string>>> m_listings;
};

// The files of generated pages that are being written again, which a new page may take over:
// while they are rebuilt, such a file counts as free.
using ReplaceableFiles = std::unordered_set<std::string>;

// For a generated page whose local path is set: moves the path on until it names no existing
// file (beyond `replaceable` ones) and no other entry of `document`; the last candidate stays
// when the counter runs out. The entry keeps no dump name and stays marked named, so it never
// receives one.
void MakeLocalNameUnique(const CIndexDoc& document, CCacheEntry& entry,
                         const ReplaceableFiles& replaceable = {});

// Names a series of new generated pages that start from the same path (the image summary pages
// of one run) as MakeLocalNameUnique would, one after the other: each page takes the first free
// candidate after the previous page's, since every candidate before that one is taken, so a
// series of n pages looks at each candidate once instead of up to n times. The document's
// entries are those it had when the series began, and they keep their local paths meanwhile.
class CLocalNameSeries {
 public:
  // `replaceable` (none when null) outlives the series.
  explicit CLocalNameSeries(const CIndexDoc& document,
                            const ReplaceableFiles* replaceable = nullptr);
  void MakeUnique(CCacheEntry& entry);

 private:
  const ReplaceableFiles* m_replaceable;
  std::unordered_set<std::string_view> m_held;  // the local paths of the document's entries
  std::unordered_set<std::string> m_named;      // the paths the series gave
  std::string m_last;                           // the path the previous page took
  CNameCounter m_counter;
};
