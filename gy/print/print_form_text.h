// What the print settings window works out (portable): a field code put into a header or
// footer box, a font's display text, colours of font settings, and the face taken for the
// font names when the stored one is not offered.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "print/print_settings.h"

// The box's text with `code` inserted before the character at `caret`, and the caret just
// after the first occurrence of the code in the new text.
struct TInsertedCode {
  std::string text;
  std::size_t caret = 0;
};
TInsertedCode InsertFieldCode(const std::string& text, std::size_t caret, const std::string& code);

// "14 pt. Arial".
std::string FontDisplayText(const TFontSetting& font);

// A setting's colour as 0x00BBGGRR: a colour name ("clNavy") or "$" and hexadecimal digits;
// none for other texts.
std::optional<std::uint32_t> ColorOfSetting(const std::string& color);
// The name of a colour that has one, else "$" and eight hexadecimal digits.
std::string SettingOfColor(std::uint32_t color);

// The name face to select among `faces`: `stored` when offered, else the first offered of
// Tahoma, Verdana, Arial, Times New Roman, MS Sans Serif, Courier New and Terminal, else the
// first face; -1 with no faces.
int ChosenNameFace(const std::vector<std::string>& faces, const std::string& stored);
