// The print settings (portable): the print method, the range of fonts, the fonts for names,
// samples, header and footer and the six header and footer texts, read from and written to
// the values of the Print key; and the one-line form a font setting is stored in.
#pragma once

#include <map>
#include <optional>
#include <string>

// A font as the print settings keep it: face, point size, styles and a colour name
// ("clBlack") or "$" hexadecimal value.
struct TFontSetting {
  std::string face = "Arial";
  int size = 14;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  std::string color = "clBlack";

  bool operator==(const TFontSetting&) const = default;
};

// "\"Arial\", 14, [Bold|Italic], [clBlack]".
std::string FormatFontSetting(const TFontSetting& font);
// Reads that form; none when it lacks its three commas or its size is no number.
std::optional<TFontSetting> ParseFontSetting(const std::string& text);

enum TPrintMethod { pmSingleLines = 0, pmMultipleLines = 1, pmAnsiTables = 2 };

struct TPrintSettings {
  int printMethod = pmSingleLines;  // -1: none chosen
  bool allFonts = false;            // "PrintRange" 1
  std::string fontName = "Tahoma";
  std::string fontNameSize = "6";
  std::string fontSampleSize = "24";
  TFontSetting headerFont;
  std::string headerLeft = "Glyphary";
  std::string headerCenter;
  std::string headerRight = "[Date Printed]";
  TFontSetting footerFont;
  std::string footerLeft;
  std::string footerCenter;
  std::string footerRight = "Page [Page #]";
  int left = 488;
  int top = 202;

  bool operator==(const TPrintSettings&) const = default;
};

// The Print key's values by name; a missing value or one that does not read keeps its default.
using TPrintValues = std::map<std::string, std::string>;
TPrintSettings ReadPrintSettings(const TPrintValues& values);
TPrintValues WritePrintSettings(const TPrintSettings& settings);
