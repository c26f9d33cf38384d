#include "dump_naming.h"

#include <algorithm>

#include "string_routines.h"

namespace {

constexpr std::string_view kStemCharacters =
    "_^$~!&-{}@'`()zyxwvutsrqponmlkjihgfedcba9876543210";

// The extension written for each content type number; 0 takes its extension from the URL.
constexpr std::string_view kTypeExtensions[] = {"",     ".JPG", ".GIF", ".TXT", ".HTM", ".XBM",
                                                ".HTM", ".MSG", ".HTM", ".WAV", ".BMP"};
constexpr int kTypeCount = static_cast<int>(std::size(kTypeExtensions));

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

  if (contentType > 0 && contentType < kTypeCount) {
    result.append(kTypeExtensions[contentType]);
  } else if (dot != std::string::npos) {
    // An extension taken from the URL keeps only file-name characters: a ":" there would name
    // an alternate data stream, a "%" or a quote would change what a link to the file says.
    const std::string_view extension = std::string_view(lower).substr(dot + 1, 3);
    result.push_back('.');
    for (char c : extension) result.push_back(SafeNameCharacter(c));
  }
  return result;
}

std::uint32_t NameSum(std::string_view text) {
  std::uint32_t sum = 0;
  for (char c : text) sum += static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(c)));
  return sum;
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
