// The print settings and their stored form.
#include "print/print_settings.h"

#include <charconv>

namespace {

std::optional<int> Integer(const std::string& text) {
  int value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  while (first < last && *first == ' ') ++first;
  auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end == first) return std::nullopt;
  return value;
}

void ReadInteger(const TPrintValues& values, const char* name, int& value) {
  auto found = values.find(name);
  if (found == values.end()) return;
  // A value that does not read as a number keeps the default already in value.
  if (auto number = Integer(found->second)) value = *number;
}

void ReadText(const TPrintValues& values, const char* name, std::string& value) {
  auto found = values.find(name);
  if (found != values.end()) value = found->second;
}

void ReadFont(const TPrintValues& values, const char* name, TFontSetting& font) {
  auto found = values.find(name);
  if (found == values.end()) return;
  // An unreadable font setting keeps the default font.
  if (auto read = ParseFontSetting(found->second)) font = *read;
}

}  // namespace

std::string FormatFontSetting(const TFontSetting& font) {
  std::string styles;
  // The styles are joined by "|" in a fixed order: a bold italic font gives "Bold|Italic".
  auto add = [&styles](bool on, const char* word) {
    if (!on) return;
    if (!styles.empty()) styles += '|';
    styles += word;
  };
  add(font.bold, "Bold");
  add(font.italic, "Italic");
  add(font.underline, "Underline");
  add(font.strikeOut, "Strikeout");
  return "\"" + font.face + "\", " + std::to_string(font.size) + ", [" + styles + "], [" +
         font.color + "]";
}

std::optional<TFontSetting> ParseFontSetting(const std::string& text) {
  std::size_t first = text.find(',');
  if (first == std::string::npos) return std::nullopt;
  std::size_t second = text.find(',', first + 1);
  if (second == std::string::npos) return std::nullopt;
  std::size_t third = text.find(',', second + 1);
  if (third == std::string::npos) return std::nullopt;

  TFontSetting font;
  // The name runs from after the opening quote to before the first comma, less its closing
  // quote.
  std::string name = text.substr(0, first);
  // Only one quote is stripped at each end. A name without quotes is taken as written.
  if (!name.empty() && name.front() == '"') name.erase(0, 1);
  if (!name.empty() && name.back() == '"') name.pop_back();
  font.face = name;

  std::optional<int> size = Integer(text.substr(first + 1, second - first - 1));
  // A size that is not a number rejects the whole setting. The other parts never reject it.
  if (!size) return std::nullopt;
  font.size = *size;

  // The lambda returns the text between the first "[" and the last "]", or the whole part
  // unchanged when the brackets are missing or out of order.
  auto bracketed = [](const std::string& part) {
    std::size_t open = part.find('[');
    std::size_t close = part.rfind(']');
    if (open == std::string::npos || close == std::string::npos || close < open) return part;
    return part.substr(open + 1, close - open - 1);
  };
  // The leading bar lets each style word match at the start or after a bar: "Bold|Italic" becomes
  // "|Bold|Italic".
  std::string styles = "|" + bracketed(text.substr(second + 1, third - second - 1));
  font.bold = styles.find("|Bold") != std::string::npos;
  font.italic = styles.find("|Italic") != std::string::npos;
  font.underline = styles.find("|Underline") != std::string::npos;
  font.strikeOut = styles.find("|Strikeout") != std::string::npos;
  // The colour is everything after the third comma, so a colour given without brackets keeps its
  // leading space.
  font.color = bracketed(text.substr(third + 1));
  return font;
}

TPrintSettings ReadPrintSettings(const TPrintValues& values) {
  TPrintSettings settings;
  ReadInteger(values, "PrintMethod", settings.printMethod);
  // The range starts from the current setting, so a missing PrintRange keeps the default. Any
  // stored value other than 1 means false.
  int range = settings.allFonts ? 1 : 0;
  ReadInteger(values, "PrintRange", range);
  settings.allFonts = range == 1;
  ReadText(values, "FontName", settings.fontName);
  ReadText(values, "FontNameSize", settings.fontNameSize);
  ReadText(values, "FontSampleSize", settings.fontSampleSize);
  ReadFont(values, "HeaderFont", settings.headerFont);
  ReadText(values, "HeaderLeft", settings.headerLeft);
  ReadText(values, "HeaderCenter", settings.headerCenter);
  ReadText(values, "HeaderRight", settings.headerRight);
  ReadFont(values, "FooterFont", settings.footerFont);
  ReadText(values, "FooterLeft", settings.footerLeft);
  ReadText(values, "FooterCenter", settings.footerCenter);
  ReadText(values, "FooterRight", settings.footerRight);
  ReadInteger(values, "Left", settings.left);
  ReadInteger(values, "Top", settings.top);
  return settings;
}

TPrintValues WritePrintSettings(const TPrintSettings& settings) {
  // These are the same names ReadPrintSettings reads. PrintRange is written as "1" or "0" from
  // allFonts.
  return {
      {"PrintMethod", std::to_string(settings.printMethod)},
      {"PrintRange", settings.allFonts ? "1" : "0"},
      {"FontName", settings.fontName},
      {"FontNameSize", settings.fontNameSize},
      {"FontSampleSize", settings.fontSampleSize},
      {"HeaderFont", FormatFontSetting(settings.headerFont)},
      {"HeaderLeft", settings.headerLeft},
      {"HeaderCenter", settings.headerCenter},
      {"HeaderRight", settings.headerRight},
      {"FooterFont", FormatFontSetting(settings.footerFont)},
      {"FooterLeft", settings.footerLeft},
      {"FooterCenter", settings.footerCenter},
      {"FooterRight", settings.footerRight},
      {"Left", std::to_string(settings.left)},
      {"Top", std::to_string(settings.top)},
  };
}
