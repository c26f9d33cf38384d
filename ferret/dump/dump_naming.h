// Short DOS-style names for the files of a dump, made from URLs, and the counter that makes
// such a name unique inside a directory.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The file name (stem of at most 8 characters and extension of at most 4, dot included) for a
// URL and content type, in lower case except for the extension of a known type:
// ".../images/Big Logo.gif?x=1" of type 2 gives "big$logo.GIF". Only characters that are valid
// in DOS file names and harmless in a link ever appear in it.
std::string NameForUrl(std::string_view url, int contentType);

// 32-bit sum of the bytes of `text`, each taken as a signed 8-bit value.
std::uint32_t NameSum(std::string_view text);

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
