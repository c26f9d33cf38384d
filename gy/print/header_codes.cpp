// Friendly header and footer texts and the field codes of table cells.
#include "print/header_codes.h"

#include <cstdio>
#include <vector>

#include "print/column_format.h"

namespace {

// Turns friendly header and footer texts into a row of cell texts and a column format, and fills
// in the field codes of table cells. ConvertFriendlyText walks the text once: it copies plain
// characters, puts in the fixed values or the title and page codes, and opens cells at cell-start
// codes. It then gives each cell an equal width. ReplaceFieldCodes later swaps those codes and the
// others for the page's values through ReplaceAll.
std::string WithoutFolder(const std::string& path) {
  // Backslash and slash both end a folder, so "C:\docs/a.txt" gives "a.txt".
  std::size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string NonEmpty(std::string value) { return value.empty() ? std::string(" ") : value; }

std::string ReplaceAll(std::string_view text, std::string_view code, std::string_view value) {
  std::string result;
  std::size_t start = 0;
  for (;;) {
    // Each search starts after the last match in the original text, so inserted values are never
    // searched.
    std::size_t found = text.find(code, start);
    if (found == std::string_view::npos) {
      result.append(text.substr(start));
      return result;
    }
    result.append(text.substr(start, found - start));
    result.append(value);
    start = found + code.size();
  }
}

}  // namespace

THeaderRow ConvertFriendlyText(std::string_view friendly, const TFriendlyValues& values,
                               double printableWidth, char separator, char decimalSeparator) {
  std::string collected;
  std::vector<TCellAlignment> cells;
  auto startCell = [&](TCellAlignment alignment) {
    // A separator is added only once text has been collected, and text before the first cell-start
    // code gets an implicit left cell. So "Top&cMid" gives "Top|Mid" with left and centre cells,
    // while "&cMid" gives one centre cell.
    if (!collected.empty()) {
      if (cells.empty()) cells.push_back(TCellAlignment::kLeft);
      collected.push_back(separator);
    }
    cells.push_back(alignment);
  };
  for (std::size_t i = 0; i < friendly.size(); ++i) {
    if (friendly[i] != '&') {
      collected.push_back(friendly[i]);
      continue;
    }
    // An ampersand that ends the text reads as code '\0' and falls to the default, becoming a
    // space.
    char code = i + 1 < friendly.size() ? friendly[++i] : '\0';
    switch (code) {
      case '&':
        collected.push_back('&');
        break;
      case 'D':
        collected += NonEmpty(values.longDate);
        break;
      case 'd':
        collected += NonEmpty(values.shortDate);
        break;
      case 'T':
        collected += NonEmpty(values.longTime);
        break;
      case 't':
        collected += NonEmpty(values.shortTime);
        break;
      case 'F':
        collected += NonEmpty(values.fileName);
        break;
      case 'f':
        collected += NonEmpty(WithoutFolder(values.fileName));
        break;
      case 'i':
        collected += kTitleCode;
        break;
      case 'p':
        collected += kPageCode;
        break;
      case 'l':
        startCell(TCellAlignment::kLeft);
        break;
      case 'c':
        startCell(TCellAlignment::kCentre);
        break;
      case 'r':
        startCell(TCellAlignment::kRight);
        break;
      default:  // an unknown code, or an ampersand that ends the text
        collected.push_back(' ');
        break;
    }
  }
  // Text without any cell-start code is one left cell.
  if (cells.empty()) cells.push_back(TCellAlignment::kLeft);

  char width[40];
  // For example, 8 inches over three cells gives "2.67" per cell, so left, centre and right cells
  // read "<2.67|^2.67|>2.67" with '|'.
  std::snprintf(width, sizeof width, "%.2f", printableWidth / static_cast<double>(cells.size()));
  std::string widthText(width);
  for (char& c : widthText)
    if (c == '.') c = decimalSeparator;

  THeaderRow row{collected, {}};
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) row.format.push_back(separator);
    row.format.push_back(cells[i] == TCellAlignment::kLeft    ? '<'
                         : cells[i] == TCellAlignment::kRight ? '>'
                                                              : '^');
    row.format += widthText;
  }
  return row;
}

std::string ReplaceFieldCodes(std::string_view text, const TFieldValues& values) {
  std::string result = ReplaceAll(text, "{$LINE}", std::to_string(values.lineNumber));
  result = ReplaceAll(result, kPageCode, std::to_string(values.pageNumber));
  result = ReplaceAll(result, "[Date Printed]", values.date);
  result = ReplaceAll(result, "[Time Printed]", values.time);
  // The title goes in last, so codes inside a title are left as written.
  return ReplaceAll(result, kTitleCode, values.title);
}
