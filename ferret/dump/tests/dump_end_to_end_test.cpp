// Dumps end to end on a generated cache: dumped, opened again, moved, relinked, appended to,
// cancelled half-way, site-dumped; and the dump command's questions through the prompt.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <set>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "dump/dump_command.h"
#include "dump/dump_doc.h"
#include "dump/dump_run.h"
#include "dump/generated_pages.h"
#include "dump/temp_doc.h"
#include "dump/tests/generated_cache.h"
#include "entries/content_type.h"
#include "entries/index_file.h"
#include "entries/tests/document_fixtures.h"
#include "entries/tests/file_size_limit.h"
#include "framework/command_ids.h"
#include "framework/file_system.h"
#include "framework/scripted_prompt.h"
#include "framework/string_routines.h"
#include "html/html_stream.h"

namespace {

// A set, so that two listings compare equal whatever order the directory yields.
std::set<std::string> FilesIn(const std::string& directory) {
  std::vector<std::string> names = ListFilesInDirectory(directory);
  return {names.begin(), names.end()};
}

// Every link and image of the dump's pages that names a file of the dump (file form or the
// missing page) names one that exists in `directory`; returns how many such links there were.
int CheckLocalLinks(const CDumpDoc& dump, const std::string& directory) {
  // For each HTML entry the code opens its file and checks every tag's HREF and SRC. It skips full
  // URLs, the missing-image placeholder (the kMissingImageForm text) and links that are only a
  // fragment. The fragment is stripped off before the file test.
  int links = 0;
  for (const CCacheEntry* entry : dump.Entries()) {
    if (entry->m_nType != kTypeHtml) continue;
    CHtmlStream stream;
    EXPECT_TRUE(stream.Open(directory + entry->LocalBaseName())) << entry->m_pszUrl;
    for (;;) {
      // NextTag comes before the AtEnd test, so the tag read last is checked as well.
      stream.NextTag();
      for (const char* name : {"HREF=", "SRC="}) {
        std::optional<std::string> value = stream.GetAttribute(name);
        if (!value || value->find("://") != std::string::npos || *value == "missing{}") continue;
        const std::string file = value->substr(0, value->find('#'));
        if (file.empty()) continue;
        EXPECT_TRUE(PathIsFile(directory + file)) << *value << " in " << entry->m_pszUrl;
        ++links;
      }
      if (stream.AtEnd()) break;
    }
  }
  return links;
}

class DumpEndToEnd : public testing::Test {
 protected:
  // Built here so that tests can replace it with a fresh set of documents. The next dump is then
  // opened from its index file rather than taken from memory.
  DumpEndToEnd() { docs = std::make_unique<TestDumpDocuments>(&host); }

  // A null selection dumps every cache entry. RunUntilIdle drives the idle steps until the run
  // ends, and the newest dump document is the one just made.
  CDumpDoc& DumpAll(const std::string& name = "MYDUMP.IDX") {
    EXPECT_TRUE(DumpEntries(cache.document, nullptr, dumpDir.Path(name), *docs));
    RunUntilIdle(cache.document);
    return *docs->dumps.back();
  }
  std::size_t CountType(const CIndexDoc& document, int type) {
    return static_cast<std::size_t>(
        std::count_if(document.Entries().begin(), document.Entries().end(),
                      [type](const CCacheEntry* e) { return e->m_nType == type; }));
  }

  ScratchProgramState state;
  CScriptedPrompt prompt;
  CScopedPrompt installed{prompt};
  RecordingHost host;
  GeneratedCache cache;
  ScratchDirectory dumpDir;
  std::unique_ptr<TestDumpDocuments> docs;
};

// Matches on the start only, since these journal lines go on past the fixed text.
bool JournalHasLineStarting(ScratchProgramState& state, const std::string& start) {
  for (const std::string& line : state.JournalLines())
    if (line.starts_with(start)) return true;
  return false;
}

// One dump of the whole generated cache checks the progress hints and the counts it produces. It
// checks file names and links, then moves the dump and relinks it.
TEST_F(DumpEndToEnd, ANewDumpOpensAgainMovesAndLinksItsOwnFiles) {
  RecordingListView view;
  cache.document.AddView(&view);
  CDumpDoc& dump = DumpAll();
  EXPECT_TRUE(prompt.Questions().empty());
  // The progress dialog opens, counts every entry and ends complete.
  const std::vector<int> hints = view.Hints();
  ASSERT_GE(hints.size(), 3u);
  EXPECT_EQ(hints.front(), notify::kOpenDumpingProgress);
  EXPECT_EQ(hints.back(), notify::kProgressFinal);
  EXPECT_EQ(view.updates.back().progress.m_nDone, cache.document.GetEntryCount());
  // One progress step for each copied page, GIF and JPEG: 240 + 35 + 6 = 281.
  EXPECT_EQ(std::count(hints.begin(), hints.end(), notify::kProgress), 240 + 35 + 6);
  EXPECT_TRUE(JournalHasLineStarting(state, " INFO: Started dump at "));
  EXPECT_TRUE(JournalHasLineStarting(state, " INFO: Ended dump at "));
  EXPECT_EQ(cache.document.GetState(), CIndexDoc::kIdle);
  EXPECT_EQ(dump.GetPageCount(), 240u);
  EXPECT_EQ(CountType(dump, kTypeGif), 35u);
  EXPECT_EQ(CountType(dump, kTypeJpeg), 6u);
  EXPECT_EQ(CountType(dump, kTypeMissing), 1u);  // the link missing page; no frame was missing
  EXPECT_EQ(CountType(dump, kTypeGenerated),
            4u);  // the web page index, two GIF pages, one JPEG page
  EXPECT_FALSE(dump.IsModified());

  // Every file is in the dump directory, under an upper-case 8.3 name.
  for (const CCacheEntry* entry : dump.Entries()) {
    EXPECT_EQ(DirectoryOfPath(entry->m_pszLocalFile), dumpDir.Directory()) << entry->m_pszUrl;
    EXPECT_TRUE(PathIsFile(entry->m_pszLocalFile)) << entry->m_pszUrl;
    const std::string name = entry->LocalBaseName();
    EXPECT_EQ(name, UpperCased(name));
    // The dot must fall at index 8 or earlier. For example, MYDUMPG0.HTM has it at 8, and a name
    // with no dot fails because npos is larger.
    EXPECT_LE(name.find('.'), 8u) << name;
  }
  // The generated pages are named after the index base MYDUMP: the web page index, two GIF pages
  // (G, G0) and one JPEG page (J).
  EXPECT_TRUE(PathIsFile(dumpDir.Path("MYDUMP.HTM")));
  EXPECT_TRUE(PathIsFile(dumpDir.Path("MYDUMPG.HTM")));
  EXPECT_TRUE(PathIsFile(dumpDir.Path("MYDUMPG0.HTM")));
  EXPECT_TRUE(PathIsFile(dumpDir.Path("MYDUMPJ.HTM")));
  // More than 960 local links, an average above four per page.
  EXPECT_GT(CheckLocalLinks(dump, dumpDir.Directory()), 240 * 4);

  // A page's links: present pages by file name (with fragments), absent ones to the missing page.
  const CCacheEntry* page = dump.FindEntry(GeneratedCache::PageUrl(0), 0);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->m_pszTitle, "Page 0 & more");
  const std::string text = ScratchDirectory::Read(page->m_pszLocalFile);
  const CCacheEntry* next = dump.FindEntry(GeneratedCache::PageUrl(1), 0);
  // A present link keeps its fragment on the file name and records the web URL, fragment included,
  // in URLHREF.
  EXPECT_NE(text.find("<a href=\"" + next->LocalBaseName() + "#top\" URLHREF=\"" +
                      GeneratedCache::PageUrl(1) + "#top\">"),
            std::string::npos)
      << text;
  // An absent link points to the missing page, with the wanted URL in braces as the fragment.
  EXPECT_NE(text.find("href=\"MISSING.HTM#{http://www.example.com/dir0/never0.html}\""),
            std::string::npos)
      << text;
  // An absent image gets the placeholder source and keeps its web URL in URLSRC.
  EXPECT_NE(text.find("<img src=\"missing{}\" URLSRC=\"http://www.example.com/images/gone0.gif\">"),
            std::string::npos);

  // Moved elsewhere, the dump opens and its pages still find each other.
  ScratchDirectory moved;
  for (const std::string& name : FilesIn(dumpDir.Directory()))
    std::filesystem::copy_file(dumpDir.Path(name), moved.Path(name));
  CDumpDoc reopened;
  // The local files are resolved against the directory the index is opened from, so the copies are
  // found in the new place.
  ASSERT_TRUE(reopened.OnOpenDocument(moved.Path("MYDUMP.IDX")));
  reopened.SetPathName(moved.Path("MYDUMP.IDX"), false);
  EXPECT_EQ(reopened.GetEntryCount(), dump.GetEntryCount());
  for (const CCacheEntry* entry : reopened.Entries())
    EXPECT_TRUE(PathIsFile(entry->m_pszLocalFile));
  // The same number of local links is checked, and all of them resolve, in both places.
  EXPECT_EQ(CheckLocalLinks(reopened, moved.Directory()),
            CheckLocalLinks(dump, dumpDir.Directory()));

  // Relinking a dump with the same options leaves its pages as they are.
  std::map<std::string, std::string> before;
  for (const CCacheEntry* entry : reopened.Entries())
    if (entry->m_nType == kTypeHtml)
      before[entry->m_pszLocalFile] = ScratchDirectory::Read(entry->m_pszLocalFile);
  reopened.StartRelink();
  EXPECT_EQ(reopened.GetState(), CIndexDoc::kRelinking);
  RunUntilIdle(reopened);
  EXPECT_EQ(reopened.GetState(), CIndexDoc::kIdle);
  for (const auto& [path, bytes] : before) EXPECT_EQ(ScratchDirectory::Read(path), bytes) << path;
  // The relink leaves no temporary file.
  EXPECT_FALSE(PathIsFile(moved.Path("T0.TMP")));
  EXPECT_EQ(CountType(reopened, kTypeGenerated), 4u);
  // The relink marks the index modified even though no page changed, so it is saved and read back
  // to check it still opens whole.
  EXPECT_TRUE(reopened.IsModified());
  ASSERT_TRUE(reopened.SaveIndex());
  CDumpDoc again;
  ASSERT_TRUE(again.OnOpenDocument(moved.Path("MYDUMP.IDX")));
  EXPECT_EQ(again.GetEntryCount(), reopened.GetEntryCount());
}

// A page dumped alone brings the image it shows but not the image it only links to. The
// kDumpLinkedImages setting brings linked images too.
TEST_F(DumpEndToEnd, PagesPullInTheImagesTheyShow) {
  std::vector<CCacheEntry*> one = {cache.document.FindEntry(GeneratedCache::PageUrl(0), 0)};
  ASSERT_TRUE(DumpEntries(cache.document, &one, dumpDir.Path("ONE.IDX"), *docs));
  RunUntilIdle(cache.document);
  CDumpDoc& dump = *docs->dumps.back();
  EXPECT_EQ(dump.GetPageCount(), 1u);
  EXPECT_NE(dump.FindEntry(GeneratedCache::GifUrl(0), 0), nullptr);   // shown by the page
  EXPECT_EQ(dump.FindEntry(GeneratedCache::JpegUrl(0), 0), nullptr);  // only linked to
  EXPECT_EQ(CountType(dump, kTypeGif), 1u);

  Settings().Write(settings::kDumpLinkedImages, true);
  one = {cache.document.FindEntry(GeneratedCache::PageUrl(3), 0)};
  ASSERT_TRUE(DumpEntries(cache.document, &one, dumpDir.Path("TWO.IDX"), *docs));
  RunUntilIdle(cache.document);
  CDumpDoc& linked = *docs->dumps.back();
  EXPECT_NE(linked.FindEntry(GeneratedCache::JpegUrl(3), 0), nullptr);
  const CCacheEntry* photo = linked.FindEntry(GeneratedCache::JpegUrl(3), 0);
  // The JPEG's size is measured while it is copied: 103 by 60.
  EXPECT_EQ(photo->m_nWidth, 103);  // measured while copied
  EXPECT_EQ(photo->m_nHeight, 60);
}

// The first run dumps 50 pages. The second, appending everything, opens the dump from its file
// after an OK. The third finds nothing new.
TEST_F(DumpEndToEnd, AppendingCopiesOnlyWhatIsNewAndKeepsTheIndexPages) {
  std::vector<CCacheEntry*> first;
  for (int i = 0; i < 50; ++i)
    first.push_back(cache.document.FindEntry(GeneratedCache::PageUrl(i), 0));
  ASSERT_TRUE(DumpEntries(cache.document, &first, dumpDir.Path("MYDUMP.IDX"), *docs));
  RunUntilIdle(cache.document);
  const std::set<std::string> filesBefore = FilesIn(dumpDir.Directory());
  const std::string webIndex = ScratchDirectory::Read(dumpDir.Path("MYDUMP.HTM"));
  std::map<std::string, std::string> pages;
  for (const std::string& name : filesBefore)
    if (name != "MYDUMP.IDX") pages[name] = ScratchDirectory::Read(dumpDir.Path(name));

  docs = std::make_unique<TestDumpDocuments>(&host);  // the dump is opened from its file this time
  prompt.QueueAnswer(PromptAnswer::kOk);
  ASSERT_TRUE(DumpEntries(cache.document, nullptr, dumpDir.Path("MYDUMP.IDX"), *docs));
  EXPECT_EQ(prompt.MessageTexts(),
            std::vector<std::string>{"Append to existing dump " + dumpDir.Path("MYDUMP.IDX")});
  EXPECT_EQ(prompt.Questions().back().buttons, PromptButtons::kOkCancel);
  // The existing index is opened once, not replaced.
  EXPECT_EQ(docs->opened, 1);
  RunUntilIdle(cache.document);
  CDumpDoc& dump = *docs->dumps.back();
  EXPECT_EQ(dump.GetPageCount(), 240u);
  EXPECT_EQ(CountType(dump, kTypeGif), 35u);
  // What was there stays as it was: files, pages and the index pages.
  for (const auto& [name, bytes] : pages)
    EXPECT_EQ(ScratchDirectory::Read(dumpDir.Path(name)), bytes) << name;
  // The web page index is not rebuilt by an append.
  EXPECT_EQ(ScratchDirectory::Read(dumpDir.Path("MYDUMP.HTM")), webIndex);
  // Every file in the directory is an entry's file, plus the index file itself.
  EXPECT_EQ(FilesIn(dumpDir.Directory()).size(), dump.GetEntryCount() + 1);  // and the index file

  // The same dump again copies nothing.
  docs = std::make_unique<TestDumpDocuments>(&host);
  prompt.QueueAnswer(PromptAnswer::kOk);
  const std::set<std::string> filesNow = FilesIn(dumpDir.Directory());
  ASSERT_TRUE(DumpEntries(cache.document, nullptr, dumpDir.Path("MYDUMP.IDX"), *docs));
  RunUntilIdle(cache.document);
  EXPECT_EQ(FilesIn(dumpDir.Directory()), filesNow);
}

// After 100 idle steps the run is still going and has written files. Cancelling deletes all of
// them, empties and closes the dump, and clears EF_DUMP on every cache entry.
TEST_F(DumpEndToEnd, CancellingANewDumpLeavesNothingBehind) {
  ASSERT_TRUE(DumpEntries(cache.document, nullptr, dumpDir.Path("MYDUMP.IDX"), *docs));
  for (int i = 0; i < 100; ++i) cache.document.IdleStep();
  ASSERT_EQ(cache.document.GetState(), CIndexDoc::kDumping);
  EXPECT_FALSE(FilesIn(dumpDir.Directory()).empty());
  cache.document.OnCommand(cmd::kProgressCancel);
  EXPECT_EQ(cache.document.GetState(), CIndexDoc::kIdle);
  EXPECT_TRUE(FilesIn(dumpDir.Directory()).empty());
  EXPECT_EQ(docs->dumps.back()->GetEntryCount(), 0u);
  EXPECT_EQ(host.closed, 1);
  for (const CCacheEntry* entry : cache.document.Entries()) EXPECT_EQ(entry->m_wFlags & EF_DUMP, 0);
}

TEST_F(DumpEndToEnd, TheDemonstrationDumpReplacesItsIndexUnaskedAndItsCancelEndsTheTour) {
  Settings().Write(settings::kDumpPath, dumpDir.Directory());
  // The path is the dump folder from the settings followed by demodump.idx.
  const std::string index = DemonstrationDumpPath(docs->ProgramDirectory());
  EXPECT_EQ(index, dumpDir.Path("demodump.idx"));
  // An index left by an earlier tour is replaced, not appended to.
  dumpDir.Write("demodump.idx", "Cache-Ferret-dump-index-format-3\r\n");
  cache.document.SetHost(&host);
  host.demonstration = true;
  ASSERT_TRUE(DemonstrationDump(cache.document, *docs));
  EXPECT_TRUE(prompt.Questions().empty());
  ASSERT_EQ(docs->dumps.size(), 2u) << "the old dump, opened only to go, and a new one";
  EXPECT_EQ(host.closed, 1) << "the old dump closed";
  for (int i = 0; i < 100; ++i) cache.document.IdleStep();
  ASSERT_EQ(cache.document.GetState(), CIndexDoc::kDumping);
  cache.document.OnCommand(cmd::kProgressCancel);
  // After the cancel the directory is empty: neither the new dump nor the replaced index remains.
  EXPECT_FALSE(host.demonstration) << "a cancelled dump ends the demonstration";
  EXPECT_TRUE(FilesIn(dumpDir.Directory()).empty());
}

// GIF 3's cache file is gone, so the run fails on it. The run ends idle and the demonstration ends
// with it.
TEST_F(DumpEndToEnd, ADemonstrationDumpThatStopsOnAFailedEntryEndsTheTour) {
  Settings().Write(settings::kDumpPath, dumpDir.Directory());
  CCacheEntry* gif = cache.document.FindEntry(GeneratedCache::GifUrl(3), 0);
  ASSERT_TRUE(RemoveFileAt(gif->m_pszLocalFile));
  cache.document.SetHost(&host);
  host.demonstration = true;
  ASSERT_TRUE(DemonstrationDump(cache.document, *docs));
  RunUntilIdle(cache.document);
  EXPECT_EQ(cache.document.GetState(), CIndexDoc::kIdle);
  EXPECT_FALSE(host.demonstration);
}

TEST_F(DumpEndToEnd, ADemonstrationDumpLeftByAnEarlierTourGoesWithItsFiles) {
  // A tour cancelled before it removed its dump leaves the dump, open or only on disk; the
  // next tour's dump takes its place without leaving files that no index names.
  Settings().Write(settings::kDumpPath, dumpDir.Directory());
  cache.document.SetHost(&host);
  host.demonstration = true;
  ASSERT_TRUE(DemonstrationDump(cache.document, *docs));
  RunUntilIdle(cache.document);
  const std::set<std::string> oneTour = FilesIn(dumpDir.Directory());
  ASSERT_GT(oneTour.size(), 1u);
  // The loop runs twice: first with the earlier tour's dump still open, then with the documents
  // dropped so it exists only on disk. Either way the new tour leaves exactly the file set of one
  // tour.
  for (const bool earlierStaysOpen : {true, false}) {
    SCOPED_TRACE(earlierStaysOpen ? "earlier dump open" : "earlier dump on disk only");
    if (!earlierStaysOpen) docs->dumps.clear();
    ASSERT_TRUE(DemonstrationDump(cache.document, *docs));
    RunUntilIdle(cache.document);
    EXPECT_EQ(FilesIn(dumpDir.Directory()), oneTour);
    EXPECT_EQ(std::count_if(docs->dumps.begin(), docs->dumps.end(),
                            [](const auto& dump) { return dump->GetEntryCount() > 0; }),
              1)
        << "one document holds the dump";
  }
}

// An empty setting falls back to the dump folder under the program directory the fixture reports.
// A trailing separator on the setting makes no difference.
TEST_F(DumpEndToEnd, TheDemonstrationDumpLiesInTheDumpFolderOfTheSettingsOrTheProgramsOwn) {
  const struct {
    const char* setting;
    const char* index;
  } cases[] = {
      {"", "C:\\PROGRAM\\dump\\demodump.idx"},
      {"D:\\DUMPS", "D:\\DUMPS\\demodump.idx"},
      {"D:\\DUMPS\\", "D:\\DUMPS\\demodump.idx"},
  };
  for (const auto& c : cases) {
    Settings().Write(settings::kDumpPath, std::string(c.setting));
    EXPECT_EQ(DemonstrationDumpPath(docs->ProgramDirectory()), c.index) << c.setting;
  }
}

// The first run dumps 30 pages. The append is cancelled after 120 idle steps, which is enough for
// page 0's newer copy to replace the dumped one.
TEST_F(DumpEndToEnd, CancellingAnAppendRestoresTheDumpAsItWasSaved) {
  std::vector<CCacheEntry*> first;
  for (int i = 0; i < 30; ++i)
    first.push_back(cache.document.FindEntry(GeneratedCache::PageUrl(i), 0));
  ASSERT_TRUE(DumpEntries(cache.document, &first, dumpDir.Path("MYDUMP.IDX"), *docs));
  RunUntilIdle(cache.document);
  const std::set<std::string> filesBefore = FilesIn(dumpDir.Directory());
  const std::string indexBefore = ScratchDirectory::Read(dumpDir.Path("MYDUMP.IDX"));
  CDumpDoc& dump = *docs->dumps.back();
  const std::size_t entriesBefore = dump.GetEntryCount();

  // A newer copy of page 0 replaces the dumped one while appending, until the cancel.
  CCacheEntry* page0 = cache.document.FindEntry(GeneratedCache::PageUrl(0), 0);
  // One second newer than the dumped copy, so the append takes it as a change.
  page0->m_tModified += 1;
  prompt.QueueAnswer(PromptAnswer::kOk);
  ASSERT_TRUE(DumpEntries(cache.document, nullptr, dumpDir.Path("MYDUMP.IDX"), *docs));
  for (int i = 0; i < 120; ++i) cache.document.IdleStep();
  cache.document.OnCommand(cmd::kProgressCancel);
  EXPECT_EQ(FilesIn(dumpDir.Directory()), filesBefore);
  EXPECT_EQ(dump.GetEntryCount(), entriesBefore);
  // The dump holds page 0's earlier copy again, with the modification time it was saved with.
  EXPECT_EQ(dump.FindEntry(GeneratedCache::PageUrl(0), 0)->m_tModified, page0->m_tModified - 1);
  EXPECT_FALSE(dump.IsModified());
  dump.OnCloseDocument();
  // Closing writes nothing new: the index bytes are those of the first run.
  EXPECT_EQ(ScratchDirectory::Read(dumpDir.Path("MYDUMP.IDX")), indexBefore);
}

TEST_F(DumpEndToEnd, DumpSiteTakesTheEntriesOfOneSite) {
  // The answers go in the order asked: first the site and directory, then the index path.
  prompt.QueueChoice("other.example.org/docs/");
  prompt.QueueChoice(dumpDir.Path("SITE.IDX"));
  DumpSite(cache.document, *docs);
  ASSERT_EQ(prompt.Questions().size(), 2u);
  EXPECT_EQ(prompt.Questions()[0].kind, CScriptedPrompt::Kind::kSiteName);
  EXPECT_EQ(prompt.Questions()[0].site.caption, "Dump site");
  EXPECT_EQ(prompt.Questions()[0].site.note,
            "Note that you can dump all the files in a subdirectory of a site by specifying the "
            "server and directory path.");
  EXPECT_EQ(prompt.Questions()[1].file.title, "Dump selected items from cache");
  RunUntilIdle(cache.document);
  CDumpDoc& dump = *docs->dumps.back();
  // Only the 24 pages of that site and directory are dumped.
  EXPECT_EQ(dump.GetPageCount(), 24u);
  for (const CCacheEntry* entry : dump.Entries()) {
    if (entry->m_nType != kTypeHtml) continue;
    EXPECT_TRUE(entry->m_pszUrl.starts_with(GeneratedCache::kOtherHost)) << entry->m_pszUrl;
  }
  // The site's entries stay marked in the cache afterwards, page 9 among them.
  EXPECT_NE(cache.document.FindEntry(GeneratedCache::PageUrl(9), 0)->m_wFlags & EF_MARKED, 0);

  // A site and directory with no entries stops at a message and opens no file dialog.
  prompt.Clear();
  prompt.QueueChoice("www.example.com/nosuchdir");
  DumpSite(cache.document, *docs);
  EXPECT_EQ(prompt.MessageTexts(), std::vector<std::string>{"There are no entries for this site"});
}

// Entries are copied images first. With GIF 3's cache file gone, the run stops after the three
// GIFs before it, journals both the failure and the unopenable file, and saves no index.
TEST_F(DumpEndToEnd, AFailedCopyStopsTheRunAndKeepsWhatWasAdded) {
  CCacheEntry* gif = cache.document.FindEntry(GeneratedCache::GifUrl(3), 0);
  ASSERT_TRUE(RemoveFileAt(gif->m_pszLocalFile));
  ASSERT_TRUE(DumpEntries(cache.document, nullptr, dumpDir.Path("MYDUMP.IDX"), *docs));
  RunUntilIdle(cache.document);
  EXPECT_EQ(cache.document.GetState(), CIndexDoc::kIdle);
  EXPECT_TRUE(state.JournalHas(" INFO: Dumping " + GeneratedCache::GifUrl(3) + " failed"));
  EXPECT_TRUE(state.JournalHas(" ERROR: Unable to open cache file " + gif->m_pszLocalFile));
  CDumpDoc& dump = *docs->dumps.back();
  EXPECT_EQ(dump.GetEntryCount(), 3u);  // the GIFs before it
  EXPECT_TRUE(dump.IsModified());
  EXPECT_FALSE(PathIsFile(dumpDir.Path("MYDUMP.IDX")));
}

// A page that cannot be written stops the run, and nothing is left under its name for a
// later run to take for a complete page.
TEST_F(DumpEndToEnd, APageThatCannotBeWrittenLeavesNoFileBehind) {
  // A 64-byte file size limit lets the GIFs be written and makes the relinked page's write fail.
  // The completion callback reports false.
  if (!FileSizeLimit::kAvailable) GTEST_SKIP() << "no file size limit to make a write fail";
  CCacheEntry* page = cache.document.FindEntry(GeneratedCache::PageUrl(0), 0);
  std::vector<CCacheEntry*> one = {page};
  bool completed = true;
  {
    FileSizeLimit limit(64);  // below any relinked page, above the GIFs
    ASSERT_TRUE(DumpEntries(cache.document, &one, dumpDir.Path("MYDUMP.IDX"), *docs, false,
                            [&completed](bool done) { completed = done; }));
    RunUntilIdle(cache.document);
  }
  EXPECT_FALSE(completed);
  EXPECT_EQ(cache.document.GetState(), CIndexDoc::kIdle);
  // The page was given a dump name, yet no file exists under it and the dump has no entry for it.
  ASSERT_FALSE(page->m_pszDumpName.empty());
  EXPECT_FALSE(PathIsFile(page->m_pszDumpName));
  EXPECT_EQ(docs->dumps.back()->FindEntry(GeneratedCache::PageUrl(0), 0), nullptr);
  for (const std::string& name : FilesIn(dumpDir.Directory()))
    EXPECT_FALSE(name.ends_with(".HTM")) << name;  // no page, whole or cut short
}

// A relink rewrites only the pages whose relinked bytes differ from those on disk, whether it
// relinks a page in memory or, a page being larger than it holds in memory, from file to file.
class DumpRelinkEndToEnd : public DumpEndToEnd {
 protected:
  // Both pages get the same padding after they are dumped. The changed page also has its link to
  // page 2 turned back into a web URL. Only that page may be rewritten by the relink.
  void ExpectOnlyChangedPagesRewritten(std::size_t paddingSize) {
    // Text after the page's end that the relink copies as it is.
    const std::string padding =
        paddingSize == 0 ? "" : "\n<p>" + std::string(paddingSize, 'x') + "</p>\n";
    CDumpDoc& dump = DumpAll();
    const std::string same = dump.FindEntry(GeneratedCache::PageUrl(0), 0)->m_pszLocalFile;
    const std::string changed = dump.FindEntry(GeneratedCache::PageUrl(1), 0)->m_pszLocalFile;
    dumpDir.Write(BaseNameOfPath(same), ScratchDirectory::Read(same) + padding);
    const std::string dumped = ScratchDirectory::Read(changed) + padding;
    // The link to the next page is written as its web URL; the relink makes it a file name again.
    const std::string next = dump.FindEntry(GeneratedCache::PageUrl(2), 0)->LocalBaseName();
    std::string edited = dumped;
    const std::size_t at = edited.find("href=\"" + next);
    ASSERT_NE(at, std::string::npos) << edited.substr(0, 2000);
    // at + 6 skips the six characters of href=", so only the file name is replaced.
    edited.replace(at + 6, next.size(), "http://www.example.com/dir2/page2.html");
    dumpDir.Write(BaseNameOfPath(changed), edited);
    const auto lastWeek =
        std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 7);
    std::filesystem::last_write_time(same, lastWeek);
    std::filesystem::last_write_time(changed, lastWeek);
    // Read back, not taken from lastWeek, since the file system may store the time less precisely.
    const auto stored = std::filesystem::last_write_time(same);  // as precise as the system keeps
    ASSERT_EQ(std::filesystem::last_write_time(changed), stored);
    const std::string sameBytes = ScratchDirectory::Read(same);
#ifndef _WIN32
    struct stat before {};
    ASSERT_EQ(::stat(same.c_str(), &before), 0);
#endif

    dump.StartRelink();
    RunUntilIdle(dump);
    EXPECT_EQ(dump.GetState(), CIndexDoc::kIdle);

    EXPECT_EQ(std::filesystem::last_write_time(same), stored);
    EXPECT_TRUE(ScratchDirectory::Read(same) == sameBytes);
#ifndef _WIN32
    struct stat after {};
    ASSERT_EQ(::stat(same.c_str(), &after), 0);
    // The inode is unchanged, so the unchanged page was not replaced by another file.
    EXPECT_EQ(after.st_ino, before.st_ino);
#endif
    // The relink turns the web URL back into page 2's file name, giving the padded text as first
    // dumped.
    EXPECT_TRUE(ScratchDirectory::Read(changed) == dumped);
    EXPECT_NE(std::filesystem::last_write_time(changed), stored);
    for (const std::string& name : ListFilesInDirectory(dumpDir.Directory()))
      EXPECT_FALSE(name.ends_with(".TMP")) << name;
  }
};

TEST_F(DumpRelinkEndToEnd, LeavesUnchangedPagesUntouched) { ExpectOnlyChangedPagesRewritten(0); }

TEST_F(DumpRelinkEndToEnd, LeavesUnchangedLargePagesUntouched) {
  ExpectOnlyChangedPagesRewritten(5 << 20);
}

// Another program taking the temporary name the relink chose leaves its file alone; the pages
// are relinked through the next free name.
TEST_F(DumpEndToEnd, RelinkingPassesOverATemporaryNameTakenMeanwhile) {
  CDumpDoc& dump = DumpAll();
  const std::string page = dump.FindEntry(GeneratedCache::PageUrl(1), 0)->m_pszLocalFile;
  const std::string dumped = ScratchDirectory::Read(page);
  const std::string next = dump.FindEntry(GeneratedCache::PageUrl(2), 0)->LocalBaseName();
  std::string edited = dumped;
  const std::size_t at = edited.find("href=\"" + next);
  ASSERT_NE(at, std::string::npos) << edited;
  edited.replace(at + 6, next.size(), "http://www.example.com/dir2/page2.html");
  dumpDir.Write(BaseNameOfPath(page), edited);

  dump.StartRelink();
  // Created after the relink starts but before it runs, this file takes the first temporary name.
  // The relink must pass over it and leave its content as it is.
  dumpDir.Write("T0.TMP", "another program's file");
  RunUntilIdle(dump);
  EXPECT_EQ(dump.GetState(), CIndexDoc::kIdle);
  EXPECT_EQ(ScratchDirectory::Read(page), dumped) << "relinked through another name";
  EXPECT_EQ(ScratchDirectory::Read(dumpDir.Path("T0.TMP")), "another program's file");
  EXPECT_FALSE(PathIsFile(dumpDir.Path("T1.TMP")));
}

// A dump whose generated pages all say they were created at one fixed time, so that pages
// built twice come out the same whatever the minute.
class FixedClockDump : public CDumpDoc {
 public:
  // A fixed time stamp, so a generated page built twice has identical bytes.
  std::time_t Now() const override { return 900000000; }
};

// Opens the dump at `indexPath`, relinks it and saves its index, as the relink command does.
void RelinkAndSave(CDumpDoc& dump, const std::string& indexPath) {
  ASSERT_TRUE(dump.OnOpenDocument(indexPath));
  dump.SetPathName(indexPath, false);
  dump.StartRelink();
  RunUntilIdle(dump);
  EXPECT_EQ(dump.GetState(), CIndexDoc::kIdle);
  EXPECT_TRUE(dump.SaveIndex());
}

// Write time and inode are compared together. On Windows the inode stays 0, so only the time
// counts there.
struct FileIdentity {
  std::filesystem::file_time_type written;
  unsigned long long inode = 0;  // where the system has one
  bool operator==(const FileIdentity&) const = default;
};

std::map<std::string, FileIdentity> IdentitiesOfFilesIn(const std::string& directory) {
  std::map<std::string, FileIdentity> files;
  for (const std::string& name : FilesIn(directory)) {
    FileIdentity& file = files[name];
    file.written = std::filesystem::last_write_time(directory + name);
#ifndef _WIN32
    struct stat status {};
    EXPECT_EQ(::stat((directory + name).c_str(), &status), 0) << name;
    file.inode = status.st_ino;
#endif
  }
  return files;
}

// Relinking a dump that is already relinked writes no file at all: not a page, not a generated
// page, not the index.
TEST_F(DumpEndToEnd, RelinkingARelinkedDumpRewritesNoFile) {
  // The first relink runs under the fixed clock so that the generated pages already carry the
  // fixed time. All write times are then set a week back, so any write during the second relink
  // shows.
  DumpAll();
  const std::string index = dumpDir.Path("MYDUMP.IDX");
  {
    FixedClockDump first;
    RelinkAndSave(first, index);
  }
  const auto lastWeek = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 7);
  for (const std::string& name : FilesIn(dumpDir.Directory()))
    std::filesystem::last_write_time(dumpDir.Path(name), lastWeek);
  const std::map<std::string, FileIdentity> before = IdentitiesOfFilesIn(dumpDir.Directory());
  const std::string indexText = ScratchDirectory::Read(index);

  FixedClockDump again;
  RelinkAndSave(again, index);
  EXPECT_EQ(CountType(again, kTypeGenerated), 4u);
  // No file may appear or change identity, and no file may vanish either, which the count below
  // checks.
  for (const auto& [name, identity] : IdentitiesOfFilesIn(dumpDir.Directory())) {
    const auto old = before.find(name);
    ASSERT_NE(old, before.end()) << "new file " << name;
    EXPECT_TRUE(old->second == identity) << "rewritten: " << name;
  }
  EXPECT_EQ(IdentitiesOfFilesIn(dumpDir.Directory()).size(), before.size());
  EXPECT_EQ(ScratchDirectory::Read(index), indexText);
}

// With fewer images the relink writes fewer summary pages: the pages no longer needed are
// deleted, the pages kept hold their new text and size, and the index says so when reopened.
TEST_F(DumpEndToEnd, RelinkingAfterRemovingImagesLeavesNoStaleSummaryPage) {
  CDumpDoc& dump = DumpAll();
  std::vector<CCacheEntry*> removed;
  int gifsKept = 0;
  for (CCacheEntry* entry : dump.Entries()) {
    // JPEGs are tested first, so the counter moves only for GIFs. The first 10 GIFs in entry order
    // are kept and every later GIF goes.
    if (entry->m_nType == kTypeJpeg || (entry->m_nType == kTypeGif && ++gifsKept > 10))
      removed.push_back(entry);
  }
  std::set<std::string> summaryPages;
  for (const CCacheEntry* entry : dump.Entries())
    if (entry->m_nType == kTypeGenerated && entry->m_pszUrl != kWebPageIndexUrl)
      summaryPages.insert(entry->LocalBaseName());
  ASSERT_EQ(summaryPages.size(), 3u);  // two GIF pages, one JPEG page
  dump.RemoveEntries(removed);
  dump.StartRelink();
  RunUntilIdle(dump);
  ASSERT_TRUE(dump.SaveIndex());

  std::set<std::string> entryFiles;
  for (const CCacheEntry* entry : dump.Entries()) {
    entryFiles.insert(entry->LocalBaseName());
    if (entry->m_nType != kTypeGenerated) continue;
    const std::string text = ScratchDirectory::Read(entry->m_pszLocalFile);
    // A rewritten generated page records its new size in its entry.
    EXPECT_EQ(entry->m_nSize, text.size()) << entry->m_pszUrl;
    if (entry->m_pszUrl != kWebPageIndexUrl) {
      // With 10 GIFs left, one summary page holds them all, so no page links to a next one.
      EXPECT_EQ(text.find("Next page of images"), std::string::npos) << text;
    }
  }
  EXPECT_EQ(CountType(dump, kTypeGenerated), 2u);  // the web page index, one GIF page
  for (const std::string& name : FilesIn(dumpDir.Directory())) {
    if (name.ends_with(".HTM")) {
      // The second GIF page and the JPEG page were deleted, not left on disk.
      EXPECT_TRUE(entryFiles.count(name) != 0) << "stale " << name;
    }
  }

  CDumpDoc reopened;
  ASSERT_TRUE(reopened.OnOpenDocument(dumpDir.Path("MYDUMP.IDX")));
  // The reopened index lists the entries in the same order, with the same URL, file and size.
  const std::vector<const CCacheEntry*> written(dump.Entries().begin(), dump.Entries().end());
  const std::vector<const CCacheEntry*> read(reopened.Entries().begin(), reopened.Entries().end());
  ASSERT_EQ(read.size(), written.size());
  for (std::size_t i = 0; i < read.size(); ++i) {
    EXPECT_EQ(read[i]->m_pszUrl, written[i]->m_pszUrl);
    EXPECT_EQ(read[i]->m_pszLocalFile, written[i]->m_pszLocalFile);
    EXPECT_EQ(read[i]->m_nSize, written[i]->m_nSize) << written[i]->m_pszUrl;
  }
}

// No keeps every file. Yes deletes them and the index, drops the index from the recent list and
// closes the dump.
TEST_F(DumpEndToEnd, RemoveAllDeletesTheDumpAndItsFiles) {
  CDumpDoc& dump = DumpAll();
  prompt.QueueAnswer(PromptAnswer::kNo);
  dump.OnCommand(cmd::kRemoveAllDump);
  EXPECT_EQ(prompt.MessageTexts(),
            std::vector<std::string>{
                "Are you sure you wish to delete this dump and all the files associated with it?"});
  EXPECT_FALSE(FilesIn(dumpDir.Directory()).empty());
  prompt.QueueAnswer(PromptAnswer::kYes);
  dump.OnCommand(cmd::kRemoveAllDump);
  EXPECT_TRUE(FilesIn(dumpDir.Directory()).empty());
  EXPECT_EQ(host.removedFromRecent, std::vector<std::string>{dumpDir.Path("MYDUMP.IDX")});
  EXPECT_EQ(host.closed, 1);
}

class DumpCommandQuestions : public DumpEndToEnd {};

// With no path given, the dump command opens a save dialog that starts in the program's dump
// folder, or in the folder of the kDumpPath setting once that is set. The dialog does not ask
// before overwriting.
TEST_F(DumpCommandQuestions, TheFileDialogStartsInTheDumpFolder) {
  // The dialog returns no path, so the dump command returns false.
  EXPECT_FALSE(DumpEntries(cache.document, nullptr, std::nullopt, *docs));
  ASSERT_EQ(prompt.Questions().size(), 1u);
  const FileDialogRequest& request = prompt.Questions()[0].file;
  EXPECT_EQ(prompt.Questions()[0].kind, CScriptedPrompt::Kind::kSaveFile);
  EXPECT_EQ(request.title, "Dump cache");
  EXPECT_EQ(request.filter, "Dump Files (*.idx)|*.idx||");
  EXPECT_EQ(request.initialDirectory, "C:\\PROGRAM\\dump\\");
  EXPECT_FALSE(request.overwritePrompt);

  Settings().Write(settings::kDumpPath, dumpDir.Directory());
  prompt.Clear();
  EXPECT_FALSE(DumpEntries(cache.document, nullptr, std::nullopt, *docs));
  EXPECT_EQ(prompt.Questions()[0].file.initialDirectory, dumpDir.Directory());
}

TEST_F(DumpCommandQuestions, ExtensionsAndTheSourcesOwnPathAreChecked) {
  // A different extension is refused before any document is made.
  EXPECT_FALSE(DumpEntries(cache.document, nullptr, dumpDir.Path("DUMP.TXT"), *docs));
  EXPECT_EQ(prompt.MessageTexts(),
            std::vector<std::string>{"The extension for a dump filename must be .idx"});
  EXPECT_TRUE(docs->dumps.empty());

  prompt.Clear();
  // A name with no extension gets .idx appended, and its folder becomes the kDumpPath setting.
  ASSERT_TRUE(DumpEntries(cache.document, nullptr, dumpDir.Path("NOEXT"), *docs));
  EXPECT_EQ(docs->dumps.back()->GetPathName(), dumpDir.Path("NOEXT.idx"));
  RunUntilIdle(cache.document);
  EXPECT_TRUE(PathIsFile(dumpDir.Path("NOEXT.idx")));
  EXPECT_EQ(Settings().Get(settings::kDumpPath), dumpDir.Directory());

  CDumpDoc& source = *docs->dumps.back();
  prompt.Clear();
  // Dumping a dump into its own index file is refused with a message.
  EXPECT_FALSE(DumpEntries(source, nullptr,
                           UpperCased(dumpDir.Path("NOEXT.idx")) == dumpDir.Path("NOEXT.idx")
                               ? dumpDir.Path("NOEXT.IDX")
                               : dumpDir.Path("NOEXT.idx"),
                           *docs));
  EXPECT_EQ(prompt.MessageTexts(),
            std::vector<std::string>{"The source and destination dump filenames are the same!"});
}

// A missing folder is created only after a Yes. A No returns false and creates nothing.
TEST_F(DumpCommandQuestions, MissingDirectoriesAreCreatedAfterAsking) {
  const std::string deep = dumpDir.Directory() + "a" + ScratchDirectory::Separator() + "b";
  const std::string path = deep + ScratchDirectory::Separator() + "NEW.IDX";
  prompt.QueueAnswer(PromptAnswer::kNo);
  EXPECT_FALSE(DumpEntries(cache.document, nullptr, path, *docs));
  EXPECT_EQ(prompt.MessageTexts(), std::vector<std::string>{"The directory " + deep +
                                                            " does not exists, OK to create it?"});
  EXPECT_FALSE(PathIsDirectory(deep));
  prompt.QueueAnswer(PromptAnswer::kYes);
  EXPECT_TRUE(DumpEntries(cache.document, nullptr, path, *docs));
  EXPECT_TRUE(PathIsDirectory(deep));

  // The first directory that cannot be made is named (here a file stands in its way).
  const std::string blocked = dumpDir.Write("FILE", "x");
  prompt.Clear();
  prompt.QueueAnswer(PromptAnswer::kYes);
  EXPECT_FALSE(EnsureDirectory(blocked + ScratchDirectory::Separator() + "sub" +
                               ScratchDirectory::Separator() + "X.IDX"));
  EXPECT_EQ(prompt.MessageTexts().back(), "Unable to create directory " + blocked);
}

TEST_F(DumpCommandQuestions, AppendingCanBeDeclined) {
  DumpAll();
  docs = std::make_unique<TestDumpDocuments>(&host);
  prompt.Clear();
  // Cancel at the append question opens no dump and starts no run.
  prompt.QueueAnswer(PromptAnswer::kCancel);
  EXPECT_FALSE(DumpEntries(cache.document, nullptr, dumpDir.Path("MYDUMP.IDX"), *docs));
  EXPECT_EQ(docs->opened, 0);
  EXPECT_EQ(cache.document.GetState(), CIndexDoc::kIdle);
}

// MarkForDisplay copies the page, and the image it shows, into the temporary dump without a
// progress dialog. Its callback reports true when the copy completes.
TEST_F(DumpEndToEnd, ADisplayRunCopiesThePagesToShowIntoTheTemporaryDump) {
  ScratchDirectory temp;
  CTempDoc temporary(temp.Directory());
  RecordingListView view;
  cache.document.AddView(&view);
  CCacheEntry* page = cache.document.FindEntry(GeneratedCache::PageUrl(3), 0);
  std::optional<bool> ended;
  MarkForDisplay(cache.document, temporary, {page},
                 [&ended](bool completed) { ended = completed; });
  EXPECT_EQ(cache.document.GetState(), CIndexDoc::kCopyingForDisplay);
  // A display run has no progress dialog to stop it.
  cache.document.OnCommand(cmd::kProgressCancel);
  EXPECT_EQ(cache.document.GetState(), CIndexDoc::kCopyingForDisplay);

  RunUntilIdle(cache.document);
  EXPECT_EQ(ended, std::optional<bool>(true));
  EXPECT_EQ(cache.document.GetState(), CIndexDoc::kIdle);
  const CCacheEntry* copy = temporary.FindEntry(page->m_pszUrl, 0);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(DirectoryOfPath(copy->m_pszLocalFile), temp.Directory());
  EXPECT_TRUE(PathIsFile(copy->m_pszLocalFile));
  // The image the page shows came along.
  EXPECT_NE(temporary.FindEntry(GeneratedCache::GifUrl(3), 0), nullptr);
  const std::vector<int> hints = view.Hints();
  EXPECT_EQ(std::count(hints.begin(), hints.end(), notify::kOpenDumpingProgress), 0);
}

}  // namespace
