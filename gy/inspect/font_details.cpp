// What the font properties window shows of a font.
#include "inspect/font_details.h"

#include <algorithm>
#include <cstdio>

namespace {

// Unsigned values, such as the three ntm fields, are formatted in decimal with std::to_string.
TDetailRow Number(const char* attribute, unsigned long long value) {
  return {attribute, std::to_string(value)};
}

TDetailRow SignedNumber(const char* attribute, long value) {
  return {attribute, std::to_string(value)};
}

// The attribute gains the code in decimal, as "First Char (#32)". The value is that single byte
// itself, flagged inFace so that the details grid draws it in the inspected face rather than in
// the dialog font.
TDetailRow Character(const char* attribute, unsigned char code) {
  return {std::string(attribute) + " (#" + std::to_string(code) + ")",
          std::string(1, static_cast<char>(code)), true};
}

}  // namespace

// The heading row comes first, so the vector holds 19 rows, which matches kDetailRowCount. The
// order here is the order of the grid's rows.
std::vector<TDetailRow> DetailRows(const TFontMetrics& m) {
  return {
      {"Attribute", "Value"},
      SignedNumber("Height", m.height),
      SignedNumber("Ascent", m.ascent),
      SignedNumber("Descent", m.descent),
      SignedNumber("Internal Leading", m.internalLeading),
      SignedNumber("External Leading", m.externalLeading),
      SignedNumber("Average Char Width", m.aveCharWidth),
      SignedNumber("Max. Char Width", m.maxCharWidth),
      SignedNumber("Weight", m.weight),
      SignedNumber("Overhang", m.overhang),
      SignedNumber("Horizontal Aspect", m.digitizedAspectX),
      SignedNumber("Vertical Aspect", m.digitizedAspectY),
      Character("First Char", m.firstChar),
      Character("Last Char", m.lastChar),
      Character("Default Char", m.defaultChar),
      Character("Break Char", m.breakChar),
      Number("Size EM", m.sizeEM),
      Number("Cellheight", m.cellHeight),
      Number("Avg. Width", m.avgWidth),
  };
}

// Divides by 1024 and keeps one decimal, so 12,595 bytes gives "12.3 KB".
std::string FileSizeText(std::optional<std::uintmax_t> bytes) {
  if (!bytes) return "- KB";
  char text[64];
  std::snprintf(text, sizeof text, "%.1f KB", static_cast<double>(*bytes) / 1024);
  return text;
}

// A linear search that keeps first-seen order, sized for the few scripts and styles of one face.
void AddOnce(std::vector<std::string>& names, const std::string& name) {
  if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

// The search is case-sensitive: "Bold Italic" sets bold and italic, while "bold" sets nothing.
TStyleWords StyleWordsOf(const std::string& styleName) {
  auto has = [&styleName](const char* word) { return styleName.find(word) != std::string::npos; };
  return {has("Bold"), has("Italic"), has("Underline"), has("StrikeOut")};
}
