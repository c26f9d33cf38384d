// The entry documents' commands, answered through a scripted prompt.
#include <gtest/gtest.h>

#include "entries/cache_doc.h"
#include "entries/content_type.h"
#include "entries/entry_copy.h"
#include "entries/tests/document_fixtures.h"
#include "framework/command_ids.h"
#include "framework/file_system.h"
#include "framework/scripted_prompt.h"

namespace {

// The document gets a recording view, which supplies the selection and filter and logs hints,
// deletions and shown entries. It also gets a recording host, which logs status texts, recent
// files and closes. The scratch directory serves as its cache folder.
class CommandsTest : public testing::Test {
 protected:
  CommandsTest() {
    document.AddView(&view);
    document.SetHost(&host);
    document.SetCacheDirectory(state.scratch.Directory());  // where the cache's files lie
  }
  // Each entry gets its own file, F<count>.DAT, holding `bytes`. The size is passed as "0", yet
  // the counters see the file's length, as the Information test shows.
  CCacheEntry* Add(const std::string& url, int type = kTypeHtml,
                   const std::string& bytes = "data") {
    std::string name = "F" + std::to_string(document.GetEntryCount()) + ".DAT";
    std::string path = state.scratch.Write(name, bytes);
    return document.AddEntry(std::make_unique<CCacheEntry>(url, type, path, "1", "2", "0"));
  }
  std::vector<std::string> Urls() const {
    std::vector<std::string> urls;
    for (CCacheEntry* entry : document.Entries()) urls.push_back(entry->m_pszUrl);
    return urls;
  }
  void SetConfirm(bool on) { Settings().Write(settings::kConfirmRemoves, on); }

  // Members are destroyed in reverse order. So the document goes before the view and host it
  // points at, and the scripted prompt stays installed until after the document is destroyed.
  ScratchProgramState state;
  CScriptedPrompt prompt;
  CScopedPrompt installed{prompt};
  RecordingListView view;
  RecordingHost host;
  CCacheDoc document;
};

TEST_F(CommandsTest, RemoveSelectedAsksThenDeletesFilesAndEntries) {
  CCacheEntry* a = Add("http://host/a");
  CCacheEntry* b = Add("http://host/b");
  Add("http://host/c");
  std::string fileOfA = a->m_pszLocalFile;
  view.selected = {a, b};

  // A No answer leaves all three entries, though the command still counts as handled.
  prompt.QueueAnswer(PromptAnswer::kNo);
  EXPECT_TRUE(document.OnCommand(cmd::kRemoveSelected));
  EXPECT_EQ(document.GetEntryCount(), 3u);

  prompt.QueueAnswer(PromptAnswer::kYes);
  document.OnCommand(cmd::kRemoveSelected);
  // Both questions carry the same text, which counts the two selected entries.
  EXPECT_EQ(prompt.MessageTexts(),
            std::vector<std::string>(
                2, "Are you sure you wish to remove these 2 entries from the browser cache?"));
  EXPECT_EQ(prompt.Questions()[1].buttons, PromptButtons::kYesNo);
  EXPECT_EQ(Urls(), std::vector<std::string>{"http://host/c"});
  // The view is told of each removal in selection order, and the cache file of each removed entry
  // is deleted from disk.
  EXPECT_EQ(view.deleted, (std::vector<std::string>{"http://host/a", "http://host/b"}));
  EXPECT_FALSE(PathIsFile(fileOfA));
  EXPECT_EQ(document.GetPageCount(), 1u);
}

TEST_F(CommandsTest, RemoveSelectedWithoutConfirmationAsksNothingAndGoesOnWhenAFileIsGone) {
  // With the confirm setting off nothing is asked, and an entry whose file is already gone is
  // still removed.
  SetConfirm(false);
  CCacheEntry* a = Add("http://host/a");
  RemoveFileAt(a->m_pszLocalFile);
  view.selected = {a};
  document.OnCommand(cmd::kRemoveSelected);
  EXPECT_TRUE(prompt.Questions().empty());
  EXPECT_EQ(document.GetEntryCount(), 0u);
}

TEST_F(CommandsTest, RemovalsAreRefusedWhileTheDocumentIsBusy) {
  CCacheEntry* a = Add("http://host/a");
  view.selected = {a};
  CCmdUI ui(cmd::kRemoveSelected);
  EXPECT_TRUE(document.OnUpdateCommand(cmd::kRemoveSelected, ui));
  EXPECT_TRUE(ui.m_bEnabled);
  RecordingOperation::Log log;
  // A running operation makes the document busy. The remove commands are then disabled, and even
  // with a Yes queued, none of the three asks anything or removes anything.
  document.StartOperation(std::make_unique<RecordingOperation>(log, CIndexDoc::kDumping));
  CCmdUI busy(cmd::kRemoveSelected);
  document.OnUpdateCommand(cmd::kRemoveSelected, busy);
  EXPECT_FALSE(busy.m_bEnabled);
  prompt.QueueAnswer(PromptAnswer::kYes);
  document.OnCommand(cmd::kRemoveSelected);
  document.OnCommand(cmd::kRemoveSite);
  document.OnCommand(cmd::kRemoveAllCache);
  EXPECT_EQ(document.GetEntryCount(), 1u);
  EXPECT_TRUE(prompt.Questions().empty());
}

TEST_F(CommandsTest, SelectionDependentCommandsAreEnabledOnlyWithASelection) {
  // With nothing selected, Remove Selected and Save As are disabled while Information stays
  // enabled. A view's command is left unhandled, so the call returns false.
  for (unsigned id : {cmd::kRemoveSelected, cmd::kSaveAs}) {
    CCmdUI ui(id);
    EXPECT_TRUE(document.OnUpdateCommand(id, ui));
    EXPECT_FALSE(ui.m_bEnabled) << id;
  }
  CCmdUI information(cmd::kInformation);
  EXPECT_TRUE(document.OnUpdateCommand(cmd::kInformation, information));
  EXPECT_TRUE(information.m_bEnabled);
  CCmdUI other(cmd::kListPages);
  EXPECT_FALSE(document.OnUpdateCommand(cmd::kListPages, other));  // the view's command
}

class RemoveSiteTest : public CommandsTest {
 protected:
  RemoveSiteTest() {
    // The seven URLs set traps for the site match: a directory sharing a prefix, an upper-case
    // host, the bare host, another host, and a port with an upper-case directory.
    for (const char* url : {"http://www.x.com/docs/a.htm", "http://www.x.com/docs/sub/b.htm",
                            "http://www.x.com/docsother/c.htm", "http://WWW.X.COM/docs/d.htm",
                            "http://www.x.com/e.htm", "http://other.com/docs/f.htm",
                            "http://www.x.com:8080/DOCS/g.htm"}) {
      Add(url);
    }
  }
};

TEST_F(RemoveSiteTest, AHostAndDirectoryRemoveThatDirectoryOfThatHostOnly) {
  SetConfirm(false);
  prompt.QueueChoice(std::string("www.x.com/docs"));
  document.OnCommand(cmd::kRemoveSite);
  // The match covers the directory and its subdirectories. It kept the upper-case host and
  // "docsother", yet removed the entry on port 8080 with "DOCS".
  EXPECT_EQ(Urls(), (std::vector<std::string>{
                        "http://www.x.com/docsother/c.htm", "http://WWW.X.COM/docs/d.htm",
                        "http://www.x.com/e.htm", "http://other.com/docs/f.htm"}));
  // view.shown records the three matched entries in document order.
  EXPECT_EQ(view.shown, (std::vector<std::string>{"http://www.x.com/docs/a.htm",
                                                  "http://www.x.com/docs/sub/b.htm",
                                                  "http://www.x.com:8080/DOCS/g.htm"}));
  ASSERT_EQ(prompt.Questions().size(), 1u);  // the site dialog only
  EXPECT_EQ(prompt.Questions()[0].site.caption, "Remove site");
  EXPECT_EQ(prompt.Questions()[0].site.note,
            "Note that you can remove all the files in a subdirectory of a site by specifying the "
            "server and "
            "directory path.");
  // The status bar names the site while removing and is cleared afterwards.
  EXPECT_EQ(host.statusTexts,
            (std::vector<std::string>{"Remove all entries for site www.x.com/docs", ""}));
}

TEST_F(RemoveSiteTest, TheQuestionCountsTheMatchesAndWarnsWhenTheListIsFiltered) {
  // The site dialog's proposal comes from the selected entry's host, and the typed scheme is
  // ignored. So a, b, c, e and g match, 5 of the 7; d with its upper-case host and f on another
  // host are left out.
  view.filterMode = kListPages;
  view.selected = {document.FindEntry("http://www.x.com/e.htm", 0)};
  prompt.QueueChoice(std::string("http://www.x.com"));
  prompt.QueueAnswer(PromptAnswer::kNo);
  document.OnCommand(cmd::kRemoveSite);
  EXPECT_EQ(prompt.Questions()[0].site.initialText, "www.x.com");
  // Because the list shows pages only, the question adds that not every entry to be deleted may be
  // visible.
  EXPECT_EQ(prompt.MessageTexts(),
            std::vector<std::string>{
                "Are you sure you wish to remove these 5 entries from the browser cache?\r\n"
                "Note that not all the entries to be deleted may be visible in the listing."});
  EXPECT_EQ(document.GetEntryCount(), 7u);  // declined
  // Declining clears the marks set on the matched entries and deselects the list.
  for (CCacheEntry* entry : document.Entries())
    EXPECT_EQ(entry->m_wFlags & EF_MARKED, 0) << entry->m_pszUrl;
  EXPECT_EQ(view.Hints().back(), notify::kDeselectAll);
}

TEST_F(RemoveSiteTest, NoMatchesAndCancelledDialogs) {
  prompt.QueueChoice(std::string("nowhere.org"));
  document.OnCommand(cmd::kRemoveSite);
  EXPECT_EQ(prompt.MessageTexts(), std::vector<std::string>{"There are no entries for this site"});
  // A cancelled dialog and an empty site both end the command without another message.
  prompt.QueueChoice(std::nullopt);
  prompt.QueueChoice(std::string(""));
  document.OnCommand(cmd::kRemoveSite);
  document.OnCommand(cmd::kRemoveSite);
  EXPECT_EQ(prompt.MessageTexts().size(), 1u);
  EXPECT_EQ(document.GetEntryCount(), 7u);
}

TEST_F(CommandsTest, InformationShowsTheSourceAndTheCounters) {
  document.SetPathName("C:\\NETSCAPE\\CACHE\\fat.db");
  Add("http://host/page", kTypeHtml, "12345");
  Add("http://host/pic", kTypeGif, "123");
  Add("http://host/bmp", kTypeBitmap, "1");
  Add("http://host/missing", kTypeMissing, "12");
  document.OnCommand(cmd::kInformation);
  ASSERT_EQ(prompt.Questions().size(), 1u);
  const InformationFacts& facts = prompt.Questions()[0].information;
  EXPECT_EQ(facts.source, "C:\\NETSCAPE\\CACHE\\fat.db");
  EXPECT_EQ(facts.pageFiles, 1u);
  EXPECT_EQ(facts.imageFiles, 1u);
  EXPECT_EQ(facts.otherFiles, 1u);
  // The file counts add up to three for four entries, while the total of 11 is the sum of all four
  // files: 5 + 3 + 1 + 2.
  EXPECT_EQ(facts.totalSize, 11u);
  EXPECT_TRUE(host.recent.empty());  // a cache never enters the recent-file list
}

TEST_F(CommandsTest, SaveAsOffersEachSelectedEntryAndCopiesItsFile) {
  std::string gif = "GIF89a";
  gif += std::string{10, 0, 10, 0, 0, 0, 0};
  gif += std::string{',', 0, 0, 0, 0, 33, 0, 22, 0, 0, 0, 0};
  gif += std::string(20000, 'x');
  CCacheEntry* picture = Add("http://host/images/logo.gif", kTypeGif, gif);
  CCacheEntry* home = Add("http://host/", kTypeHtml, "<html>");
  CCacheEntry* gone = Add("http://host/gone.htm", kTypeHtml, "x");
  RemoveFileAt(gone->m_pszLocalFile);
  // The three selected entries bring three dialogs: the first entry is saved, the second dialog is
  // cancelled, and the third entry's cache file is missing.
  view.selected = {picture, home, gone};
  std::string savedPicture = state.scratch.Path("saved.gif");
  prompt.QueueChoice(savedPicture);
  prompt.QueueChoice(std::nullopt);
  prompt.QueueChoice(state.scratch.Path("gone.htm"));
  document.OnCommand(cmd::kSaveAs);
  ASSERT_EQ(prompt.Questions().size(), 3u);
  const FileDialogRequest& first = prompt.Questions()[0].file;
  // The suggested name is the URL's last segment, or "index.htm" for a URL ending in a slash. The
  // filter and the default extension come from the content type.
  EXPECT_EQ(first.fileName, "logo.gif");
  EXPECT_EQ(first.filter, "image/gif (*.gif)|*.gif|All Files (*.*)|*.*||");
  EXPECT_EQ(first.defaultExtension, "gif");
  EXPECT_TRUE(first.overwritePrompt);
  EXPECT_EQ(prompt.Questions()[1].file.fileName, "index.htm");
  EXPECT_EQ(prompt.Questions()[1].file.filter, "text/html (*.htm)|*.htm|All Files (*.*)|*.*||");
  // The next dialog starts in the folder saved to last.
  EXPECT_EQ(prompt.Questions()[1].file.initialDirectory, state.scratch.Directory());
  EXPECT_EQ(ScratchDirectory::Read(savedPicture), gif);
  // Saving also measures the image, so the entry gains its width and height.
  EXPECT_EQ(picture->m_nWidth, 33);
  EXPECT_EQ(picture->m_nHeight, 22);
  // A missing source file is journalled, and no target file is created.
  EXPECT_TRUE(state.JournalHas(" ERROR: Unable to open cache file " + gone->m_pszLocalFile));
  EXPECT_FALSE(PathIsFile(state.scratch.Path("gone.htm")));
  EXPECT_EQ(view.Hints().back(), notify::kDeselectAll);
}

TEST_F(CommandsTest, SaveAsRefusesTheEntrysOwnCacheFile) {
  CCacheEntry* page = Add("http://host/p.htm", kTypeHtml, "<html>page</html>");
  view.selected = {page};
  std::string own = page->m_pszLocalFile;
  for (char& c : own) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  prompt.QueueChoice(own);  // the same file, named in other letters
  prompt.QueueChoice(state.scratch.Path("copy.htm"));
  document.OnCommand(cmd::kSaveAs);
  // The refusal adds one message between the two file dialogs, so there are three questions in
  // all. The comparison of file names ignores letter case.
  ASSERT_EQ(prompt.Questions().size(), 3u);
  EXPECT_EQ(prompt.Questions()[1].text,
            own + " is the cache's own copy of this entry. Choose another file.");
  // The cache's own file keeps its contents, and the second choice receives the copy.
  EXPECT_EQ(ScratchDirectory::Read(page->m_pszLocalFile), "<html>page</html>");
  EXPECT_EQ(ScratchDirectory::Read(state.scratch.Path("copy.htm")), "<html>page</html>");
}

TEST_F(CommandsTest, ACopyThatCannotBeCreatedIsJournalled) {
  CCacheEntry* page = Add("http://host/p.htm");
  std::string target = state.scratch.Path("no") + ScratchDirectory::Separator() + "p.htm";
  // The target folder does not exist, so the copy fails and the journal names the target.
  EXPECT_FALSE(CopyEntryFile(*page, page->m_pszLocalFile, target));
  EXPECT_TRUE(state.JournalHas(" ERROR: Unable to create file " + target));
}

TEST_F(CommandsTest, RemoveAllAsksThenEmptiesAndClosesTheCache) {
  CCacheEntry* a = Add("http://host/a");
  Add("http://host/b", kTypeGif);
  std::string fileOfA = a->m_pszLocalFile;
  // No keeps both entries, and the document stays open.
  prompt.QueueAnswer(PromptAnswer::kNo);
  document.OnCommand(cmd::kRemoveAllCache);
  EXPECT_EQ(document.GetEntryCount(), 2u);
  EXPECT_EQ(host.closed, 0);
  prompt.QueueAnswer(PromptAnswer::kYes);
  document.OnCommand(cmd::kRemoveAllCache);
  EXPECT_EQ(prompt.MessageTexts().back(),
            "Are you sure you wish to clear ALL entries from this cache?");
  // Yes empties the entries and counters, deletes the files, asks the view to rebuild and has the
  // host close the document once.
  EXPECT_EQ(document.GetEntryCount(), 0u);
  EXPECT_EQ(document.GetTotalSize(), 0u);
  EXPECT_EQ(document.GetImageCount(), 0u);
  EXPECT_FALSE(PathIsFile(fileOfA));
  EXPECT_EQ(view.Hints().back(), notify::kRebuildList);
  EXPECT_EQ(host.closed, 1);
}

TEST_F(CommandsTest, ClosingWritesTheSavedCacheIndex) {
  Add("http://host/a");
  std::string path = state.scratch.Path("Netscap2.cah");
  document.SetSavedIndexPath(path);
  document.OnCloseDocument();
  // The saved index starts with its format line. Then comes the entry's line, whose tab-separated
  // fields begin 0, 4, the file's base name F0.DAT and the URL.
  EXPECT_EQ(ScratchDirectory::Read(path).rfind(
                "Cache-Ferret-save-cache-index-format-1\r\n0\t4\tF0.DAT\thttp://host/a\t", 0),
            0u);
  EXPECT_EQ(host.closed, 1);
}

TEST_F(CommandsTest, SizingImagesMeasuresOneImageOfTheChosenTypePerStep) {
  std::string gif = "GIF87a";
  gif += std::string{1, 0, 1, 0, 0, 0, 0};
  gif += std::string{',', 0, 0, 0, 0, 5, 0, 6, 0, 0, 0, 0};
  CCacheEntry* first = Add("http://host/1.gif", kTypeGif, gif);
  Add("http://host/page", kTypeHtml);
  CCacheEntry* known = Add("http://host/2.gif", kTypeGif, gif);
  // A width other than -1 marks the second GIF as already measured.
  known->m_nWidth = 9;
  CCacheEntry* unreadable = Add("http://host/3.gif", kTypeGif, gif);
  RemoveFileAt(unreadable->m_pszLocalFile);
  RecordingOperation::Log pages;
  document.StartSizingImages(
      kTypeGif, std::make_unique<RecordingOperation>(pages, CIndexDoc::kWritingImagePages));
  EXPECT_EQ(document.GetState(), CIndexDoc::kSizingImages);
  // Each idle step measures one GIF of unknown size, and the image statistic counts the GIFs
  // measured.
  EXPECT_TRUE(document.IdleStep());
  EXPECT_EQ(first->m_nWidth, 5);
  EXPECT_EQ(first->m_nHeight, 6);
  EXPECT_EQ(document.Progress().m_nTotalSize, 1u);
  document.IdleStep();  // the unreadable one
  EXPECT_EQ(unreadable->m_nWidth, -1);
  // The second step also passes over the page and the already measured GIF. So done reaches 4, one
  // per entry, while the unreadable image stays at -1.
  EXPECT_EQ(document.Progress().m_nDone, 4u);
  document.IdleStep();  // the end hands over to the pages
  // Only the GIF sizes are now known, and the sizing hands over to the queued operation, which
  // begins.
  EXPECT_TRUE(document.m_bGifSizesKnown);
  EXPECT_FALSE(document.m_bJpegSizesKnown);
  EXPECT_EQ(document.GetState(), CIndexDoc::kWritingImagePages);
  EXPECT_EQ(pages.begun, 1);
  // The hints are one open hint, one progress hint per step (the last step included) and then a
  // close hint.
  EXPECT_EQ(view.Hints(),
            (std::vector<int>{notify::kOpenSizingProgress, notify::kProgress, notify::kProgress,
                              notify::kProgress, notify::kCloseProgress}));
}

TEST_F(CommandsTest, CancelWhileSizingEndsTheSizingAndWhatWasToFollowIt) {
  Add("http://host/1.gif", kTypeGif);
  Add("http://host/2.gif", kTypeGif);
  RecordingOperation::Log pages;
  document.StartSizingImages(
      kTypeGif, std::make_unique<RecordingOperation>(pages, CIndexDoc::kWritingImagePages));
  document.IdleStep();
  // Cancel during sizing returns the document to idle and closes the progress dialog.
  document.OnCommand(cmd::kProgressCancel);
  EXPECT_EQ(document.GetState(), CIndexDoc::kIdle);
  EXPECT_EQ(document.GetOperation(), nullptr);
  EXPECT_EQ(view.Hints().back(), notify::kCloseProgress);
  EXPECT_FALSE(document.IdleStep());  // nothing runs on
  // The queued operation is destroyed without beginning, no sizes count as known, and the document
  // stays open.
  EXPECT_EQ(pages.begun, 0);
  EXPECT_EQ(pages.destroyed, 1);
  EXPECT_FALSE(document.m_bGifSizesKnown);
  EXPECT_EQ(host.closed, 0);
  CCmdUI removeAll(cmd::kRemoveAllCache);
  document.OnUpdateCommand(cmd::kRemoveAllCache, removeAll);
  EXPECT_TRUE(removeAll.m_bEnabled);  // the document is idle for the user's commands again
}

}  // namespace
