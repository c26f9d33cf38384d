/*
 * Tests CDumpDoc on dump indexes written by hand into a scratch directory: which index formats
 * open and how they are marked, the conversion question for the older format, and rejected files
 * and lines. They also cover removing entries, which deletes their files and rewrites or deletes
 * the index. Each test queues its answers in the scripted prompt before the call that asks. It
 * then checks the prompt's recorded texts, the journal lines and the files left on disk.
 */
#include "dump/dump_doc.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "entries/content_type.h"
#include "entries/index_file.h"
#include "entries/tests/document_fixtures.h"
#include "framework/command_ids.h"
#include "framework/file_system.h"
#include "framework/scripted_prompt.h"

namespace {

class DumpDocTest : public testing::Test {
 protected:
  // The view supplies the selection that the remove command reads through view.selected, and the
  // host records closes and removals from the recent-file list.
  DumpDocTest() {
    document.AddView(&view);
    document.SetHost(&host);
  }
  std::string Line(const std::string& file, const std::string& url, int type = kTypeHtml,
                   const std::string& title = "T") {
    return "0\t" + std::to_string(type) + "\t" + file + "\t" + url + "\t10\t20\t30\t-1\t-1\t" +
           title + "\r\n";
  }
  // Writes a dump index and the files it names; returns its path.
  std::string WriteDump(const std::string& magic, const std::vector<std::string>& lines) {
    // The first line is the magic text that decides which format the document takes the index for.
    std::string text = magic + "\r\n";
    for (const std::string& line : lines) text += line;
    // Every test uses the same index name, so a second call in one test replaces the earlier
    // index.
    return state.scratch.Write("MYDUMP.IDX", text);
  }

  ScratchProgramState state;
  CScriptedPrompt prompt;
  // Declared after the prompt, so it is built after it and destroyed before it: the prompt stays
  // installed for the whole test.
  CScopedPrompt installed{prompt};
  RecordingListView view;
  RecordingHost host;
  // Declared last, so it is destroyed first, while the view and host it holds pointers to still
  // exist.
  CDumpDoc document;
};

// A format-3 index opens without questions, and its entries get local files in the index's own
// directory.
TEST_F(DumpDocTest, OpensAnIndexAndListsItsEntries) {
  state.scratch.Write("INDEX.HTM", "<title>x</title>");
  std::string path =
      WriteDump(kDumpIndexMagic3, {Line("INDEX.HTM", "http://host/"),
                                   Line("LOGO.GIF", "http://host/logo.gif", kTypeGif, ""),
                                   Line("WEBINDEX.HTM", "!!!This.Pc!!!", kTypeGenerated)});
  ASSERT_TRUE(document.OnOpenDocument(path));
  EXPECT_EQ(document.GetEntryCount(), 3u);
  EXPECT_EQ(document.GetDumpDirectory(), state.scratch.Directory());
  // A format-3 index is marked with format 1; the format-2 test below gets 0.
  EXPECT_EQ(document.m_nFormat, 1);
  EXPECT_TRUE(document.m_bIndexPagesBuilt);
  EXPECT_FALSE(document.IsModified());
  CCacheEntry* home = document.FindEntry("http://host", 0);
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->m_pszLocalFile, state.scratch.Path("INDEX.HTM"));
  // Of the three entries, the HTML one counts as a page and the GIF as an image; the generated
  // entry counts as neither.
  EXPECT_EQ(document.GetPageCount(), 1u);
  EXPECT_EQ(document.GetImageCount(), 1u);
  EXPECT_TRUE(prompt.Questions().empty());
}

constexpr const char* kConvertQuestion =
    "Convert this Cache Ferret 1 dump to 2.0 format?\n(This will ensure relinks will work but will "
    "not be backward "
    "compatible.)";

// A format-2 index asks once, with Yes/No buttons. No leaves the dump idle in format 0, and Yes
// starts a relink at once.
TEST_F(DumpDocTest, AFormat2DumpIsMarkedAndOffersItsConversion) {
  prompt.QueueAnswer(PromptAnswer::kNo);
  ASSERT_TRUE(document.OnOpenDocument(WriteDump(kDumpIndexMagic2, {Line("A.HTM", "http://a/")})));
  EXPECT_EQ(document.m_nFormat, 0);
  EXPECT_EQ(prompt.MessageTexts(), std::vector<std::string>{kConvertQuestion});
  EXPECT_EQ(prompt.Questions().front().buttons, PromptButtons::kYesNo);
  EXPECT_EQ(document.GetState(), CIndexDoc::kIdle);

  // A second document, because the first one has already been opened and answered No.
  CDumpDoc converted;
  prompt.QueueAnswer(PromptAnswer::kYes);
  ASSERT_TRUE(converted.OnOpenDocument(WriteDump(kDumpIndexMagic2, {Line("A.HTM", "http://a/")})));
  EXPECT_EQ(converted.GetState(), CIndexDoc::kRelinking);
}

// There are three failures: no file, an unknown magic line, and an empty file. Each shows its own
// message, and the journal is checked for the first two.
TEST_F(DumpDocTest, FailedOpensAreJournalledAndShown) {
  std::string missing = state.scratch.Path("NONE.IDX");
  EXPECT_FALSE(document.OnOpenDocument(missing));
  std::string wrong = state.scratch.Write("WRONG.IDX", "Cache-Ferret-dump-index-format-4\r\n");
  EXPECT_FALSE(document.OnOpenDocument(wrong));
  std::string empty = state.scratch.Write("EMPTY.IDX", "");
  EXPECT_FALSE(document.OnOpenDocument(empty));
  EXPECT_EQ(prompt.MessageTexts(),
            (std::vector<std::string>{"Unable to open dump index " + missing,
                                      wrong + " is not a recognised CF dump",
                                      empty + " is not a recognised CF dump"}));
  EXPECT_TRUE(state.JournalHas(" ERROR: Unable to open dump index " + missing));
  EXPECT_TRUE(state.JournalHas(" ERROR: " + wrong + " is not a recognised CF dump"));
}

// Two lines are rejected: one that stops after the URL field, and one whose file field climbs out
// of the dump directory. Each rejection journals the same error, hence the count of 2, and only
// the one good line stays.
TEST_F(DumpDocTest, BadLinesAreJournalledAndSkipped) {
  std::string path =
      WriteDump(kDumpIndexMagic3, {"0\t4\tSHORT.HTM\thttp://short/\r\n", Line("A.HTM", "http://a/"),
                                   Line("..\\..\\AUTOEXEC.BAT", "http://evil/")});
  ASSERT_TRUE(document.OnOpenDocument(path));
  EXPECT_EQ(document.GetEntryCount(), 1u);
  std::vector<std::string> lines = state.JournalLines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), " ERROR: Bad entry in dump file " + path), 2);
}

TEST_F(DumpDocTest, RemoveSelectedDeletesTheFilesAndSavesTheIndexOnClose) {
  std::string a = state.scratch.Write("A.HTM", "a");
  std::string b = state.scratch.Write("B.HTM", "b");
  std::string path =
      WriteDump(kDumpIndexMagic2, {Line("A.HTM", "http://a/"), Line("B.HTM", "http://b/")});
  // The conversion question comes first and takes this No. The Yes queued next answers the removal
  // confirmation.
  prompt.QueueAnswer(PromptAnswer::kNo);  // no conversion
  ASSERT_TRUE(document.OnOpenDocument(path));
  // With a path name set, closing saves the index back to that file.
  document.SetPathName(path);
  view.selected = {document.FindEntry("http://a/", 0)};
  prompt.QueueAnswer(PromptAnswer::kYes);
  document.OnCommand(cmd::kRemoveSelected);
  EXPECT_EQ(
      prompt.MessageTexts(),
      (std::vector<std::string>{
          kConvertQuestion, "Are you sure you wish to remove these 1 entries from this dump?"}));
  EXPECT_FALSE(PathIsFile(a));
  EXPECT_TRUE(PathIsFile(b));
  EXPECT_TRUE(document.IsModified());
  document.OnCloseDocument();
  // The saved index keeps the format-2 magic, and B's line comes out byte for byte as Line wrote
  // it.
  EXPECT_EQ(ScratchDirectory::Read(path),
            std::string(kDumpIndexMagic2) + "\r\n" + Line("B.HTM", "http://b/"));
  EXPECT_EQ(host.closed, 1);
}

// Only the generated entry would remain, so the index file is deleted, dropped from the recent
// list and the document closed.
TEST_F(DumpDocTest, RemovingTheLastOrdinaryEntryDeletesTheDump) {
  state.scratch.Write("A.HTM", "a");
  std::string path =
      WriteDump(kDumpIndexMagic3,
                {Line("A.HTM", "http://a/"), Line("MYDUMP.HTM", "!!!This.Pc!!!", kTypeGenerated)});
  ASSERT_TRUE(document.OnOpenDocument(path));
  document.SetPathName(path);
  // With confirmation off, the removal asks nothing, so no answer is queued.
  Settings().Write(settings::kConfirmRemoves, false);
  view.selected = {document.FindEntry("http://a/", 0)};
  document.OnCommand(cmd::kRemoveSelected);
  EXPECT_FALSE(PathIsFile(path));
  EXPECT_EQ(host.removedFromRecent, std::vector<std::string>{path});
  EXPECT_EQ(host.closed, 1);
}

TEST_F(DumpDocTest, AFileFieldNamingAnotherFolderCanNeverBeDeleted) {
  // A file outside the dump that a tampered index line names.
  ScratchDirectory outside;
  std::string victim = outside.Write("PRECIOUS.TXT", "keep me");
  const char sep = ScratchDirectory::Separator();
  // The scratch directory ends with a separator. The code drops it and keeps the last path
  // component, so relative becomes "..", the separator, that folder's name, then PRECIOUS.TXT.
  std::string outsideName = outside.Directory();
  outsideName.pop_back();
  outsideName = outsideName.substr(outsideName.rfind(sep) + 1);
  std::string relative = std::string("..") + sep + outsideName + sep + "PRECIOUS.TXT";
  ASSERT_TRUE(PathIsFile(state.scratch.Directory() + relative));  // the traversal is real
  std::string path =
      WriteDump(kDumpIndexMagic3, {Line(victim, "http://absolute/"),
                                   Line(relative, "http://relative/"), Line("A.HTM", "http://a/")});
  ASSERT_TRUE(document.OnOpenDocument(path));
  // Both the absolute and the relative file field are rejected at open, so only A is an entry and
  // nothing can reach the outside file.
  EXPECT_EQ(document.GetEntryCount(), 1u);
  Settings().Write(settings::kConfirmRemoves, false);
  view.selected = {document.FindEntry("http://a/", 0)};
  document.OnCommand(cmd::kRemoveSelected);
  EXPECT_TRUE(PathIsFile(victim));
}

}  // namespace
