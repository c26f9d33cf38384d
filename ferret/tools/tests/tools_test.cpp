// Search, export and the document commands on a generated cache.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>

#include "dump/tests/generated_cache.h"
#include "entries/content_type.h"
#include "entries/index_file.h"
#include "entries/tests/document_fixtures.h"
#include "framework/command_ids.h"
#include "framework/file_system.h"
#include "framework/scripted_prompt.h"
#include "framework/string_routines.h"
#include "tools/document_commands.h"
#include "tools/export_entries.h"
#include "tools/search_run.h"
#include "tools/warc_writer.h"

namespace {

// Fixture: a generated cache with a recording view and host, a scripted prompt installed for the
// test's length, and document commands over a temporary dump directory. Members are built in
// declaration order, so `previous` is taken only after `commands` exists, and the destructor body
// reinstates it before `commands` is destroyed.
class ToolsTest : public testing::Test {
 protected:
  ToolsTest() {
    cache.document.AddView(&view);
    cache.document.SetHost(&host);
  }
  ~ToolsTest() override { SetIndexCommandHandler(previous); }

  // Returns the URLs of the entries carried by every recorded view update with the given hint, in
  // the order the updates arrived.
  std::vector<std::string> Selected(int hint) {
    std::vector<std::string> urls;
    for (const RecordingListView::Update& update : view.updates)
      if (update.hint == hint) urls.push_back(static_cast<CCacheEntry*>(update.object)->m_pszUrl);
    return urls;
  }

  ScratchProgramState state;
  CScriptedPrompt prompt;
  CScopedPrompt installed{prompt};
  RecordingListView view;
  RecordingHost host;
  GeneratedCache cache{40, 31, 0};
  ScratchDirectory temp;
  TestDumpDocuments docs{&host, temp.Directory()};
  CDocumentCommands commands{docs};
  CIndexCommandHandler* previous = SetIndexCommandHandler(&commands);
};

TEST_F(ToolsTest, SearchSelectsTheMatchingPagesStepByStep) {
  // The search uses any word, case-blind and whole word, so "Topic5" still finds topic5 pages.
  prompt.QueueSearch(SearchRequest{"topic3 Topic5", false, false, true});
  cache.document.OnCommand(cmd::kSearch);
  ASSERT_EQ(prompt.Questions().size(), 1u);
  EXPECT_EQ(prompt.Questions()[0].kind, CScriptedPrompt::Kind::kSearch);
  EXPECT_EQ(cache.document.GetState(), CIndexDoc::kSearching);
  // Deselect-all comes from the command before the operation starts; open-progress comes from
  // Begin.
  EXPECT_EQ(view.Hints().front(), notify::kDeselectAll);
  EXPECT_EQ(view.Hints()[1], notify::kOpenSearchProgress);
  const int steps = RunUntilIdle(cache.document);
  EXPECT_EQ(steps, static_cast<int>(cache.document.GetEntryCount()));
  // Pages i with i % 7 == 3 or 5 mention topic3 or topic5.
  std::vector<std::string> expected;
  for (int i = 0; i < 40; ++i)
    if (i % 7 == 3 || i % 7 == 5) expected.push_back(GeneratedCache::PageUrl(i));
  EXPECT_EQ(Selected(notify::kSelectItem), expected);
  // Only the first match in entry order is shown, and that show is the last hint sent.
  EXPECT_EQ(Selected(notify::kSelectAndShowItem), std::vector<std::string>{expected.front()});
  EXPECT_EQ(view.Hints().back(), notify::kSelectAndShowItem);
  // The words are stored exactly as typed, neither split nor lower-cased.
  EXPECT_EQ(Settings().Get(settings::kSearchWordList), "topic3 Topic5");
  EXPECT_TRUE(Settings().Get(settings::kSearchWholeWord));
  EXPECT_FALSE(Settings().Get(settings::kSearchAnd));

  // The next search starts from the stored settings; nothing found is said so.
  prompt.Clear();
  prompt.QueueSearch(SearchRequest{"topic3 topic5", true, false, true});
  cache.document.OnCommand(cmd::kSearch);
  // The dialog opens with the stored "topic3 Topic5", not the words queued for this answer.
  EXPECT_EQ(prompt.Questions()[0].search.words, "topic3 Topic5");
  EXPECT_TRUE(prompt.Questions()[0].search.wholeWord);
  // With all words required no page holds both, so the search ends with the no-match message.
  RunUntilIdle(cache.document);
  EXPECT_EQ(
      prompt.MessageTexts(),
      std::vector<std::string>{"Sorry, there are no documents that match the specified words"});
}

TEST_F(ToolsTest, SearchWithoutWordsOrCancelledDoesNothing) {
  // No search is queued, so the scripted prompt answers as if cancelled: no state change and not
  // even a deselect.
  cache.document.OnCommand(cmd::kSearch);  // cancelled
  EXPECT_EQ(cache.document.GetState(), CIndexDoc::kIdle);
  EXPECT_TRUE(view.updates.empty());
  // The text is only separator bytes: it is stored because it is non-empty and the list is
  // deselected, but no words remain, so no operation starts.
  prompt.QueueSearch(SearchRequest{"\xE9 \xE8", false, false, false});  // separators only
  cache.document.OnCommand(cmd::kSearch);
  EXPECT_EQ(cache.document.GetState(), CIndexDoc::kIdle);
  EXPECT_EQ(view.Hints(), std::vector<int>{notify::kDeselectAll});
  EXPECT_EQ(Settings().Get(settings::kSearchWordList), "\xE9 \xE8");

  prompt.QueueSearch(SearchRequest{"page", false, false, false});
  cache.document.OnCommand(cmd::kSearch);
  // Five steps in, the progress Cancel command ends the search and returns the document to idle.
  for (int i = 0; i < 5; ++i) cache.document.IdleStep();
  cache.document.OnCommand(cmd::kProgressCancel);
  EXPECT_EQ(cache.document.GetState(), CIndexDoc::kIdle);
}

TEST_F(ToolsTest, ExportWritesOneLinePerEntryQuotingOnlyTheFieldsThatNeedIt) {
  // The expected date and time come from strftime's %x and %X for time 0 in local time, so the
  // lines match whatever locale and time zone the test runs in.
  std::time_t zero = 0;
  char date[64];
  char time[64];
  std::strftime(date, sizeof date, "%x", std::localtime(&zero));
  std::strftime(time, sizeof time, "%X", std::localtime(&zero));
  const std::string epoch = std::string(date) + "," + time;
  // Every line shares this middle part: the local file's name, two epoch date,time pairs and the
  // size 123.
  const std::string middle = ",A$B.HTM," + epoch + "," + epoch + ",123,";
  // The URL is wrapped in double quotes only when it holds a comma or a double quote. The title is
  // always in single quotes, and that is wrapped in double quotes under the same condition. Inner
  // double quotes are doubled, and each line ends with CR LF.
  const struct {
    const char* url;
    const char* title;
    std::string line;
  } cases[] = {
      {"http://h.com/a.htm", "Plain", "http://h.com/a.htm" + middle + "'Plain'\r\n"},
      {"http://c.example/a,b.html?x=1,2", "Plain",
       "\"http://c.example/a,b.html?x=1,2\"" + middle + "'Plain'\r\n"},
      {"http://h.com/a.htm", "Commas, kept",
       "http://h.com/a.htm" + middle + "\"'Commas, kept'\"\r\n"},
      {"http://h.com/q\"x\".htm", "Say \"hi\"",
       "\"http://h.com/q\"\"x\"\".htm\"" + middle + "\"'Say \"\"hi\"\"'\"\r\n"},
  };
  for (const auto& c : cases) {
    CCacheEntry entry(c.url, "4", "C:\\DUMP\\A$B.HTM", 0, 0, 123);
    entry.m_tAccessed = 0;
    entry.m_pszTitle = c.title;
    EXPECT_EQ(ExportLine(entry), c.line) << c.url << " " << c.title;
  }

  const std::string path = temp.Path("out") + ScratchDirectory::Separator() + "EXPORT.TXT";
  prompt.QueueChoice(path);
  // The "out" folder does not exist yet; answering Yes lets the export create it.
  prompt.QueueAnswer(PromptAnswer::kYes);  // create the folder
  cache.document.OnCommand(cmd::kExport);
  ASSERT_EQ(prompt.Questions()[0].kind, CScriptedPrompt::Kind::kSaveFile);
  EXPECT_EQ(prompt.Questions()[0].file.title, "Export entries to file");
  EXPECT_TRUE(prompt.Questions()[0].file.overwritePrompt);
  std::string expected;
  // The file is every entry's ExportLine, concatenated in the document's entry order.
  for (const CCacheEntry* each : cache.document.Entries()) expected += ExportLine(*each);
  EXPECT_EQ(ScratchDirectory::Read(path), expected);
  EXPECT_EQ(Settings().Get(settings::kExportPath), DirectoryOfPath(path));

  // Called directly with a folder that does not exist, WriteExportFile fails and journals the
  // error with the full path.
  EXPECT_FALSE(
      WriteExportFile(cache.document, temp.Path("no") + ScratchDirectory::Separator() + "X.TXT"));
  EXPECT_TRUE(state.JournalHas(" ERROR: Unable to create export file " + temp.Path("no") +
                               ScratchDirectory::Separator() + "X.TXT"));
}

TEST_F(ToolsTest, SummaryPagesOfACacheGoIntoTheTemporaryDump) {
  std::vector<CCacheEntry*> shown;
  commands.SetPageDisplay(
      [&](CIndexDoc&, const std::vector<CCacheEntry*>& pages) { shown = pages; });
  // Sizes are unknown at first, so the command starts by sizing images, with its own status text.
  cache.document.OnCommand(cmd::kGifSummaries);
  EXPECT_EQ(cache.document.GetState(), CIndexDoc::kSizingImages);
  EXPECT_EQ(host.statusTexts.front(), "Calculating image sizes");
  RunUntilIdle(cache.document);
  EXPECT_TRUE(cache.document.m_bGifSizesKnown);
  ASSERT_EQ(shown.size(), 2u);  // 31 GIFs
  EXPECT_EQ(shown[0]->m_pszUrl, "!!!This.Pc.GIFs.001!!!");
  EXPECT_EQ(shown[1]->m_pszUrl, "!!!This.Pc.GIFs.002!!!");
  // The pages go into the temporary dump as G.HTM and then G0000000.HTM. Their accessed times sit
  // at the top of the 32-bit range: 4294967295, then one less.
  EXPECT_EQ(shown[0]->m_pszLocalFile, temp.Path("G.HTM"));
  EXPECT_EQ(shown[1]->m_pszLocalFile, temp.Path("G0000000.HTM"));
  EXPECT_EQ(shown[0]->m_tAccessed, 4294967295u);
  EXPECT_EQ(shown[1]->m_tAccessed, 4294967294u);
  EXPECT_EQ(shown[0]->m_pszTitle, "Index to GIFs (1) in this dump");
  const std::string first = ScratchDirectory::Read(shown[0]->m_pszLocalFile);
  const std::string second = ScratchDirectory::Read(shown[1]->m_pszLocalFile);
  EXPECT_NE(first.find("List of GIF images in cache"), std::string::npos);
  // The pages link to each other: only the first has a Next link, and only the second has a
  // Previous link.
  EXPECT_NE(first.find("<A HREF=\"G0000000.HTM\">Next page of images</A>"), std::string::npos);
  EXPECT_EQ(first.find("Previous page of images"), std::string::npos);
  EXPECT_NE(second.find("<A HREF=\"G.HTM\">Previous page of images</A> "), std::string::npos);
  EXPECT_EQ(second.find("Next page of images"), std::string::npos);
  const CCacheEntry* icon0 = cache.document.FindEntry(GeneratedCache::GifUrl(0), 0);
  // Entries are sized while the summary runs, and each image is referenced by the file URL of its
  // local file.
  EXPECT_EQ(icon0->m_nWidth, 20);  // sized on the way
  EXPECT_NE(first.find("SRC=\"" + FileUrlOfPath(icon0->m_pszLocalFile) + "\""), std::string::npos);
  EXPECT_EQ(
      std::count(host.statusTexts.begin(), host.statusTexts.end(), "Creating GIF summary pages"),
      1);

  // A second summary replaces the first; sizes are known now.
  cache.document.OnCommand(cmd::kGifSummaries);
  // With sizes known, a second run skips sizing, goes straight to writing and reuses the same file
  // names.
  EXPECT_EQ(cache.document.GetState(), CIndexDoc::kWritingImagePages);
  RunUntilIdle(cache.document);
  EXPECT_EQ(shown[1]->m_pszLocalFile, temp.Path("G0000000.HTM"));

  // A cache with no JPEGs gets a message instead of pages.
  cache.document.OnCommand(cmd::kJpegSummaries);
  RunUntilIdle(cache.document);
  EXPECT_EQ(prompt.MessageTexts(),
            std::vector<std::string>{"There are no images of this type in the cache"});
}

TEST_F(ToolsTest, EnlargedViewsOfSelectedImages) {
  std::vector<CCacheEntry*> shown;
  commands.SetPageDisplay(
      [&](CIndexDoc&, const std::vector<CCacheEntry*>& pages) { shown = pages; });
  CCacheEntry* gif = cache.document.FindEntry(GeneratedCache::GifUrl(4), 0);
  // With one GIF and one page selected, only the image gets an enlarged view.
  view.selected = {gif, cache.document.FindEntry(GeneratedCache::PageUrl(0), 0)};
  cache.document.OnCommand(cmd::kViewImagesDouble);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->m_pszUrl, GeneratedCache::GifUrl(4) + "X125.htm");
  EXPECT_EQ(shown[0]->m_pszTitle, "X125 view of " + GeneratedCache::GifUrl(4));
  EXPECT_EQ(shown[0]->m_pszLocalFile, temp.Path("IMGX.HTM"));
  // 125% of 24x14 gives 30 wide and 17.5 high, written as 17 with the fraction dropped.
  EXPECT_EQ(ScratchDirectory::Read(shown[0]->m_pszLocalFile),
            "<IMG SRC=\"" + FileUrlOfPath(gif->m_pszLocalFile) +
                "\" WIDTH=30 HEIGHT=17>");  // 24x14 at 125%
}

TEST_F(ToolsTest, AnEnlargedViewThatCannotBeWrittenIsNeitherEnteredNorShown) {
  bool displayed = false;
  commands.SetPageDisplay([&](CIndexDoc&, const std::vector<CCacheEntry*>&) { displayed = true; });
  view.selected = {cache.document.FindEntry(GeneratedCache::GifUrl(4), 0)};
  // With the temporary folder gone the page cannot be written, so nothing is displayed and no
  // entry is added to the temporary dump.
  std::filesystem::remove_all(temp.Directory());  // the temporary folder went away
  cache.document.OnCommand(cmd::kViewImagesDouble);
  EXPECT_FALSE(displayed);
  EXPECT_EQ(docs.TemporaryDump()->FindEntry(GeneratedCache::GifUrl(4) + "X125.htm", 0), nullptr);
}

TEST_F(ToolsTest, CommandsAreEnabledByStateAndSelection) {
  CCmdUI dumpSelected(cmd::kDumpSelected);
  // OnUpdateCommand returning true means the document handled the query; the command stays
  // disabled while nothing is selected.
  EXPECT_TRUE(cache.document.OnUpdateCommand(cmd::kDumpSelected, dumpSelected));
  EXPECT_FALSE(dumpSelected.m_bEnabled);
  view.selected = {cache.document.FindEntry(GeneratedCache::PageUrl(0), 0)};
  cache.document.OnUpdateCommand(cmd::kDumpSelected, dumpSelected);
  EXPECT_TRUE(dumpSelected.m_bEnabled);
  CCmdUI summaries(cmd::kGifSummaries);
  cache.document.OnUpdateCommand(cmd::kGifSummaries, summaries);
  EXPECT_TRUE(summaries.m_bEnabled);
  CDumpDoc dump;
  dump.OnUpdateCommand(cmd::kGifSummaries, summaries);
  EXPECT_FALSE(summaries.m_bEnabled);  // summaries are a cache's command
  prompt.QueueSearch(SearchRequest{"page", false, false, false});
  cache.document.OnCommand(cmd::kSearch);
  CCmdUI dumpAll(cmd::kDumpAll);
  cache.document.OnUpdateCommand(cmd::kDumpAll, dumpAll);
  EXPECT_FALSE(dumpAll.m_bEnabled);  // not while searching
}

// The command asks for the file, writes one entry per step with the progress dialog, and
// leaves no file when it is cancelled.
TEST_F(ToolsTest, ExportWebArchiveRunsAsLongWorkAndCancelLeavesNoFile) {
  // A name ending in .warc gives an uncompressed archive, which lets the records be counted by
  // their version lines.
  const std::string path = temp.Path("CACHE.WARC");
  prompt.QueueChoice(path);
  cache.document.OnCommand(cmd::kExportWebArchive);
  ASSERT_EQ(prompt.Questions()[0].kind, CScriptedPrompt::Kind::kSaveFile);
  EXPECT_EQ(prompt.Questions()[0].file.title, "Export web archive");
  EXPECT_EQ(prompt.Questions()[0].file.defaultExtension, "warc.gz");
  EXPECT_EQ(cache.document.GetState(), CIndexDoc::kWritingWebArchive);
  EXPECT_EQ(view.Hints().back(), notify::kOpenArchiveProgress);
  RunUntilIdle(cache.document);
  EXPECT_EQ(cache.document.GetState(), CIndexDoc::kIdle);
  const std::string archive = ScratchDirectory::Read(path);
  // Not compressed: the name says ".warc". A warcinfo record and one record per entry.
  EXPECT_EQ(archive.rfind("WARC/1.1\r\nWARC-Type: warcinfo\r\n", 0), 0u);
  std::size_t records = 0;
  // Each "WARC/1.1" CR LF line begins a record: the warcinfo record plus one per entry.
  for (std::size_t at = archive.find("WARC/1.1\r\n"); at != std::string::npos;
       at = archive.find("WARC/1.1\r\n", at + 1))
    ++records;
  EXPECT_EQ(records, 1 + cache.document.GetEntryCount());
  const std::vector<std::string> journal = state.JournalLines();
  EXPECT_NE(std::find_if(journal.begin(), journal.end(),
                         [&](const std::string& line) {
                           // The journal reports the count written, which is 71 for this generated
                           // cache.
                           return line.find("Web archive " + path + ": 71 entries written") !=
                                  std::string::npos;
                         }),
            journal.end());

  const std::string cancelled = temp.Path("CANCELLED.warc.gz");
  prompt.QueueChoice(cancelled);
  cache.document.OnCommand(cmd::kExportWebArchive);
  // Two idle steps leave the export part-written before it is cancelled.
  cache.document.IdleStep();
  cache.document.IdleStep();
  cache.document.CancelOperation();
  EXPECT_EQ(cache.document.GetState(), CIndexDoc::kIdle);
  EXPECT_FALSE(std::filesystem::exists(cancelled));
  // No temporary or partial file named after the cancelled export remains anywhere under the
  // scratch root.
  for (const auto& file : std::filesystem::directory_iterator(temp.Root()))
    EXPECT_EQ(file.path().string().find("CANCELLED"), std::string::npos) << file.path();
}

}  // namespace
