// How settings are written as text: integers and colours in decimal (colours as signed 32-bit
// numbers, so system colours read negative), booleans as "1" and "0", the window-state values
// as "True" and "False".
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The integer a stored text stands for: decimal with an optional sign, or hexadecimal after
// "0x" or "0X" (texts of more than two characters only). Any other text, a number out of the
// 32-bit range or a missing value gives `fallback`.
std::int32_t IntegerSetting(const std::optional<std::string>& text, std::int32_t fallback);
std::string IntegerText(std::int32_t value);

// A boolean stored as an integer: any number but 0 is true.
bool BooleanSetting(const std::optional<std::string>& text, bool fallback);
std::string BooleanText(bool value);

// A window-state value: "True" or "False" (in any case); anything else gives `fallback`.
bool StateSetting(const std::optional<std::string>& text, bool fallback);
std::string StateText(bool value);
