// What the print settings window works out: field codes in boxes, font texts, colours and
// the fallback faces for names.
#include <gtest/gtest.h>

#include "print/print_form_text.h"

namespace {

TEST(PrintFormText, FieldCodesGoBeforeTheCaretAndTheCaretAfterTheFirstCode) {
  struct Case {
    const char* text;
    std::size_t caret;
    const char* code;
    const char* result;
    std::size_t resultCaret;
  };
  // The code goes in at the caret, which is clamped to the text's end (99 in "abc" appends); the
  // new caret sits just after the first occurrence of the code in the result, so "[Page #] of "
  // puts it at 8, not at the end.
  const Case kCases[] = {
      {"", 0, "[Page #]", "[Page #]", 8},
      {"Page ", 5, "[Page #]", "Page [Page #]", 13},
      {"of ", 0, "[Page #]", "[Page #]of ", 8},
      // the same code earlier in the box: the caret goes after that one
      {"[Page #] of ", 12, "[Page #]", "[Page #] of [Page #]", 8},
      {"abc", 99, "[Time Printed]", "abc[Time Printed]", 17},
  };
  for (const Case& c : kCases) {
    TInsertedCode inserted = InsertFieldCode(c.text, c.caret, c.code);
    EXPECT_EQ(inserted.text, c.result) << c.text;
    EXPECT_EQ(inserted.caret, c.resultCaret) << c.text;
  }
}

TEST(PrintFormText, FontTextsAndColours) {
  // An empty setting reads as 14-point Arial.
  EXPECT_EQ(FontDisplayText({}), "14 pt. Arial");
  EXPECT_EQ(FontDisplayText({.face = "Verdana", .size = 9}), "9 pt. Verdana");
  EXPECT_EQ(ColorOfSetting("clBlack"), 0u);
  EXPECT_EQ(ColorOfSetting("clNavy"), 0x800000u);
  // A "$" setting takes one to eight hex digits in either case; no digits, a non-hex digit, nine
  // digits or a name without the cl prefix give no colour.
  EXPECT_EQ(ColorOfSetting("$00336699"), 0x336699u);
  EXPECT_EQ(ColorOfSetting("$ff"), 0xFFu);
  EXPECT_FALSE(ColorOfSetting("Black"));
  EXPECT_FALSE(ColorOfSetting("$12G4"));
  EXPECT_FALSE(ColorOfSetting("$"));
  EXPECT_FALSE(ColorOfSetting("$123456789"));
  // Writing uses a name where one exists and otherwise "$" with eight hex digits, which reads back
  // to the same value.
  EXPECT_EQ(SettingOfColor(0x0000FF), "clRed");
  EXPECT_EQ(SettingOfColor(0x336699), "$00336699");
  for (std::uint32_t color : {0x000000u, 0x123456u, 0xC0C0C0u})
    EXPECT_EQ(ColorOfSetting(SettingOfColor(color)), color);
}

TEST(PrintFormText, NameFaceFallsBackInItsOrder) {
  const std::vector<std::string> kFaces = {"Courier New", "DejaVu Sans", "Arial", "Verdana"};
  // The requested face wins when present; otherwise fallbacks go in a fixed order with Verdana
  // ahead of Arial and Terminal also accepted, then the first face, and -1 for an empty list.
  EXPECT_EQ(ChosenNameFace(kFaces, "DejaVu Sans"), 1);
  EXPECT_EQ(ChosenNameFace(kFaces, "Gone Sans"), 3);  // Verdana before Arial
  EXPECT_EQ(ChosenNameFace({"Courier New", "Terminal"}, ""), 0);
  EXPECT_EQ(ChosenNameFace({"Zapf", "Terminal"}, "Gone"), 1);
  EXPECT_EQ(ChosenNameFace({"Zapf", "Zeta"}, "Gone"), 0);
  EXPECT_EQ(ChosenNameFace({}, "Arial"), -1);
}

}  // namespace
