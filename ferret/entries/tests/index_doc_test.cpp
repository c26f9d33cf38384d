#include "entries/index_doc.h"

#include <gtest/gtest.h>

#include "entries/content_type.h"
#include "entries/tests/document_fixtures.h"
#include "framework/command_ids.h"

namespace {

std::unique_ptr<CCacheEntry> Entry(const std::string& url, int type, std::uint32_t size,
                                   std::uint32_t modified = 0) {
  return std::make_unique<CCacheEntry>(url, type, "/nowhere/" + std::to_string(size),
                                       std::to_string(modified), "1", std::to_string(size));
}

TEST(IndexDoc, CountsPagesImagesAndOthersByType) {
  CIndexDoc document;
  // The sizes are distinct powers of two, so each total shows exactly which types it includes, and
  // all eleven add up to 2047.
  const int sizes[kContentTypeCount] = {1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024};
  for (int type = 0; type < kContentTypeCount; ++type) {
    document.AddEntry(Entry("http://host/" + std::to_string(type), type, sizes[type]));
  }
  EXPECT_EQ(document.GetPageCount(), 1u);   // 4
  EXPECT_EQ(document.GetImageCount(), 3u);  // 1, 2, 5
  EXPECT_EQ(document.GetOtherCount(), 5u);  // 0, 3, 7, 9, 10; not 6 and 8
  EXPECT_EQ(document.GetTotalSize(), 2047u);
  EXPECT_EQ(document.GetEntryCount(), 11u);
  // Removing types 10 and 4 takes out 1024 and 16 bytes, one other entry and the one page.
  document.RemoveEntry(document.FindEntry("http://host/10", 0));
  document.RemoveEntry(document.FindEntry("http://host/4", 0));
  EXPECT_EQ(document.GetPageCount(), 0u);
  EXPECT_EQ(document.GetOtherCount(), 4u);
  EXPECT_EQ(document.GetTotalSize(), 2047u - 1024u - 16u);
}

TEST(IndexDoc, ReplacingAnEntryKeepsItsPlaceReplacesItsCountsAndTellsTheViews) {
  CIndexDoc document;
  RecordingListView view;
  document.AddView(&view);
  document.AddEntry(Entry("http://host/a", kTypeHtml, 100));
  document.AddEntry(Entry("http://host/b", kTypeGif, 10));
  // A second entry with the same URL replaces the first: the HTML page's count and 100 bytes go
  // and the JPEG's are added, giving 10 + 7 = 17 bytes, two images and no page.
  CCacheEntry* replacement = document.AddEntry(Entry("http://host/a", kTypeJpeg, 7));
  EXPECT_EQ(document.GetEntryCount(), 2u);
  EXPECT_EQ(document.GetPageCount(), 0u);
  EXPECT_EQ(document.GetImageCount(), 2u);
  EXPECT_EQ(document.GetTotalSize(), 17u);
  // The replacement takes the old entry's first place, and the views were told the old one was
  // removed.
  EXPECT_EQ(*document.Entries().begin(), replacement);
  EXPECT_EQ(document.FindEntry("http://host/a", 0), replacement);
  EXPECT_EQ(view.deleted, std::vector<std::string>{"http://host/a"});
}

TEST(IndexDoc, FindEntryTriesATrailingSlashAndChecksTheModifiedDate) {
  CIndexDoc document;
  // The fragment "#top" is cut from the URL when the entry is added.
  CCacheEntry* home = document.AddEntry(Entry("http://host/dir/#top", kTypeHtml, 1, 500));
  EXPECT_EQ(home->m_pszUrl, "http://host/dir/");
  EXPECT_EQ(document.FindEntry("http://host/dir/", 0), home);
  // A URL without its trailing slash is tried again with one, but a shorter prefix is not matched.
  EXPECT_EQ(document.FindEntry("http://host/dir", 0), home);
  // A nonzero second argument must match the modified date of 500, while 0 skips that check.
  EXPECT_EQ(document.FindEntry("http://host/dir", 500), home);
  EXPECT_EQ(document.FindEntry("http://host/dir", 501), nullptr);
  EXPECT_EQ(document.FindEntry("http://host/di", 0), nullptr);
  // URLs are compared with case.
  EXPECT_EQ(document.FindEntry("HTTP://HOST/DIR/", 0), nullptr);
}

TEST(IndexDoc, FindEntryByLocalFileIsExact) {
  CIndexDoc document;
  auto entry = std::make_unique<CCacheEntry>("http://host/x", 4, "C:\\DUMP\\X.HTM", "1", "1", "1");
  CCacheEntry* added = document.AddEntry(std::move(entry));
  EXPECT_EQ(document.FindEntryByLocalFile("C:\\DUMP\\X.HTM"), added);
  // The local path is compared with case too.
  EXPECT_EQ(document.FindEntryByLocalFile("c:\\dump\\x.htm"), nullptr);
}

TEST(IndexDoc, TheStepPositionSurvivesRemovingTheEntryAtIt) {
  CIndexDoc document;
  for (const char* url : {"http://h/1", "http://h/2", "http://h/3"})
    document.AddEntry(Entry(url, 4, 1));
  // RestartSteps puts the walk at the first entry; NextStepEntry returns the entry there and moves
  // on.
  document.RestartSteps();
  EXPECT_TRUE(document.StepsAtStart());
  EXPECT_EQ(document.NextStepEntry()->m_pszUrl, "http://h/1");
  // After h/1 is returned the position is at h/2; removing h/2 moves the position on to h/3
  // instead of losing it.
  document.RemoveEntry(document.FindEntry("http://h/2", 0));  // the entry at the position
  EXPECT_EQ(document.NextStepEntry()->m_pszUrl, "http://h/3");
  EXPECT_EQ(document.NextStepEntry(), nullptr);
  // h/4 is added after a finished walk and is not picked up until the walk restarts.
  document.AddEntry(Entry("http://h/4", 4, 1));  // added behind a finished walk
  EXPECT_EQ(document.NextStepEntry(), nullptr);
  document.RestartSteps();
  // Removing the entry at the start also moves the position on, and with h/2 gone the next entry
  // is h/3.
  document.RemoveEntry(document.FindEntry("http://h/1", 0));
  EXPECT_EQ(document.NextStepEntry()->m_pszUrl, "http://h/3");
}

TEST(IndexDoc, RemovingAnEntryOfAnotherDocumentDoesNothing) {
  CIndexDoc first, second;
  first.AddEntry(Entry("http://h/1", 4, 1));
  CCacheEntry* other = second.AddEntry(Entry("http://h/1", 4, 1));
  // RemoveEntry ignores an entry that is not in this document, so both counts stay as they were.
  first.RemoveEntry(other);
  EXPECT_EQ(first.GetEntryCount(), 1u);
  EXPECT_EQ(second.GetEntryCount(), 1u);
}

TEST(IndexDoc, TheRunningOperationGivesTheStateAndGetsTheIdleSteps) {
  CIndexDoc document;
  RecordingOperation::Log log;
  EXPECT_FALSE(document.IdleStep());  // idle: nothing to do
  // StartOperation begins the operation at once, and GetState reports the operation's State.
  document.StartOperation(std::make_unique<RecordingOperation>(log, CIndexDoc::kSearching, 3));
  EXPECT_EQ(log.begun, 1);
  EXPECT_EQ(document.GetState(), CIndexDoc::kSearching);
  // IdleStep returns true while an operation remains after its step.
  EXPECT_TRUE(document.IdleStep());
  EXPECT_TRUE(document.IdleStep());
  // The operation ends itself in its third step, so IdleStep returns false, the document destroys
  // it and the state goes back to kIdle.
  EXPECT_FALSE(document.IdleStep());  // the third step ends it
  EXPECT_EQ(log.steps, 3);
  EXPECT_EQ(log.destroyed, 1);
  EXPECT_EQ(document.GetState(), CIndexDoc::kIdle);
  EXPECT_EQ(document.GetOperation(), nullptr);
  // With nothing running, IdleStep does not step the old operation again.
  EXPECT_FALSE(document.IdleStep());
  EXPECT_EQ(log.steps, 3);
}

// Hands over to the next operation from its step, as sizing images hands over to the pages.
class HandingOverOperation : public CIndexOperation {
 public:
  // Holds the operation to start next until this one's first step.
  explicit HandingOverOperation(std::unique_ptr<CIndexOperation> next) : m_next(std::move(next)) {}
  int State() const override { return CIndexDoc::kSizingImages; }
  // Starting another operation from a step replaces this one and begins the next.
  void Step(CIndexDoc& document) override {
    document.StartOperation(std::move(m_next));
    m_next = nullptr;  // still alive until this step returns
  }

 private:
  std::unique_ptr<CIndexOperation> m_next;
};

TEST(IndexDoc, AnOperationCanHandOverToTheNextOne) {
  CIndexDoc document;
  RecordingOperation::Log log;
  document.StartOperation(std::make_unique<HandingOverOperation>(
      std::make_unique<RecordingOperation>(log, CIndexDoc::kWritingImagePages, 1)));
  // The queued operation is not begun until the first step hands it over.
  EXPECT_EQ(log.begun, 0);
  EXPECT_TRUE(document.IdleStep());
  EXPECT_EQ(log.begun, 1);
  EXPECT_EQ(document.GetState(), CIndexDoc::kWritingImagePages);
  // Its single step ends it, and the document destroys it.
  EXPECT_FALSE(document.IdleStep());
  EXPECT_EQ(log.destroyed, 1);
}

TEST(IndexDoc, CancelEndsTheOperationUnlessItRunsToItsEnd) {
  // Run once with an operation that can be cancelled and once with one that cannot.
  for (bool cancellable : {true, false}) {
    CIndexDoc document;
    RecordingListView view;
    document.AddView(&view);
    RecordingOperation::Log log;
    document.StartOperation(
        std::make_unique<RecordingOperation>(log, CIndexDoc::kRelinking, 1000, cancellable));
    document.IdleStep();
    // Either way the views get only kCloseProgress; only a cancellable operation gets Cancel and
    // is ended, while the other keeps its state and goes on stepping.
    document.OnCommand(cmd::kProgressCancel);
    EXPECT_EQ(view.Hints(), std::vector<int>{notify::kCloseProgress}) << cancellable;
    EXPECT_EQ(log.cancelled, cancellable ? 1 : 0);
    EXPECT_EQ(document.GetState(), cancellable ? CIndexDoc::kIdle : CIndexDoc::kRelinking);
    EXPECT_EQ(document.IdleStep(), !cancellable);
    EXPECT_EQ(log.steps, cancellable ? 1 : 2);
  }
}

TEST(IndexDoc, WithoutAReaderLoadingEndsAtTheFirstStep) {
  CIndexDoc document;
  // With no reader, BeginLoading still enters kLoading, and the first IdleStep ends it.
  document.BeginLoading();
  EXPECT_EQ(document.GetState(), CIndexDoc::kLoading);
  EXPECT_FALSE(document.IdleStep());
  EXPECT_EQ(document.GetState(), CIndexDoc::kIdle);
}

}  // namespace
