/*
 * Drives whole loading runs of a cache document through ScriptedReaderDoc and checks what the
 * views, the host, the journal and the debugger output see. Each test attaches the recording view
 * and host, calls OnOpenDocument to begin loading, then RunIdle to step the document until it
 * stops. The scratch program state supplies the cache directory and reads the journal back. The
 * tests cover view hints, progress counts, the directory listing, remembered entries and the saved
 * cache index kept in the temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "entries/cache_doc.h"
#include "entries/content_type.h"
#include "entries/tests/document_fixtures.h"
#include "entries/tests/scripted_reader.h"
#include "framework/command_ids.h"
#include "framework/file_system.h"

namespace {

class LoadingTest : public testing::Test {
 protected:
  // Both must be attached before OnOpenDocument, since opening already sends hints 1 and 3 to the
  // view.
  void Attach(CCacheDoc& document) {
    document.AddView(&view);
    document.SetHost(&host);
  }
  // The directory ends in a separator, because the tests join file names straight onto it.
  std::string Dir() const { return state.scratch.Directory(); }

  ScratchProgramState state;
  RecordingListView view;
  RecordingHost host;
};

TEST_F(LoadingTest, ARunNotifiesTheViewsInOrderAndCountsProgress) {
  state.scratch.Write("M0000001.HTM", "<title>First page</title>");
  state.scratch.Write("M0000002.GIF", std::string(100, 'g'));
  // The first record names its file by a full path from elsewhere and has a fragment in its URL.
  // Only the file name is kept, joined to the cache directory, and the entry is later found by the
  // URL without the fragment.
  ScriptedReaderDoc document({
      {"http://host/a.htm#frag", "text/html", "C:\\NETSCAPE\\CACHE\\M0000001.HTM", 5, 6, 25},
      {"http://host/b.gif", "image/gif", "M0000002.GIF", 7, 8, 0},
  });
  Attach(document);
  ASSERT_TRUE(document.OnOpenDocument(Dir() + "fat.db"));
  EXPECT_EQ(document.GetState(), CIndexDoc::kLoading);
  EXPECT_EQ(document.GetCacheDirectory(), Dir());
  EXPECT_EQ(view.Hints(), (std::vector<int>{1, 3}));
  EXPECT_EQ(view.updates[1].progress.m_strStatus, "Checking directory");

  EXPECT_EQ(document.RunIdle(), 2);  // two records and the end, two steps per pass
  // Three load steps: one per record, and one that finds no record left and ends loading.
  EXPECT_EQ(document.loadSteps, 3);
  EXPECT_EQ(document.GetState(), CIndexDoc::kIdle);
  // Each record's SendProgress adds a 3; the end adds 4 and then 0.
  EXPECT_EQ(view.Hints(), (std::vector<int>{1, 3, 3, 3, 4, 0}));
  const CProgressInfo& final = view.updates[4].progress;
  EXPECT_EQ(final.m_nFileCount, 2u);
  // 125 is the first record's 25 plus the 100 bytes of the GIF file: the record with size 0 takes
  // its size from the file.
  EXPECT_EQ(final.m_nTotalSize, 125u);
  EXPECT_EQ(final.m_nDone, 2u);
  EXPECT_EQ(final.m_nExpected, 2u);
  // The status keeps the URL of the last record added.
  EXPECT_EQ(final.m_strStatus, "http://host/b.gif");
  // The listing made by BeginLoading(path) is gone once loading has ended.
  EXPECT_EQ(document.GetDirList(), nullptr);

  CCacheEntry* page = document.FindEntry("http://host/a.htm", 0);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->m_pszLocalFile,
            Dir() + "M0000001.HTM");  // the cache directory and the given name
  EXPECT_EQ(page->m_pszTitle, "First page");
  EXPECT_EQ(document.FindEntry("http://host/b.gif", 0)->m_pszTitle, "");
  EXPECT_EQ(document.GetPageCount(), 1u);
  EXPECT_EQ(document.GetImageCount(), 1u);

  std::vector<std::string> lines = state.JournalLines();
  ASSERT_EQ(lines.size(), 4u);
  // Only the prefixes are compared, because the start time and the duration vary.
  EXPECT_EQ(lines[0].rfind(" INFO: Started loading at ", 0), 0u);
  EXPECT_EQ(lines[1], " INFO: Cache record for http://host/a.htm");
  EXPECT_EQ(lines[2], " INFO: Cache record for http://host/b.gif");
  EXPECT_EQ(lines[3].rfind(" INFO: Loading took ", 0), 0u);
}

TEST_F(LoadingTest, TheDirectoryListingFindsEachFileOnceWithoutRegardToCase) {
  state.scratch.Write("CACHE1.HTM", "<title>x</title>");
  ScriptedReaderDoc document({
      {"http://host/1", "text/html", "cache1.htm", 1, 1, 1},
      {"http://host/2", "text/html", "CACHE1.HTM", 1, 1, 1},
      {"http://host/3", "text/html", "CACHE9.HTM", 1, 1, 1},
  });
  Attach(document);
  document.OnOpenDocument(Dir() + "fat.db");
  document.RunIdle();
  // Only host/1 is kept. Its lower-case name matches the listed CACHE1.HTM, which is then used up,
  // so host/2 finds its file missing; CACHE9.HTM was never there.
  EXPECT_EQ(document.GetEntryCount(), 1u);
  EXPECT_TRUE(state.JournalHas(" INFO: Cache file missing for http://host/2"));
  EXPECT_TRUE(state.JournalHas(" INFO: Cache file missing for http://host/3"));
}

TEST_F(LoadingTest, WithoutADirectoryListingEachPathIsTested) {
  std::string present = state.scratch.Write("PRESENT.TXT", "text");
  ScriptedReaderDoc document({{"http://host/p", "text/plain", present, 1, 1, 0},
                              {"http://host/m", "text/plain", Dir() + "MISSING.TXT", 1, 1, 1}},
                             /*listDirectory=*/false);
  Attach(document);
  // With listDirectory false, BeginLoading is called without a path, so no listing exists and each
  // record's file is checked on its own.
  document.OnOpenDocument(Dir() + "index.dat");
  EXPECT_EQ(document.GetDirList(), nullptr);
  document.RunIdle();
  ASSERT_EQ(document.GetEntryCount(), 1u);
  EXPECT_EQ(document.FindEntry("http://host/p", 0)->m_nSize, 4u);  // filled from the file
  // Without a listing, the journal says unaccessible instead of missing.
  EXPECT_TRUE(state.JournalHas(" INFO: Cache file unaccessible for http://host/m"));
}

TEST_F(LoadingTest, RememberedEntriesGiveTitleAndSizeWhenTheDateIsUnchanged) {
  state.scratch.Write("SAME.HTM", "<title>Read from the file</title>");
  state.scratch.Write("NEWER.HTM", "<title>Newer page</title>");
  state.scratch.Write("PIC.GIF", "GIF89a");
  state.scratch.Write("BLANK.HTM", "<title>Not read</title>");
  ScriptedReaderDoc document({
      {"http://host/same", "text/html", "SAME.HTM", 100, 1, 1},
      {"http://host/newer", "text/html", "NEWER.HTM", 300, 1, 1},
      {"http://host/pic.gif", "image/gif", "PIC.GIF", 50, 1, 1},
      {"http://host/blank", "text/html", "BLANK.HTM", 9, 1, 1},
  });
  Attach(document);
  // Each remembered entry keeps its modified date as text, along with a title and a width and
  // height that loading may reuse.
  auto remember = [&](const char* url, std::uint32_t modified, const char* title, int width) {
    auto entry =
        std::make_unique<CCacheEntry>(url, 4, Dir() + "X", std::to_string(modified), "1", "1");
    entry->m_pszTitle = title;
    entry->m_nWidth = static_cast<std::int16_t>(width);
    entry->m_nHeight = static_cast<std::int16_t>(width / 2);
    document.RememberEntry(std::move(entry));
  };
  remember("http://host/same", 100, "Remembered title", -1);
  remember("http://host/newer", 200, "Old title", -1);
  remember("http://host/pic.gif", 50, "", 64);
  remember("http://host/blank", 9, "", -1);
  document.OnOpenDocument(Dir() + "fat.db");
  document.RunIdle();
  // Both dates are 100, so the remembered title wins over the file's.
  EXPECT_EQ(document.FindEntry("http://host/same", 0)->m_pszTitle, "Remembered title");
  // The record's date, 300, differs from the remembered 200, so the title is read afresh from the
  // file.
  EXPECT_EQ(document.FindEntry("http://host/newer", 0)->m_pszTitle, "Newer page");
  CCacheEntry* picture = document.FindEntry("http://host/pic.gif", 0);
  // The image takes its width and height, 64 and 32, from the remembered entry.
  EXPECT_EQ(picture->m_nWidth, 64);
  EXPECT_EQ(picture->m_nHeight, 32);
  // The dates match but the remembered title is empty, and the entry ends up with No title instead
  // of the file's title.
  EXPECT_EQ(document.FindEntry("http://host/blank", 0)->m_pszTitle, "No title");
  EXPECT_EQ(document.GetRememberedCount(), 0u);  // released when loading ended
}

TEST_F(LoadingTest, TheSavedCacheIndexCarriesTitlesFromOneVisitToTheNext) {
  ScratchDirectory temp;
  // The saved index is placed in the temporary folder from the settings and named after the given
  // name with .cah added.
  Settings().Write(settings::kTempPath, temp.Directory());
  EXPECT_EQ(SavedCacheIndexPath("Netscap2"), temp.Path("Netscap2.cah"));
  const std::vector<ScriptedReaderDoc::Record> records = {
      {"http://host/page", "text/html", "PAGE.HTM", 100, 1, 1}};
  state.scratch.Write("PAGE.HTM", "<title>Worked out once</title>");

  // The first visit finds no saved index (journal only) and writes one when it closes.
  {
    ScriptedReaderDoc first(records);
    first.OnOpenDocument(Dir() + "fat.db");
    first.OpenSavedCacheIndex("Netscap2");
    EXPECT_EQ(first.GetSavedIndexPath(), temp.Path("Netscap2.cah"));
    EXPECT_TRUE(
        state.JournalHas(" ERROR: Unable to open cache cache " + temp.Path("Netscap2.cah")));
    first.RunIdle();
    // Closing the document writes the saved index, which begins with its format line.
    first.OnCloseDocument();
  }
  EXPECT_TRUE(ScratchDirectory::Read(temp.Path("Netscap2.cah"))
                  .starts_with("Cache-Ferret-save-cache-index-format-1\r\n"));

  // The next visit remembers the page in the cache directory and keeps its title.
  state.scratch.Write("PAGE.HTM", "<title>Not read again</title>");
  ScriptedReaderDoc second(records);
  second.OnOpenDocument(Dir() + "fat.db");
  second.OpenSavedCacheIndex("Netscap2");
  ASSERT_EQ(second.GetRememberedCount(), 1u);
  // The remembered entry's local file is rebuilt in the current cache directory from the saved
  // name.
  EXPECT_EQ(second.FindRememberedEntry("http://host/page")->m_pszLocalFile, Dir() + "PAGE.HTM");
  second.RunIdle();
  EXPECT_EQ(second.FindEntry("http://host/page", 0)->m_pszTitle, "Worked out once");

  // A foreign file is journalled; bad lines are journalled and skipped.
  temp.Write("other.cah", "Cache-Ferret-dump-index-format-3\r\n");
  ScriptedReaderDoc foreign({});
  foreign.OpenSavedCacheIndex("other");
  EXPECT_TRUE(
      state.JournalHas(" ERROR: " + temp.Path("other.cah") + " is not a recognised CF cache"));
  EXPECT_EQ(foreign.GetRememberedCount(), 0u);
  // Three lines follow the header: one with only three fields, one complete line and one of 3000
  // bytes. Only the complete line is remembered.
  temp.Write("bad.cah", std::string("Cache-Ferret-save-cache-index-format-1\r\n0\t4\tX.HTM\r\n") +
                            "0\t4\tY.HTM\thttp://y/\t1\t2\t3\t-1\t-1\tY\r\n" +
                            std::string(3000, 'z') + "\r\n");
  ScriptedReaderDoc bad({});
  // SetPathName gives the document the path that the error message names, without opening it.
  bad.SetPathName(Dir() + "fat.db", false);
  bad.OpenSavedCacheIndex("bad");
  EXPECT_EQ(bad.GetRememberedCount(), 1u);
  EXPECT_TRUE(state.JournalHas(" ERROR: Bad entry in dump file " + Dir() + "fat.db"));
}

TEST_F(LoadingTest, WithoutATemporaryDirectoryNoSavedIndexIsReadOrWritten) {
  // The program runs in a folder of its own; nothing may land there.
  ScratchDirectory working;
  const std::filesystem::path previous = std::filesystem::current_path();
  // The working directory becomes an empty scratch folder, so any file written under a bare name
  // would show up there.
  std::filesystem::current_path(working.Root());
  Settings().Write(settings::kTempPath, "");
  // An empty temporary path yields no saved index path at all.
  EXPECT_EQ(SavedCacheIndexPath("Netscap2"), "");
  state.scratch.Write("PAGE.HTM", "<title>Read from the page</title>");
  ScriptedReaderDoc document({{"http://host/page", "text/html", "PAGE.HTM", 100, 1, 1}});
  document.OnOpenDocument(Dir() + "fat.db");
  document.OpenSavedCacheIndex("Netscap2");
  EXPECT_EQ(document.GetSavedIndexPath(), "");
  EXPECT_FALSE(state.JournalHas(" ERROR: Unable to open cache cache Netscap2.cah"));
  document.RunIdle();
  document.OnCloseDocument();
  // The previous working directory is put back before the listings are checked.
  std::filesystem::current_path(previous);
  EXPECT_TRUE(ListFilesInDirectory(working.Directory()).empty());
  for (const std::string& name : ListFilesInDirectory(Dir()))
    EXPECT_FALSE(name.ends_with(".cah")) << name;
}

TEST_F(LoadingTest, DuringADemonstrationTheEndClosesTheProgressAndMovesOn) {
  host.demonstration = true;
  ScriptedReaderDoc document({});
  Attach(document);
  document.OnOpenDocument(Dir() + "fat.db");
  document.RunIdle();
  // A demonstration adds a 5 after the usual end hints, and the host moves on exactly once.
  EXPECT_EQ(view.Hints(), (std::vector<int>{1, 3, 4, 0, 5}));
  EXPECT_EQ(host.demonstrationMoves, 1);
}

TEST_F(LoadingTest, CancelWhileLoadingClosesTheDocumentAndEndsADemonstration) {
  host.demonstration = true;
  state.scratch.Write("A.HTM", "x");
  ScriptedReaderDoc document({{"http://host/a", "text/html", "A.HTM", 1, 1, 1}});
  Attach(document);
  document.OnOpenDocument(Dir() + "fat.db");
  EXPECT_TRUE(document.OnCommand(cmd::kProgressCancel));
  EXPECT_EQ(view.Hints().back(), notify::kCloseProgress);
  EXPECT_EQ(host.closed, 1);
  // Cancelling also ends the host's demonstration mode.
  EXPECT_FALSE(host.demonstration);
}

// Collects every text sent to the debugger sink.
class RecordingDebugger : public CDebugOutput {
 public:
  void Send(const char* text) override { sent.emplace_back(text); }
  std::vector<std::string> sent;
};

TEST_F(LoadingTest, TheLoadingTimeGoesToTheDebuggerOutput) {
  RecordingDebugger debugger;
  // The sink is set on the shared journal, so it is unset again before the test ends.
  Journal().SetDebugSink(&debugger);
  ScriptedReaderDoc document({});
  document.OnOpenDocument(Dir() + "fat.db");
  document.RunIdle();
  Journal().SetDebugSink(nullptr);
  ASSERT_EQ(debugger.sent.size(), 1u);
  EXPECT_EQ(debugger.sent[0].rfind("Loading took ", 0), 0u);
  // Only the fixed start and end of the message are compared, since the number between them
  // varies.
  EXPECT_EQ(debugger.sent[0].substr(debugger.sent[0].size() - 9), " seconds\n");
}

}  // namespace
