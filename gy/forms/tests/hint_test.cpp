/*
 * Checks that ShortHint and LongHint split a hint at its first bar only, and that a hint with no
 * bar serves as both parts.
 */
#include "forms/hint.h"

#include <gtest/gtest.h>

namespace gy::forms {
namespace {

TEST(Hint, SplitsAtTheFirstBar) {
  struct Case {
    const char* hint;
    const char* shortPart;
    const char* longPart;
  };
  const Case cases[] = {
      {"Refresh (F5)|Refreshes all open windows and current list of fonts.", "Refresh (F5)",
       "Refreshes all open windows and current list of fonts."},
      {"Move to adjust width of windows.", "Move to adjust width of windows.",
       "Move to adjust width of windows."},
      {"a|b|c", "a", "b|c"},
      {"|only long", "", "only long"},
      {"", "", ""},
  };
  // Each case's hint is streamed into the failure message to show which input failed.
  for (const Case& c : cases) {
    EXPECT_EQ(ShortHint(c.hint), c.shortPart) << c.hint;
    EXPECT_EQ(LongHint(c.hint), c.longPart) << c.hint;
  }
}

}  // namespace
}  // namespace gy::forms
