/*
 * Splits a hint at its first bar; without one, both parts are the whole hint.
 */
#include "forms/hint.h"

namespace gy::forms {

std::string ShortHint(const std::string& hint) { return hint.substr(0, hint.find('|')); }

std::string LongHint(const std::string& hint) {
  auto bar = hint.find('|');
  return bar == std::string::npos ? hint : hint.substr(bar + 1);
}

}  // namespace gy::forms
