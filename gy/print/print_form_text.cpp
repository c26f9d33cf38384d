// What the print settings window works out.
#include "print/print_form_text.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

struct TNamedColor {
  const char* name;
  std::uint32_t color;
};
// The names are searched in order and the first match wins, both by name and by colour value.
const TNamedColor kColors[] = {
    {"clBlack", 0x000000},  {"clMaroon", 0x000080},  {"clGreen", 0x008000}, {"clOlive", 0x008080},
    {"clNavy", 0x800000},   {"clPurple", 0x800080},  {"clTeal", 0x808000},  {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0}, {"clRed", 0x0000FF},     {"clLime", 0x00FF00},  {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},   {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},  {"clWhite", 0xFFFFFF},
};

}  // namespace

TInsertedCode InsertFieldCode(const std::string& text, std::size_t caret, const std::string& code) {
  // A caret past the end is clamped, so the code is appended. Text "ab", caret 1 and code "[X]"
  // give "a[X]b" with the caret at 4.
  caret = std::min(caret, text.size());
  TInsertedCode inserted;
  inserted.text = text.substr(0, caret) + code + text.substr(caret);
  inserted.caret = inserted.text.find(code) + code.size();
  return inserted;
}

std::string FontDisplayText(const TFontSetting& font) {
  return std::to_string(font.size) + " pt. " + font.face;
}

std::optional<std::uint32_t> ColorOfSetting(const std::string& color) {
  for (const TNamedColor& named : kColors)
    if (color == named.name) return named.color;
  // At most eight digits are read after the "$", so the value fits in 32 bits without overflow.
  // "$FF" reads as 255, and "$" alone or any non-hex character gives none.
  if (color.size() < 2 || color.size() > 9 || color.front() != '$') return std::nullopt;
  std::uint32_t value = 0;
  for (std::size_t i = 1; i < color.size(); ++i) {
    char c = color[i];
    int digit = c >= '0' && c <= '9'   ? c - '0'
                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                       : -1;
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<std::uint32_t>(digit);
  }
  return value;
}

std::string SettingOfColor(std::uint32_t color) {
  for (const TNamedColor& named : kColors)
    if (color == named.color) return named.name;
  char text[16];
  // Colours without a name are padded to eight digits: 0x123 becomes "$00000123", which
  // ColorOfSetting reads back.
  std::snprintf(text, sizeof text, "$%08X", static_cast<unsigned>(color));
  return text;
}

int ChosenNameFace(const std::vector<std::string>& faces, const std::string& stored) {
  auto indexOf = [&faces](const std::string& face) {
    auto found = std::find(faces.begin(), faces.end(), face);
    return found == faces.end() ? -1 : static_cast<int>(std::distance(faces.begin(), found));
  };
  // An empty stored name is never selected; it falls through to the fallback list.
  if (int index = indexOf(stored); index >= 0 && !stored.empty()) return index;
  // The fallbacks are tried in this order, and the first one offered is selected.
  for (const char* fallback : {"Tahoma", "Verdana", "Arial", "Times New Roman", "MS Sans Serif",
                               "Courier New", "Terminal"})
    if (int index = indexOf(fallback); index >= 0) return index;
  return faces.empty() ? -1 : 0;
}
