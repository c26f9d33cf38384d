#include "entries/index_doc.h"

#include <gtest/gtest.h>

#include "entries/content_type.h"
#include "entries/tests/document_fixtures.h"

namespace {

std::unique_ptr<CCacheEntry> Entry(const std::string& url, int type, std::uint32_t size,
                                   std::uint32_t modified = 0) {
  return std::make_unique<CCacheEntry>(url, type, "/nowhere/" + std::to_string(size),
                                       std::to_string(modified), "1", std::to_string(size));
}

TEST(IndexDoc, CountsPagesImagesAndOthersByType) {
  CIndexDoc document;
  const int sizes[kContentTypeCount] = {1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024};
  for (int type = 0; type < kContentTypeCount; ++type) {
    document.AddEntry(Entry("http://host/" + std::to_string(type), type, sizes[type]));
  }
  EXPECT_EQ(document.GetPageCount(), 1u);   // 4
  EXPECT_EQ(document.GetImageCount(), 3u);  // 1, 2, 5
  EXPECT_EQ(document.GetOtherCount(), 5u);  // 0, 3, 7, 9, 10; not 6 and 8
  EXPECT_EQ(document.GetTotalSize(), 2047u);
  EXPECT_EQ(document.GetEntryCount(), 11u);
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
  CCacheEntry* replacement = document.AddEntry(Entry("http://host/a", kTypeJpeg, 7));
  EXPECT_EQ(document.GetEntryCount(), 2u);
  EXPECT_EQ(document.GetPageCount(), 0u);
  EXPECT_EQ(document.GetImageCount(), 2u);
  EXPECT_EQ(document.GetTotalSize(), 17u);
  EXPECT_EQ(*document.Entries().begin(), replacement);
  EXPECT_EQ(document.FindEntry("http://host/a", 0), replacement);
  EXPECT_EQ(view.deleted, std::vector<std::string>{"http://host/a"});
}

TEST(IndexDoc, FindEntryTriesATrailingSlashAndChecksTheModifiedDate) {
  CIndexDoc document;
  CCacheEntry* home = document.AddEntry(Entry("http://host/dir/#top", kTypeHtml, 1, 500));
  EXPECT_EQ(home->m_pszUrl, "http://host/dir/");
  EXPECT_EQ(document.FindEntry("http://host/dir/", 0), home);
  EXPECT_EQ(document.FindEntry("http://host/dir", 0), home);
  EXPECT_EQ(document.FindEntry("http://host/dir", 500), home);
  EXPECT_EQ(document.FindEntry("http://host/dir", 501), nullptr);
  EXPECT_EQ(document.FindEntry("http://host/di", 0), nullptr);
  EXPECT_EQ(document.FindEntry("HTTP://HOST/DIR/", 0), nullptr);
}

TEST(IndexDoc, FindEntryByLocalFileIsExact) {
  CIndexDoc document;
  auto entry = std::make_unique<CCacheEntry>("http://host/x", 4, "C:\\DUMP\\X.HTM", "1", "1", "1");
  CCacheEntry* added = document.AddEntry(std::move(entry));
  EXPECT_EQ(document.FindEntryByLocalFile("C:\\DUMP\\X.HTM"), added);
  EXPECT_EQ(document.FindEntryByLocalFile("c:\\dump\\x.htm"), nullptr);
}

TEST(IndexDoc, TheStepPositionSurvivesRemovingTheEntryAtIt) {
  CIndexDoc document;
  for (const char* url : {"http://h/1", "http://h/2", "http://h/3"})
    document.AddEntry(Entry(url, 4, 1));
  document.RestartSteps();
  EXPECT_TRUE(document.StepsAtStart());
  EXPECT_EQ(document.NextStepEntry()->m_pszUrl, "http://h/1");
  document.RemoveEntry(document.FindEntry("http://h/2", 0));  // the entry at the position
  EXPECT_EQ(document.NextStepEntry()->m_pszUrl, "http://h/3");
  EXPECT_EQ(document.NextStepEntry(), nullptr);
  document.AddEntry(Entry("http://h/4", 4, 1));  // added behind a finished walk
  EXPECT_EQ(document.NextStepEntry(), nullptr);
  document.RestartSteps();
  document.RemoveEntry(document.FindEntry("http://h/1", 0));
  EXPECT_EQ(document.NextStepEntry()->m_pszUrl, "http://h/3");
}

TEST(IndexDoc, RemovingAnEntryOfAnotherDocumentDoesNothing) {
  CIndexDoc first, second;
  first.AddEntry(Entry("http://h/1", 4, 1));
  CCacheEntry* other = second.AddEntry(Entry("http://h/1", 4, 1));
  first.RemoveEntry(other);
  EXPECT_EQ(first.GetEntryCount(), 1u);
  EXPECT_EQ(second.GetEntryCount(), 1u);
}

// Records which step each state runs.
class StepRecordingDoc : public CIndexDoc {
 public:
  void LoadStep() override { steps.push_back("load"); }
  void DumpStep() override { steps.push_back("dump"); }
  bool RelinkStep() override {
    steps.push_back("relink");
    return true;
  }
  void SearchStep() override { steps.push_back("search"); }
  void SizeImagesStep() override { steps.push_back("size"); }
  void ImagePagesStep() override { steps.push_back("pages"); }
  void DisplayCheckStep() override { steps.push_back("check"); }
  void BrowserStartStep() override { steps.push_back("start"); }
  void DisplayCopyStep() override { steps.push_back("copy"); }
  void BrowserWaitStep() override { steps.push_back("wait"); }
  std::vector<std::string> steps;
};

TEST(IndexDoc, IdleStepRunsTheStepOfTheStateAndWantsMoreWhileBusy) {
  const struct {
    int state;
    std::vector<std::string> steps;
    bool wantsMore;
  } cases[] = {
      {CIndexDoc::kIdle, {}, false},
      {CIndexDoc::kLoading, {"load", "load"}, true},
      {CIndexDoc::kDumping, {"dump"}, true},
      {CIndexDoc::kCheckingBrowser, {"check"}, true},
      {CIndexDoc::kStartingBrowser, {"start"}, true},
      {CIndexDoc::kCopyingForDisplay, {"copy"}, true},
      {CIndexDoc::kShown, {}, false},
      {CIndexDoc::kRelinking, {"relink"}, true},
      {CIndexDoc::kSearching, {"search"}, true},
      {CIndexDoc::kSizingImages, {"size"}, true},
      {CIndexDoc::kWritingImagePages, {"pages"}, true},
      {CIndexDoc::kWaitingForBrowser, {"wait"}, true},
  };
  for (const auto& c : cases) {
    StepRecordingDoc document;
    document.SetState(c.state);
    EXPECT_EQ(document.IdleStep(), c.wantsMore) << c.state;
    EXPECT_EQ(document.steps, c.steps) << c.state;
  }
}

TEST(IndexDoc, DefaultStepsReturnToIdle) {
  for (int state = CIndexDoc::kLoading; state <= CIndexDoc::kWaitingForBrowser; ++state) {
    if (state == CIndexDoc::kShown) continue;
    CIndexDoc document;
    document.SetState(state);
    EXPECT_FALSE(document.IdleStep()) << state;
    EXPECT_EQ(document.GetState(), CIndexDoc::kIdle) << state;
  }
}

}  // namespace
