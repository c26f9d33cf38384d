// The codes of headers and footers (portable): the ampersand codes of friendly header and
// footer texts, turned into cells and a column format, and the field codes filled in on every
// page.
#pragma once

#include <string>
#include <string_view>

// The values a friendly text can name, fixed when the text is converted.
struct TFriendlyValues {
  std::string longDate;
  std::string shortDate;
  std::string longTime;
  std::string shortTime;  // without seconds
  std::string fileName;
};

struct THeaderRow {
  std::string cells;   // cell texts joined by the separator
  std::string format;  // one column layout per cell
};

// Reads a friendly text ("&lLeft&cCentre&r&p"): each cell-start code opens a cell, the other
// codes become their values (a single space where that is empty); every cell gets an equal
// share of the printable width, written with two decimals.
THeaderRow ConvertFriendlyText(std::string_view friendly, const TFriendlyValues& values,
                               double printableWidth, char separator, char decimalSeparator);

// The values that the field codes of a table cell stand for on the current page.
struct TFieldValues {
  int lineNumber = 0;
  int pageNumber = 0;
  std::string date;  // short date
  std::string time;  // long time, with seconds
  std::string title;
};

// Replaces "{$LINE}", "[Page #]", "[Date Printed]", "[Time Printed]" and "{$TITLE}" in this
// order, each from left to right without scanning what was inserted.
std::string ReplaceFieldCodes(std::string_view text, const TFieldValues& values);

// The codes that friendly texts put in for the title and the page number.
inline constexpr std::string_view kTitleCode = "{$TITLE}";
inline constexpr std::string_view kPageCode = "[Page #]";
