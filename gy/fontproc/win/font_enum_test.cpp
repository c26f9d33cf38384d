/*
 * Unit tests of the font-enumeration helpers against a real list view, the live registry and the
 * screen's fonts. The FontEnum fixture makes a hidden host window and a four-column list for each
 * test; Report hands AddFontFamilyProc a hand-built face as GDI's callback would, and Row reads an
 * entry back. InstalledFontValue adds a registry value for one scope, and the property callbacks
 * are driven through EnumFontFamiliesExA on the screen DC with a label or a container as their
 * target.
 */
#include "fontproc/win/font_enum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

namespace {

using gy::forms::TListView;

class FontEnum : public testing::Test {
 protected:
  void SetUp() override {
    // The list-view window class has to be registered before fonts.Create can make the list.
    INITCOMMONCONTROLSEX init{sizeof init, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&init);
    // Never shown: it only parents the list, and TearDown destroys both.
    host = CreateWindowExA(0, "STATIC", "", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr,
                           nullptr, nullptr, nullptr);
    fonts.Create(host, 1);
    // This order fixes what Row reads: the caption, then sub-items 1 to 3 as style, family and
    // type.
    fonts.SetColumns({"Font Name", "Style", "Family", "Type"});
  }
  void TearDown() override { DestroyWindow(host); }

  // Reports one face as GDI would: an ENUMLOGFONTEX and a NEWTEXTMETRIC.
  void Report(const char* face, const char* style, BYTE pitchAndFamily, BYTE charSet = 0) {
    ENUMLOGFONTEXA logFont{};
    std::strcpy(logFont.elfLogFont.lfFaceName, face);
    logFont.elfLogFont.lfCharSet = charSet;
    std::strcpy(reinterpret_cast<char*>(logFont.elfStyle), style);
    NEWTEXTMETRICA metric{};
    metric.tmPitchAndFamily = pitchAndFamily;
    // The font type is passed as 0, so the type column and the image can only come from the
    // pitch-and-family byte; a result of 1 means the enumeration goes on.
    EXPECT_EQ(AddFontFamilyProc(&logFont.elfLogFont, reinterpret_cast<TEXTMETRICA*>(&metric), 0,
                                reinterpret_cast<LPARAM>(&fonts)),
              1);
  }

  std::vector<std::string> Row(int index) {
    return {fonts.Caption(index), fonts.SubItem(index, 1), fonts.SubItem(index, 2),
            fonts.SubItem(index, 3)};
  }

  HWND host = nullptr;
  TListView fonts;
};

// As the expected rows show, a set 0x01 bit reads "Variable" and a clear one reads "Fixed".
constexpr BYTE kTrueTypeSwissVariable = 0x20 | 0x04 | 0x01;
constexpr BYTE kRasterModernFixed = 0x30;
constexpr BYTE kVectorRomanVariable = 0x10 | 0x02 | 0x01;

TEST_F(FontEnum, AddsOneEntryPerFaceWithTypeImageStyleFamilyAndPitch) {
  Report("Arial", "Regular", kTrueTypeSwissVariable, ANSI_CHARSET);
  // Arial reported again in another character set, and then in capitals, adds no row: five reports
  // give three entries.
  Report("Arial", "Regular", kTrueTypeSwissVariable, GREEK_CHARSET);
  Report("ARIAL", "Regular", kTrueTypeSwissVariable, TURKISH_CHARSET);
  Report("Courier", "Regular", kRasterModernFixed);
  Report("Modern", "Regular", kVectorRomanVariable);

  ASSERT_EQ(fonts.Count(), 3);
  EXPECT_EQ(Row(0), (std::vector<std::string>{"Arial", "Regular", "Swiss", "Variable"}));
  EXPECT_EQ(fonts.Image(0), 0);
  // Only TrueType faces show their style name; raster and vector faces show "-", and the images
  // run 0, 1 and 2 for TrueType, raster and vector.
  EXPECT_EQ(Row(1), (std::vector<std::string>{"Courier", "-", "Modern", "Fixed"}));
  EXPECT_EQ(fonts.Image(1), 1);
  EXPECT_EQ(Row(2), (std::vector<std::string>{"Modern", "-", "Roman", "Variable"}));
  EXPECT_EQ(fonts.Image(2), 2);
}

// The list keeps its entries sorted, so "Abadi" lands above "Zapf"; the duplicate "abadi" is
// caught only by comparing with the entry just added, not with the last row, which is "Zapf".
TEST_F(FontEnum, ComparesWithTheEntryAddedLastNotTheLastInTheList) {
  Report("Zapf", "Regular", kTrueTypeSwissVariable);
  Report("Abadi", "Regular", kTrueTypeSwissVariable);
  Report("abadi", "Bold", kTrueTypeSwissVariable);  // same face, another character set
  ASSERT_EQ(fonts.Count(), 2);
  EXPECT_EQ(fonts.Caption(0), "Abadi");
  EXPECT_EQ(fonts.Caption(1), "Zapf");
}

TEST_F(FontEnum, ScreenEnumerationListsEveryFaceOnce) {
  EnumScreenFonts(fonts);
  // Any screen is taken to offer more than five faces; the captions must be unique and in lstrcmpA
  // order.
  ASSERT_GT(fonts.Count(), 5);
  std::set<std::string> seen;
  int tahoma = -1;
  for (int i = 0; i < fonts.Count(); ++i) {
    EXPECT_TRUE(seen.insert(fonts.Caption(i)).second) << fonts.Caption(i);
    if (i > 0) {
      EXPECT_LE(lstrcmpA(fonts.Caption(i - 1).c_str(), fonts.Caption(i).c_str()), 0);
    }
    if (fonts.Caption(i) == "Tahoma") tahoma = i;
  }
  ASSERT_GE(tahoma, 0);
  // Tahoma must be installed and must show as TrueType, which is image 0.
  EXPECT_EQ(fonts.Image(tahoma), 0);
  EXPECT_EQ(fonts.SubItem(tahoma, 3), "Variable");
}

TEST_F(FontEnum, PrinterEnumerationWithoutAPrinterAddsNothing) {
  // A null device context yields no faces, not an error.
  EnumPrinterFonts(nullptr, fonts);
  EXPECT_EQ(fonts.Count(), 0);
}

// A value in the installed-fonts key, removed again when the test ends.
class InstalledFontValue {
 public:
  explicit InstalledFontValue(const std::string& valueName) : name_(valueName) {
    RegCreateKeyExA(HKEY_LOCAL_MACHINE, InstalledFontsKey(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                    &key_, nullptr);
    const char data[] = "gytest.ttf";
    // sizeof data counts the terminating zero, so the REG_SZ value includes it.
    RegSetValueExA(key_, name_.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data), sizeof data);
  }
  // Removing the value and closing the key put the registry back when the scope ends.
  ~InstalledFontValue() {
    RegDeleteValueA(key_, name_.c_str());
    RegCloseKey(key_);
  }

 private:
  std::string name_;
  HKEY key_ = nullptr;
};

TEST(InstalledFonts, ReadsTheWindowsNTBranchOnNT) {
  // This holds only when the tests run on an NT-family system.
  EXPECT_STREQ(InstalledFontsKey(), "Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts");
}

TEST(InstalledFonts, AnswersWhetherTheTrueTypeValueExists) {
  EXPECT_FALSE(IsTrueTypeFontInstalled("Gy Test Face"));
  {
    InstalledFontValue value("Gy Test Face (TrueType)");
    EXPECT_TRUE(IsTrueTypeFontInstalled("Gy Test Face"));
    // The whole value name has to match: a longer or a shorter face name gives false.
    EXPECT_FALSE(IsTrueTypeFontInstalled("Gy Test Face Bold"));
    EXPECT_FALSE(IsTrueTypeFontInstalled("Gy Test"));
    TInstalledFontsKey key;
    EXPECT_TRUE(key.Contains("Gy Test Face"));
    EXPECT_FALSE(key.Contains("Gy Test Face Bold"));
  }
  // With the value gone the answer is false again, because it follows the registry at each call.
  EXPECT_FALSE(IsTrueTypeFontInstalled("Gy Test Face"));
}

TEST(SelectFont, TakesTheReportedFaceAndItsStyles) {
  TFontSpec font{"Arial", {fsUnderline}};
  EXPECT_TRUE(SelectFontByName("Tahoma", font));
  EXPECT_EQ(font.Name, "Tahoma");
  // Underline was set before the call and is still there after it.
  EXPECT_TRUE(font.Style.has(fsUnderline));  // styles are added, never removed
}

TEST(SelectFont, LeavesTheFontAloneForAFaceThatIsNotInstalled) {
  TFontSpec font{"Tahoma", {}};
  EXPECT_FALSE(SelectFontByName("Gy No Such Face", font));
  EXPECT_EQ(font.Name, "Tahoma");
  font.Name = "Gy No Such Face";
  // The result is true although GDI has no such face, because it compares font.Name with the name
  // afterwards, and they already matched.
  EXPECT_TRUE(SelectFontByName("Gy No Such Face", font));
  std::string tooLong(32, 'x');
  font.Name = tooLong;
  // 32 characters are too many for a face name, so the result is false although the names match.
  EXPECT_FALSE(SelectFontByName(tooLong, font));
}

TEST(PropertyCallbacks, CollectFactsOfAFace) {
  HDC screen = GetDC(nullptr);
  LOGFONTA logFont{};
  logFont.lfCharSet = DEFAULT_CHARSET;
  std::strcpy(logFont.lfFaceName, "Tahoma");
  // With DEFAULT_CHARSET, GDI reports Tahoma once per character set, so each callback is called
  // several times; the casts fit the callbacks' const-pointer signatures to FONTENUMPROCA.
  auto enumerate = [&](FONTENUMPROCA proc, LPARAM value) {
    EnumFontFamiliesExA(screen, &logFont, proc, value, 0);
  };
  HWND label = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  char text[64];
  enumerate(reinterpret_cast<FONTENUMPROCA>(FaceTextProc), reinterpret_cast<LPARAM>(label));
  GetWindowTextA(label, text, sizeof text);
  EXPECT_STREQ(text, "Tahoma");
  enumerate(reinterpret_cast<FONTENUMPROCA>(FontTypeTextProc), reinterpret_cast<LPARAM>(label));
  GetWindowTextA(label, text, sizeof text);
  EXPECT_STREQ(text, "TrueType");
  enumerate(reinterpret_cast<FONTENUMPROCA>(PitchTextProc), reinterpret_cast<LPARAM>(label));
  GetWindowTextA(label, text, sizeof text);
  EXPECT_STREQ(text, "Variable (Proportional)");
  DestroyWindow(label);

  std::vector<std::string> scripts;
  enumerate(reinterpret_cast<FONTENUMPROCA>(AddScriptProc), reinterpret_cast<LPARAM>(&scripts));
  ASSERT_FALSE(scripts.empty());
  // No script may appear twice, even though the face is reported once per character set.
  EXPECT_EQ(std::set<std::string>(scripts.begin(), scripts.end()).size(), scripts.size());
  EXPECT_NE(std::find(scripts.begin(), scripts.end(), "Western"), scripts.end());

  TFontFacts facts{};
  // The last match reported is copied; its face name and a positive height show that the copy
  // arrived.
  enumerate(reinterpret_cast<FONTENUMPROCA>(CopyFontFactsProc), reinterpret_cast<LPARAM>(&facts));
  EXPECT_STREQ(facts.LogFont.elfLogFont.lfFaceName, "Tahoma");
  EXPECT_GT(facts.Metric.tmHeight, 0);
  ReleaseDC(nullptr, screen);
}

TEST(FixedText, StopsAtTheFirstZeroOrTheArraysEnd) {
  const BYTE full[4] = {'A', 'B', 'C', 'D'};
  const BYTE shortText[4] = {'A', 0, 'C', 'D'};
  // With no zero in the array, all four bytes are taken.
  EXPECT_EQ(FixedText(full, 4), "ABCD");
  EXPECT_EQ(FixedText(shortText, 4), "A");
}

}  // namespace
