// The words GY shows for GDI's numeric font attributes: the pitch-and-family byte of a
// text metric (tmPitchAndFamily) and the style named by a TrueType style name.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// "Raster", "Vector" or "TrueType", from bits 1 and 2 of the pitch-and-family byte.
std::string FontTypeName(std::uint8_t pitchAndFamily);

// "Variable" when bit 0 is set, else "Fixed". In a text metric bit 0 set means variable
// pitch (the reverse of the logical-font convention).
std::string PitchName(std::uint8_t pitchAndFamily);

// "Variable (Proportional)" or "Fixed (Monospace)", by the same test as PitchName.
std::string PitchDescription(std::uint8_t pitchAndFamily);

// The font family of the whole byte: "Don't care", "Roman", "Swiss", "Modern", "Script",
// "Decorative" for 0-15, 16-31, ... 80-95, and "Unknown" for 96-255.
std::string FamilyName(std::uint8_t pitchAndFamily);

// Whether the font is a device font (bit 3).
bool IsDeviceFont(std::uint8_t pitchAndFamily);

enum TFontStyle : std::uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };

// A set of font styles.
class TFontStyles {
 public:
  constexpr TFontStyles() = default;
  constexpr TFontStyles(std::initializer_list<TFontStyle> styles) {
    for (TFontStyle style : styles) add(style);
  }

  constexpr bool has(TFontStyle style) const { return (bits_ & bit(style)) != 0; }
  constexpr bool empty() const { return bits_ == 0; }
  constexpr TFontStyles& add(TFontStyle style) {
    bits_ = static_cast<std::uint8_t>(bits_ | bit(style));
    return *this;
  }
  constexpr TFontStyles& remove(TFontStyle style) {
    bits_ = static_cast<std::uint8_t>(bits_ & ~bit(style));
    return *this;
  }

  constexpr bool operator==(const TFontStyles&) const = default;

 private:
  static constexpr std::uint8_t bit(TFontStyle style) {
    return static_cast<std::uint8_t>(1u << style);
  }
  std::uint8_t bits_ = 0;
};

// The styles named in a TrueType style name: bold for "Bold", italic for "Italic",
// underline for "Underline", strike-out for "StrikeOut", each a case-sensitive substring
// test of its own ("Bold Italic" gives bold and italic, "Regular" and "Oblique" nothing).
TFontStyles StyleFromName(std::string_view styleName);
