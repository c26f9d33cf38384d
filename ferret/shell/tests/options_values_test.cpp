// The values behind the options sheet and the temporary directory check, on a scratch
// profile file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/settings_store.h"
#include "framework/scripted_prompt.h"
#include "framework/tests/scratch_directory.h"
#include "shell/options_values.h"
#include "shell/temp_directory.h"

namespace {

// Only the profile file is set; no password protector is registered for these tests.
class OptionsValuesTest : public testing::Test {
 protected:
  void SetUp() override { Settings().SetFile(scratch.Path("FERRET.INI")); }
  std::string Profile() const { return ScratchDirectory::Read(scratch.Path("FERRET.INI")); }
  void WriteProfile(const std::string& text) { scratch.Write("FERRET.INI", text); }

  ScratchDirectory scratch;
};

// Read() on an empty profile fills every field with its default and writes nothing.
TEST_F(OptionsValuesTest, PagesReadTheirDefaultsFromAnEmptyProfile) {
  PathsValues paths;
  paths.Read();
  EXPECT_EQ(paths.browserType, 1) << "the pages take Netscape when no browser is stored";
  EXPECT_TRUE(paths.exePath.empty() && paths.cacheFile.empty() && paths.historyFile.empty() &&
              paths.bookmarkFile.empty());
  EXPECT_FALSE(paths.useCacheApi);

  DumpValues dump;
  dump.Read();
  // All four Dump choices default to 1.
  EXPECT_EQ(
      std::vector<int>({dump.linkPresent, dump.linkMissing, dump.imagePresent, dump.imageMissing}),
      std::vector<int>({1, 1, 1, 1}));
  EXPECT_TRUE(dump.homeIsIndex);
  EXPECT_FALSE(dump.skipScripts);
  EXPECT_FALSE(dump.dumpLinkedImages);

  DisplayValues display;
  display.Read();
  // On the Cache display page linkPresent defaults to 0, unlike the Dump page.
  EXPECT_EQ(std::vector<int>({display.linkPresent, display.linkMissing, display.imagePresent,
                              display.imageMissing}),
            std::vector<int>({0, 1, 1, 1}));

  MiscValues misc;
  misc.Read();
  EXPECT_EQ(misc.loadCacheAtStart, 1);
  EXPECT_TRUE(misc.confirmRemoves);
  EXPECT_FALSE(misc.diagnosticTrace);

  BrowserValues browser;
  browser.Read();
  EXPECT_EQ(browser.browserType, 1);
  EXPECT_TRUE(browser.useDummyWinsock);
  EXPECT_TRUE(browser.activateOnShow);

  GrabValues grab;
  grab.Read();
  EXPECT_EQ(grab.httpProxy, "");
  EXPECT_EQ(grab.httpProxyPort, 80);
  EXPECT_TRUE(grab.logins.empty());
  EXPECT_EQ(Profile(), "") << "reading writes nothing";
}

TEST_F(OptionsValuesTest, DefaultsResetWhatEachPageOffers) {
  // Every choice starts away from its default, so Defaults() must move each one.
  DumpValues dump{{0, 2, 0, 2, false, true, true}};
  dump.Defaults();
  EXPECT_EQ(
      std::vector<int>({dump.linkPresent, dump.linkMissing, dump.imagePresent, dump.imageMissing}),
      std::vector<int>({1, 1, 1, 1}));
  EXPECT_TRUE(dump.homeIsIndex && !dump.skipScripts && !dump.dumpLinkedImages);

  DisplayValues display{{2, 2, 2, 2, false, true, false}};
  display.Defaults();
  EXPECT_EQ(std::vector<int>({display.linkPresent, display.linkMissing, display.imagePresent,
                              display.imageMissing}),
            std::vector<int>({0, 1, 1, 1}));
  EXPECT_TRUE(display.homeIsIndex && !display.skipScripts);

  MiscValues misc{2, false, true};
  misc.Defaults();
  EXPECT_EQ(misc.loadCacheAtStart, 1);
  EXPECT_TRUE(misc.confirmRemoves);
  EXPECT_FALSE(misc.diagnosticTrace);

  // Unlike the other pages, the browser type is not reset to a constant.
  WriteProfile("[browser]\nbrowsertype=3\n");
  BrowserValues browser{0, false, false};
  browser.Defaults();
  // Defaults() reads the stored type again instead of using 1.
  EXPECT_EQ(browser.browserType, 3) << "the list shows the stored type again";
  EXPECT_TRUE(browser.useDummyWinsock && browser.activateOnShow);

  // Every field is non-default, to show which ones Defaults() resets.
  GrabValues grab{"proxy.example", 8080, {{"one", "http://one/", "me", "secret"}}};
  grab.Defaults();
  EXPECT_EQ(grab.httpProxy, "");
  EXPECT_EQ(grab.httpProxyPort, 80);
  // Defaults() resets the proxy and port but leaves the log-ins.
  EXPECT_EQ(grab.logins.size(), 1u) << "the log-ins stay";
}

TEST_F(OptionsValuesTest, TheBrowserListIsSortedByNameWithTheSystemsBrowserLast) {
  // For example, type 1 (Netscape Navigator) sits at index 2, because Internet Explorer and NCSA
  // Mosaic sort before it.
  const int types[] = {0, 1, 2, 3, 4};
  // Internet Explorer, NCSA Mosaic, Netscape Navigator, Opera, System default browser
  const int indexes[] = {0, 2, 3, 1, 4};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(BrowserTypeToListIndex(types[i]), indexes[i]);
    EXPECT_EQ(ListIndexToBrowserType(indexes[i]), types[i]);
  }
  // Any type outside 0 to 4 has no index, and -1 (no selection) maps to no type.
  EXPECT_EQ(BrowserTypeToListIndex(-1), -1);
  EXPECT_EQ(BrowserTypeToListIndex(5), -1);
  EXPECT_EQ(ListIndexToBrowserType(-1), -1);
}

TEST_F(OptionsValuesTest, RemovingALoginTakesTheFirstOfThatNameOnly) {
  // Two records share the name "Same" and differ in URL and user.
  GrabValues grab{"",
                  80,
                  {{"Same", "http://first/", "a", ""},
                   {"Other", "", "b", ""},
                   {"Same", "http://second/", "c", ""}}};
  grab.Remove("same");
  EXPECT_EQ(grab.logins.size(), 3u) << "names are compared case-sensitively";
  grab.Remove("Same");
  ASSERT_EQ(grab.logins.size(), 2u);
  EXPECT_EQ(grab.logins[1].url, "http://second/");
  // Find returns a pointer into logins, which holds only until the vector changes.
  EXPECT_EQ(grab.Find("Same"), &grab.logins[1]);
  EXPECT_EQ(grab.Find("Missing"), nullptr);
}

class TempDirectoryTest : public OptionsValuesTest {
 protected:
  // Each test queues answers in its own prompt and checks the questions asked.
  CScriptedPrompt prompt;
  CScopedPrompt asking{prompt};
};

TEST_F(TempDirectoryTest, AStoredFolderThatExistsIsUsedWithoutAsking) {
  Settings().Write(settings::kTempPath, scratch.Directory());
  // The program folder passed in is not used when the stored folder exists.
  EXPECT_EQ(CheckTempDirectory(scratch.Path("program") + ScratchDirectory::Separator()),
            scratch.Directory());
  EXPECT_TRUE(prompt.Questions().empty());
}

TEST_F(TempDirectoryTest, TheProgramsTempFolderIsTakenAndStored) {
  // The stored folder does not exist, so the program folder's "temp" subfolder is tried next.
  Settings().Write(settings::kTempPath, scratch.Path("gone"));
  std::filesystem::create_directories(scratch.Path("temp"));
  // The result ends in a backslash, and that form is what gets stored.
  std::string expected = scratch.Directory() + "temp\\";
  EXPECT_EQ(CheckTempDirectory(scratch.Directory()), expected);
  EXPECT_EQ(Settings().Get(settings::kTempPath), expected);
  EXPECT_TRUE(prompt.Questions().empty());
}

TEST_F(TempDirectoryTest, OtherwiseTheUserPicksOneOrIsWarned) {
  // Neither the stored folder nor a "temp" subfolder exists, so the user is asked to pick one.
  prompt.QueueChoice(scratch.Path("picked"));
  // A backslash is appended to the picked folder.
  EXPECT_EQ(CheckTempDirectory(scratch.Directory()), scratch.Path("picked") + "\\");
  ASSERT_EQ(prompt.Questions().size(), 1u);
  EXPECT_EQ(prompt.Questions()[0].text,
            "Please specify a directory in which Cache Ferret can place temporary files");
  EXPECT_EQ(Settings().Get(settings::kTempPath), scratch.Path("picked") + "\\");

  prompt.Clear();
  // With no folder stored and no answer queued, no folder is chosen.
  Settings().Write(settings::kTempPath, "");
  EXPECT_EQ(CheckTempDirectory(scratch.Directory()), "");
  // Without a folder, the user is warned instead and "" is returned.
  EXPECT_EQ(prompt.MessageTexts(),
            std::vector<std::string>{"Certain functions may not be available as you have not "
                                     "specified a temporary directory"});
  EXPECT_EQ(Settings().Get(settings::kTempPath), "");
}

}  // namespace
