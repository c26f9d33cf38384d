#include "fontproc/font_descriptions.h"

#include <iterator>

namespace {

bool IsVariablePitch(std::uint8_t pitchAndFamily) { return (pitchAndFamily & 0x01) != 0; }

}  // namespace

std::string FontTypeName(std::uint8_t pitchAndFamily) {
  switch (pitchAndFamily & 0x06) {
    case 0x00:
      return "Raster";
    case 0x02:
      return "Vector";
    default:  // 0x04 TrueType, 0x06 TrueType with vector bit
      return "TrueType";
  }
}

std::string PitchName(std::uint8_t pitchAndFamily) {
  return IsVariablePitch(pitchAndFamily) ? "Variable" : "Fixed";
}

std::string PitchDescription(std::uint8_t pitchAndFamily) {
  return IsVariablePitch(pitchAndFamily) ? "Variable (Proportional)" : "Fixed (Monospace)";
}

std::string FamilyName(std::uint8_t pitchAndFamily) {
  static const char* const kFamilies[] = {"Don't care", "Roman",  "Swiss",
                                          "Modern",     "Script", "Decorative"};
  const unsigned family = pitchAndFamily >> 4;
  // GDI defines no family above FF_DECORATIVE (0x50). Such a byte says nothing about the
  // family, so it reads "Unknown" rather than claiming "Don't care" or leaving the column blank.
  return family < std::size(kFamilies) ? kFamilies[family] : "Unknown";
}

bool IsDeviceFont(std::uint8_t pitchAndFamily) { return (pitchAndFamily & 0x08) != 0; }

TFontStyles StyleFromName(std::string_view styleName) {
  struct Word {
    std::string_view text;
    TFontStyle style;
  };
  static constexpr Word kWords[] = {{"Bold", fsBold},
                                    {"Italic", fsItalic},
                                    {"Underline", fsUnderline},
                                    {"StrikeOut", fsStrikeOut}};
  TFontStyles styles;
  for (const Word& word : kWords) {
    if (styleName.find(word.text) != std::string_view::npos) styles.add(word.style);
  }
  return styles;
}
