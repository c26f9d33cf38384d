// The set-title rule for entry titles: an empty text gives "No title"; a text that begins
// and ends with a double quote loses both; more than 127 characters are cut to 124 and
// "..." is appended.
#pragma once

#include <string>
#include <string_view>

inline constexpr std::size_t kMaxTitleLength = 127;

std::string NormaliseTitle(std::string_view text);
