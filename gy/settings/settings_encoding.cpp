/*
 * Turns stored texts into numbers and booleans and back. Parse does the digit work for
 * IntegerSetting, which BooleanSetting builds on, while StateSetting compares against two fixed
 * words; each reader returns its fallback rather than failing.
 */
#include "settings/settings_encoding.h"

#include <charconv>
#include <limits>

namespace {

// Parses the whole text or nothing: "+7" gives 7 and "-2147483648" gives -2147483648, while "12a"
// and "" give nothing.
std::optional<std::int64_t> Parse(const std::string& text, int base, bool signAllowed) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  bool negative = false;
  if (signAllowed && first != last && (*first == '-' || *first == '+')) {
    negative = *first == '-';
    ++first;
  }
  // from_chars takes no sign of its own here: "--5" and "-+5" stay no numbers.
  if (first == last || *first == '-' || *first == '+') return std::nullopt;
  std::uint64_t magnitude = 0;
  auto [end, error] = std::from_chars(first, last, magnitude, base);
  if (error != std::errc() || end != last) return std::nullopt;
  // Magnitudes above 2^32 are dropped here; the 32-bit checks in IntegerSetting reject the
  // remaining out-of-range values.
  if (magnitude > std::uint64_t{1} << 32) return std::nullopt;
  auto value = static_cast<std::int64_t>(magnitude);
  return negative ? -value : value;
}

// Folds only ASCII A-Z and needs equal lengths, so "TRUE" matches "True" but "Truex" does not.
bool EqualsIgnoringCase(const std::string& text, const char* word) {
  std::size_t i = 0;
  for (; word[i] != '\0'; ++i) {
    if (i >= text.size()) return false;
    char a = text[i], b = word[i];
    if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
    if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
    if (a != b) return false;
  }
  return i == text.size();
}

}  // namespace

std::int32_t IntegerSetting(const std::optional<std::string>& text, std::int32_t fallback) {
  if (!text) return fallback;
  const std::string& value = *text;
  // A text of exactly "0x" is too short for this test and goes to the decimal parse, which rejects
  // it.
  bool hex = value.size() > 2 && value[0] == '0' && (value[1] == 'x' || value[1] == 'X');
  std::optional<std::int64_t> number =
      hex ? Parse(value.substr(2), 16, false) : Parse(value, 10, true);
  if (!number) return fallback;
  // A hexadecimal text names the 32 bits themselves ("0xFFFFFFFF" is -1).
  if (hex && *number <= std::numeric_limits<std::uint32_t>::max())
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(*number));
  if (*number < std::numeric_limits<std::int32_t>::min() ||
      *number > std::numeric_limits<std::int32_t>::max())
    return fallback;
  return static_cast<std::int32_t>(*number);
}

std::string IntegerText(std::int32_t value) { return std::to_string(value); }

bool BooleanSetting(const std::optional<std::string>& text, bool fallback) {
  // So "2" reads as true and "abc" keeps the fallback.
  return IntegerSetting(text, fallback ? 1 : 0) != 0;
}

std::string BooleanText(bool value) { return value ? "1" : "0"; }

bool StateSetting(const std::optional<std::string>& text, bool fallback) {
  if (!text) return fallback;
  if (EqualsIgnoringCase(*text, "True")) return true;
  if (EqualsIgnoringCase(*text, "False")) return false;
  return fallback;
}

std::string StateText(bool value) { return value ? "True" : "False"; }
