/*
 * Tests the wording of GDI font attributes and the style set, using pitch-and-family bytes of real
 * fonts and single bit patterns. Failed expectations print a TFontStyles by its style names.
 */
#include "fontproc/font_descriptions.h"

#include <gtest/gtest.h>

#include <string>

// Failure messages show the styles, not the set's bytes.
void PrintTo(const TFontStyles& styles, std::ostream* out) {
  // Indexed by the enum value, which runs from fsBold at 0 to fsStrikeOut at 3.
  const char* const kNames[] = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
  *out << "{";
  for (TFontStyle style : {fsBold, fsItalic, fsUnderline, fsStrikeOut}) {
    if (styles.has(style)) *out << " " << kNames[style];
  }
  *out << " }";
}

namespace {

// tmPitchAndFamily values as GDI reports them for real fonts.
constexpr std::uint8_t kArial = 0x27;          // Swiss, TrueType, vector bit, variable pitch
constexpr std::uint8_t kCourierNew = 0x36;     // Modern, TrueType, vector bit, fixed pitch
constexpr std::uint8_t kCourier = 0x30;        // Modern raster, fixed pitch
constexpr std::uint8_t kModernPlotter = 0x32;  // Modern vector font
constexpr std::uint8_t kPrinterFont = 0x1D;    // Roman, device font, TrueType bit, variable

// Take Arial, 0x27. 0x27 & 0x06 is 0x06, the default case, so TrueType. Bit 0 is set, so Variable.
// 0x27 >> 4 is 2, so Swiss.
TEST(FontTypeNameTest, TypeComesFromBitsOneAndTwo) {
  EXPECT_EQ(FontTypeName(kCourier), "Raster");
  EXPECT_EQ(FontTypeName(kModernPlotter), "Vector");
  EXPECT_EQ(FontTypeName(0x04), "TrueType");
  EXPECT_EQ(FontTypeName(kArial), "TrueType");  // bits 1 and 2 both set
  // 0xF9 & 0x06 is 0, so the result is Raster even though most other bits are set.
  EXPECT_EQ(FontTypeName(0xF9), "Raster");      // other bits do not matter
}

TEST(PitchTest, BitZeroSetMeansVariablePitch) {
  EXPECT_EQ(PitchName(kArial), "Variable");
  EXPECT_EQ(PitchName(kCourierNew), "Fixed");
  EXPECT_EQ(PitchDescription(kArial), "Variable (Proportional)");
  EXPECT_EQ(PitchDescription(kCourierNew), "Fixed (Monospace)");
}

TEST(FamilyNameTest, WholeByteByRanges) {
  const struct {
    int first, last;
    const char* name;
  } kRanges[] = {{0, 15, "Don't care"}, {16, 31, "Roman"},  {32, 47, "Swiss"},
                 {48, 63, "Modern"},    {64, 79, "Script"}, {80, 95, "Decorative"},
                 {96, 255, "Unknown"}};
  // Every one of the 256 byte values is tried, so each range edge is checked.
  for (const auto& range : kRanges) {
    for (int byte = range.first; byte <= range.last; ++byte) {
      EXPECT_EQ(FamilyName(static_cast<std::uint8_t>(byte)), range.name) << "byte " << byte;
    }
  }
}

TEST(IsDeviceFontTest, BitThree) {
  EXPECT_TRUE(IsDeviceFont(kPrinterFont));
  EXPECT_TRUE(IsDeviceFont(0x08));
  EXPECT_FALSE(IsDeviceFont(kArial));
  // 0xF7 has every bit set except bit 3.
  EXPECT_FALSE(IsDeviceFont(0xF7));
}

TEST(TFontStylesTest, AddRemoveHasAndEquality) {
  TFontStyles styles;
  EXPECT_TRUE(styles.empty());
  styles.add(fsItalic).add(fsStrikeOut);
  EXPECT_TRUE(styles.has(fsItalic));
  EXPECT_TRUE(styles.has(fsStrikeOut));
  EXPECT_FALSE(styles.has(fsBold));
  EXPECT_FALSE(styles.has(fsUnderline));
  // Equality ignores the order in which styles were added.
  EXPECT_EQ(styles, (TFontStyles{fsStrikeOut, fsItalic}));
  EXPECT_NE(styles, TFontStyles{fsItalic});
  // Removing a style that is not in the set leaves the set unchanged.
  styles.remove(fsStrikeOut).remove(fsBold);
  EXPECT_EQ(styles, TFontStyles{fsItalic});
}

// "Semi Bold Condensed" yields bold by substring. "Strikeout" and "bold" yield nothing, because
// matching is case-sensitive.
TEST(StyleFromNameTest, CaseSensitiveSubstrings) {
  const struct {
    const char* name;
    TFontStyles styles;
  } kCases[] = {
      {"Regular", {}},
      {"Oblique", {}},
      {"", {}},
      {"Bold", {fsBold}},
      {"Bold Italic", {fsBold, fsItalic}},
      {"BoldItalic", {fsBold, fsItalic}},
      {"bold", {}},
      {"ITALIC", {}},
      {"Semi Bold Condensed", {fsBold}},
      {"Underline StrikeOut", {fsUnderline, fsStrikeOut}},
      {"Strikeout", {}},
      {"Italic Bold Underline StrikeOut", {fsBold, fsItalic, fsUnderline, fsStrikeOut}},
  };
  // The name is printed in quotes, so a failing empty name still shows.
  for (const auto& c : kCases) EXPECT_EQ(StyleFromName(c.name), c.styles) << '"' << c.name << '"';
}

}  // namespace
