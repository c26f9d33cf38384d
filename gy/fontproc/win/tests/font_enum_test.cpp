/*
 * Tests of the font-enumeration helpers that take their expectations from whatever faces the
 * system offers, not from named ones. The FontEnum fixture makes a hidden host and a four-column
 * list for each test; Report hands AddFontFamilyProc a hand-built face and Row reads an entry
 * back. FirstScreenFace supplies a real TrueType or raster face to compare against, and a test
 * skips when there is none. TScopedRegistryValue writes an installed-fonts value for one scope,
 * and Applied tells whether the write worked.
 */
#include "fontproc/win/font_enum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "fontproc/win/tests/system_fonts.h"
#include "forms/scoped_handles.h"
#include "forms/tests/registry_value.h"

namespace {

using gy::forms::TListView;
using gy::forms::TScopedRegistryValue;

class FontEnum : public testing::Test {
 protected:
  void SetUp() override {
    // The list-view class has to be registered before fonts.Create can make the list.
    INITCOMMONCONTROLSEX init{sizeof init, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&init);
    // A hidden parent for the list; TearDown destroys both.
    host = CreateWindowExA(0, "STATIC", "", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr, nullptr,
                           nullptr, nullptr);
    fonts.Create(host, 1);
    // This order fixes what Row returns: the caption, then sub-items 1 to 3 as style, family and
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
    // pitch-and-family byte; a result of 1 keeps the enumeration going.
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
  Report("Arial", "Regular", kTrueTypeSwissVariable, GREEK_CHARSET);
  // Arial reported again in other character sets, and in capitals, adds no row: five reports give
  // three entries.
  Report("ARIAL", "Regular", kTrueTypeSwissVariable, TURKISH_CHARSET);
  Report("Courier", "Regular", kRasterModernFixed);
  Report("Modern", "Regular", kVectorRomanVariable);

  ASSERT_EQ(fonts.Count(), 3);
  EXPECT_EQ(Row(0), (std::vector<std::string>{"Arial", "Regular", "Swiss", "Variable"}));
  EXPECT_EQ(fonts.Image(0), 0);
  EXPECT_EQ(Row(1), (std::vector<std::string>{"Courier", "-", "Modern", "Fixed"}));
  EXPECT_EQ(fonts.Image(1), 1);
  // Only TrueType shows its style; raster and vector faces get "-", with images 1 and 2.
  EXPECT_EQ(Row(2), (std::vector<std::string>{"Modern", "-", "Roman", "Variable"}));
  EXPECT_EQ(fonts.Image(2), 2);
}

TEST_F(FontEnum, ComparesWithTheEntryAddedLastNotTheLastInTheList) {
  Report("Zapf", "Regular", kTrueTypeSwissVariable);
  Report("Abadi", "Regular", kTrueTypeSwissVariable);
  // The sorted list puts "Abadi" first, so only a comparison with the entry just added, and not
  // with the last row "Zapf", catches this duplicate that differs in letter case.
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
  for (int i = 0; i < fonts.Count(); ++i) {
    EXPECT_TRUE(seen.insert(fonts.Caption(i)).second) << fonts.Caption(i);
    if (i > 0) {
      EXPECT_LE(lstrcmpA(fonts.Caption(i - 1).c_str(), fonts.Caption(i).c_str()), 0);
    }
  }
}

// The first TrueType and the first raster face the screen offers, each as GDI reports it:
// its entry shows its image, its style (or "-") and the words for its pitch-and-family byte.
TEST_F(FontEnum, ScreenEnumerationDescribesEachTypeOfFace) {
  EnumScreenFonts(fonts);
  struct {
    DWORD fontType;
    int image;
  } const cases[] = {{TRUETYPE_FONTTYPE, 0}, {RASTER_FONTTYPE, 1}};
  int described = 0;
  for (const auto& each : cases) {
    std::optional<TSystemFace> face = FirstScreenFace(each.fontType);
    // A type the screen lacks is skipped, not failed.
    if (!face) continue;
    ++described;
    int index = -1;
    // If a caption appeared twice, its last row would be the one checked.
    for (int i = 0; i < fonts.Count(); ++i)
      if (fonts.Caption(i) == face->Face) index = i;
    ASSERT_GE(index, 0) << face->Face;
    // Only TrueType entries, image 0, show the style name; all others show "-".
    std::string style = each.image == 0 ? face->Style : "-";
    // FamilyName and PitchName give the words expected for the same byte GDI reported.
    EXPECT_EQ(Row(index),
              (std::vector<std::string>{face->Face, style, FamilyName(face->PitchAndFamily),
                                        PitchName(face->PitchAndFamily)}));
    EXPECT_EQ(fonts.Image(index), each.image) << face->Face;
  }
  // The test skips only when both types are missing, so a system that has one of them is still
  // tested.
  if (described == 0) GTEST_SKIP() << "the screen offers neither TrueType nor raster faces";
}

TEST_F(FontEnum, PrinterEnumerationWithoutAPrinterAddsNothing) {
  // A null device context yields no faces, not an error.
  EnumPrinterFonts(nullptr, fonts);
  EXPECT_EQ(fonts.Count(), 0);
}

TEST(InstalledFonts, ReadsTheWindowsNTBranchOnNT) {
  // This holds only on an NT-family system.
  EXPECT_STREQ(InstalledFontsKey(), "Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts");
}

TEST(InstalledFonts, AnswersWhetherTheTrueTypeValueExists) {
  EXPECT_FALSE(IsTrueTypeFontInstalled("Gy Test Face"));
  {
    TScopedRegistryValue value(HKEY_LOCAL_MACHINE, InstalledFontsKey(), "Gy Test Face (TrueType)",
                               "gytest.ttf");
    // Without the right to write the key, the test skips instead of failing.
    if (!value.Applied()) GTEST_SKIP() << "no right to write the installed-fonts key";
    EXPECT_TRUE(IsTrueTypeFontInstalled("Gy Test Face"));
    // The whole value name has to match: a longer or a shorter face name gives false.
    EXPECT_FALSE(IsTrueTypeFontInstalled("Gy Test Face Bold"));
    EXPECT_FALSE(IsTrueTypeFontInstalled("Gy Test"));
    TInstalledFontsKey key;
    // TInstalledFontsKey gives the same answers as IsTrueTypeFontInstalled for the same names.
    EXPECT_TRUE(key.Contains("Gy Test Face"));
    EXPECT_FALSE(key.Contains("Gy Test Face Bold"));
  }
  // The scoped value has been removed here, so the answer is false again.
  EXPECT_FALSE(IsTrueTypeFontInstalled("Gy Test Face"));
}

TEST(SelectFont, TakesTheReportedFaceAndItsStyles) {
  std::optional<TSystemFace> face = FirstScreenFace(TRUETYPE_FONTTYPE);
  if (!face) GTEST_SKIP() << "the screen offers no TrueType face";
  // A name that no system should have, so a true result has to come from the face GDI reported.
  TFontSpec font{"Gy Other Face", {fsUnderline}};
  EXPECT_TRUE(SelectFontByName(face->Face, font));
  EXPECT_EQ(font.Name, face->Face);
  EXPECT_TRUE(font.Style.has(fsUnderline));  // styles are added, never removed
  // Bold is added exactly when the reported style name contains "Bold".
  EXPECT_EQ(font.Style.has(fsBold), face->Style.find("Bold") != std::string::npos);
}

TEST(SelectFont, LeavesTheFontAloneForAFaceThatIsNotInstalled) {
  TFontSpec font{"Gy Kept Face", {}};
  EXPECT_FALSE(SelectFontByName("Gy No Such Face", font));
  EXPECT_EQ(font.Name, "Gy Kept Face");
  font.Name = "Gy No Such Face";
  // The result is true without GDI finding the face, because it compares font.Name with the name,
  // and they already matched.
  EXPECT_TRUE(SelectFontByName("Gy No Such Face", font));
  std::string tooLong(32, 'x');
  font.Name = tooLong;
  // 32 characters are too many for a face name, so the result is false although the names match.
  EXPECT_FALSE(SelectFontByName(tooLong, font));
}

TEST(PropertyCallbacks, CollectFactsOfAFace) {
  std::optional<TSystemFace> face = FirstScreenFace(TRUETYPE_FONTTYPE);
  if (!face) GTEST_SKIP() << "the screen offers no TrueType face";
  gy::forms::TWindowDC screen(nullptr);
  LOGFONTA logFont{};
  logFont.lfCharSet = DEFAULT_CHARSET;
  std::strcpy(logFont.lfFaceName, face->Face.c_str());
  // With DEFAULT_CHARSET, GDI reports the face once per character set; the casts fit the
  // callbacks' const-pointer signatures to FONTENUMPROCA.
  auto enumerate = [&](FONTENUMPROCA proc, LPARAM value) {
    EnumFontFamiliesExA(screen.Get(), &logFont, proc, value, 0);
  };
  HWND label =
      CreateWindowExA(0, "STATIC", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  char text[64];
  enumerate(reinterpret_cast<FONTENUMPROCA>(FaceTextProc), reinterpret_cast<LPARAM>(label));
  GetWindowTextA(label, text, sizeof text);
  EXPECT_EQ(text, face->Face);
  enumerate(reinterpret_cast<FONTENUMPROCA>(FontTypeTextProc), reinterpret_cast<LPARAM>(label));
  GetWindowTextA(label, text, sizeof text);
  EXPECT_STREQ(text, "TrueType");
  enumerate(reinterpret_cast<FONTENUMPROCA>(PitchTextProc), reinterpret_cast<LPARAM>(label));
  GetWindowTextA(label, text, sizeof text);
  // PitchDescription gives the label text expected for the byte GDI reported.
  EXPECT_EQ(text, PitchDescription(face->PitchAndFamily));
  DestroyWindow(label);

  std::vector<std::string> scripts;
  enumerate(reinterpret_cast<FONTENUMPROCA>(AddScriptProc), reinterpret_cast<LPARAM>(&scripts));
  ASSERT_FALSE(scripts.empty());
  // No script may appear twice, even though the face came once per character set.
  EXPECT_EQ(std::set<std::string>(scripts.begin(), scripts.end()).size(), scripts.size());

  TFontFacts facts{};
  enumerate(reinterpret_cast<FONTENUMPROCA>(CopyFontFactsProc), reinterpret_cast<LPARAM>(&facts));
  // The face name and a positive height show that the last match was copied.
  EXPECT_EQ(facts.LogFont.elfLogFont.lfFaceName, face->Face);
  EXPECT_GT(facts.Metric.tmHeight, 0);
}

TEST(FixedText, StopsAtTheFirstZeroOrTheArraysEnd) {
  const BYTE full[4] = {'A', 'B', 'C', 'D'};
  const BYTE shortText[4] = {'A', 0, 'C', 'D'};
  // With no zero in the array, all four bytes are taken.
  EXPECT_EQ(FixedText(full, 4), "ABCD");
  EXPECT_EQ(FixedText(shortText, 4), "A");
}

}  // namespace
