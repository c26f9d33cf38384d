// The texts of GY's print methods (portable): the sample texts taken from the edit-mode text,
// a font's name line, the friendly header and footer built from three texts, the point sizes
// read from the size boxes, and the rows and column format of a printed ANSI table.
#pragma once

#include <string>
#include <vector>

inline constexpr char kTableSeparator = '\x1b';

// The single-line sample: the first line of the edit-mode text, or the alphabet in both cases
// when that is empty.
std::string SingleLineSample(const std::vector<std::string>& editLines);
// The multiple-line sample: every line of the edit-mode text, or three default lines when it
// is empty.
std::vector<std::string> MultipleLineSample(const std::vector<std::string>& editLines);

// A font's name line: the caption, and with its file (Folder and Installed views) four spaces,
// the file name, four spaces and the path.
std::string NameLine(const std::string& caption, const std::string* fileName = nullptr,
                     const std::string* path = nullptr);

// "&l" left "&c" centre "&r" right, an empty text standing as one space.
std::string FriendlyBand(const std::string& left, const std::string& centre,
                         const std::string& right);

// The point size in a size box: its integer, else the fallback.
int PointSizeOf(const std::string& text, int fallback);

// The cell width of an ANSI table: sixteen columns over the printable width less the gaps.
double AnsiCellWidth(double printableWidth, double gap);
// Sixteen centred columns of width `cell` with a centred gap of `gap` between neighbours that
// the grid leaves open, joined by the escape character; widths with two decimals after the
// given separator.
std::string AnsiTableFormat(double cell, double gap, char decimalSeparator = '.');
// Row r (0 to 13) of the table, codes 32 + 16r onwards: the characters themselves, and their
// labels (the character up to code 126, "Alt+0" and the code from 127). Neighbours are
// separated by two escape characters, leaving the gap column between them empty.
std::string AnsiCharacterRow(int row);
std::string AnsiLabelRow(int row);
inline constexpr int kAnsiTableRows = 14;
