// The texts of the print methods.
#include "print/sample_sheet_text.h"

#include <charconv>
#include <cstdio>

namespace {

const char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz";
const char kCapitals[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::string FixedTwo(double value, char decimalSeparator) {
  char text[64];
  // The value gets exactly two decimals, and the point is then replaced: 1.5 with ',' gives
  // "1,50".
  std::snprintf(text, sizeof text, "%.2f", value);
  std::string fixed = text;
  for (char& c : fixed)
    if (c == '.') c = decimalSeparator;
  return fixed;
}

template <typename CellText>
std::string TableRow(int row, CellText cellText) {
  std::string line;
  // Row r holds codes 32 + 16r to 47 + 16r; row 1 holds 48 to 63.
  int first = 32 + 16 * row;
  for (int code = first; code < first + 16; ++code) {
    // Two separators put an empty cell between neighbours, matching the gap columns of
    // AnsiTableFormat.
    if (code > first) line.append(2, kTableSeparator);
    line += cellText(code);
  }
  return line;
}

}  // namespace

std::string SingleLineSample(const std::vector<std::string>& editLines) {
  if (!editLines.empty() && !editLines.front().empty()) return editLines.front();
  return std::string(kAlphabet) + kCapitals;
}

std::vector<std::string> MultipleLineSample(const std::vector<std::string>& editLines) {
  // A single empty line counts as no text, but two empty lines are returned as they are.
  bool empty = editLines.empty() || (editLines.size() == 1 && editLines.front().empty());
  if (!empty) return editLines;
  return {kAlphabet, kCapitals, "1234567890 +-*/"};
}

std::string NameLine(const std::string& caption, const std::string* fileName,
                     const std::string* path) {
  // Both the file name and the path are needed; with either missing only the caption is returned.
  if (!fileName || !path) return caption;
  return caption + "    " + *fileName + "    " + *path;
}

std::string FriendlyBand(const std::string& left, const std::string& centre,
                         const std::string& right) {
  // "GY", "" and "p" give "&lGY&c &rp".
  auto cell = [](const std::string& text) { return text.empty() ? std::string(" ") : text; };
  return "&l" + cell(left) + "&c" + cell(centre) + "&r" + cell(right);
}

int PointSizeOf(const std::string& text, int fallback) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the integer: "12pt", " 12" and "" all give the fallback.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return fallback;
  return value;
}

double AnsiCellWidth(double printableWidth, double gap) {
  // 0.0625 is one sixteenth. A width of 8 with a gap of 0.15 gives 0.5 - 0.15 + 0.01 = 0.36.
  return printableWidth * 0.0625 - gap + gap / 15;
}

std::string AnsiTableFormat(double cell, double gap, char decimalSeparator) {
  const std::string w = FixedTwo(cell, decimalSeparator);
  const std::string g = FixedTwo(gap, decimalSeparator);
  const std::string s(1, kTableSeparator);
  std::string format = "^" + w + s + "^-" + g;
  // One cell and gap, fourteen more pairs, then a last cell: sixteen cells and fifteen gaps, 31
  // columns in all.
  for (int column = 0; column < 14; ++column) format += s + "^" + w + s + "^-" + g;
  format += s + "^" + w;
  return format;
}

std::string AnsiCharacterRow(int row) {
  return TableRow(row, [](int code) { return std::string(1, static_cast<char>(code)); });
}

std::string AnsiLabelRow(int row) {
  return TableRow(row, [](int code) {
    // Codes from 127 up are labelled by number: 160 gives "Alt+0160".
    return code <= 126 ? std::string(1, static_cast<char>(code)) : "Alt+0" + std::to_string(code);
  });
}
