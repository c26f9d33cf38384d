// What the font properties window shows of a font (portable): the rows of its text metrics,
// its file's size, and lists that keep each name once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A face's text metrics, as the system enumerates them.
struct TFontMetrics {
  long height = 0, ascent = 0, descent = 0, internalLeading = 0, externalLeading = 0;
  long aveCharWidth = 0, maxCharWidth = 0, weight = 0, overhang = 0;
  long digitizedAspectX = 0, digitizedAspectY = 0;
  unsigned char firstChar = 0, lastChar = 0, defaultChar = 0, breakChar = 0;
  unsigned long sizeEM = 0, cellHeight = 0, avgWidth = 0;
};

struct TDetailRow {
  std::string attribute;
  std::string value;
  bool inFace = false;  // the value is a character, drawn in the inspected face
};

// Row 0 the heading ("Attribute", "Value"), then the eighteen rows of the metrics.
std::vector<TDetailRow> DetailRows(const TFontMetrics& metrics);
inline constexpr int kDetailRowCount = 19;

// "12.3 KB" of a file's size in bytes; "- KB" when the size could not be read.
std::string FileSizeText(std::optional<std::uintmax_t> bytes);

// Adds `name` unless the list holds an equal one.
void AddOnce(std::vector<std::string>& names, const std::string& name);

// A face name that a logical font can hold (31 characters at most).
inline bool FitsFaceName(const std::string& face) { return face.size() < 32; }

// The words of a style name that make a font's style: "Bold", "Italic", "Underline",
// "StrikeOut", each found anywhere in the name.
struct TStyleWords {
  bool bold = false, italic = false, underline = false, strikeOut = false;
};
TStyleWords StyleWordsOf(const std::string& styleName);
