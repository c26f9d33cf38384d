// The Folder view's area under a real window: choosing folders in the tree, Refresh, the
// favourites, and the tree following new sub-folders.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "folder/folder_area.h"
#include "forms/scripted_asker.h"
#include "testsupport/program_under_test.h"

namespace {

namespace fs = std::filesystem;
using gy::forms::TScriptedAsker;

class THostForm : public gy::forms::TWindow {
 public:
  THostForm() {
    RegisterClassOnce("TFolderAreaTestForm", 0, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    CreateHandle({.className = "TFolderAreaTestForm",
                  .style = WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                  .width = 400,
                  .height = 400});
  }
};

class FolderArea : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    INITCOMMONCONTROLSEX init{sizeof init, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&init);
  }
  void SetUp() override {
    folder = fs::path(TEST_BINARY_DIR) / "area" / "Fonts Here";
    // Left from the test before (the tree watches its folder until the area goes).
    fs::remove_all(folder.parent_path());
    fs::create_directories(folder / "Sub");
    area.Create(host.Handle());
    area.SetLook(HFONT(GetStockObject(DEFAULT_GUI_FONT)), HFONT(GetStockObject(DEFAULT_GUI_FONT)),
                 nullptr);
    area.SetBounds(0, 0, 380, 360);
    area.Show();
    area.OnReadFolder = [this](const std::string& path) { read.push_back(path); };
  }
  std::string Windows() const { return testsupport::WindowsPath(folder.string()) + "\\"; }
  int ChildCount(HTREEITEM item) {
    int count = 0;
    for (HTREEITEM child = TreeView_GetChild(area.Tree().Handle(), item); child;
         child = TreeView_GetNextSibling(area.Tree().Handle(), child))
      ++count;
    return count;
  }

  THostForm host;
  TScriptedAsker asker;
  TFolderArea area{asker};
  fs::path folder;
  std::vector<std::string> read;
};

TEST_F(FolderArea, ChoosingAFolderShowsItAndReadsItWhenAutoRetrieveIsOn) {
  EXPECT_EQ(area.FolderPath(), "Not a valid Folder");
  EXPECT_FALSE(area.SearchSubFolders());
  EXPECT_TRUE(area.AutoRetrieve());
  EXPECT_TRUE(area.IncludeOpenType());

  ASSERT_TRUE(area.Tree().SelectPath(Windows()));
  EXPECT_EQ(area.FolderPath(), Windows());
  EXPECT_EQ(read, std::vector<std::string>{Windows()});
  EXPECT_EQ(area.Tree().WatchedFolder(), Windows());

  // Without automatic retrieval neither choosing nor Refresh reads.
  area.SetChecks(true, false, false);
  area.tbbFolderRefreshClick();
  EXPECT_EQ(read.size(), 1u);
  EXPECT_TRUE(asker.Asked.empty());
}

TEST_F(FolderArea, AFolderWithoutAPathIsNoValidFolder) {
  ASSERT_TRUE(area.Tree().SelectPath(Windows()));
  // My Computer, the last root, yields no path.
  HTREEITEM root = TreeView_GetRoot(area.Tree().Handle());
  HTREEITEM computer = root;
  for (HTREEITEM next = root; next; next = TreeView_GetNextSibling(area.Tree().Handle(), next))
    computer = next;
  TreeView_SelectItem(area.Tree().Handle(), computer);
  EXPECT_EQ(area.FolderPath(), "Not a valid Folder");
  area.tbbFolderRefreshClick();
  EXPECT_EQ(asker.Texts(), std::vector<std::string>{
                               "You have to select another Folder. Glyphary\ris unable to start a "
                               "search from current Folder."});
}

TEST_F(FolderArea, AFavouriteThatCannotBeReachedIsReported) {
  std::string missing = Windows() + "Gone\\";
  area.SetFolderPath(Windows());
  area.BrowseTo(missing);
  EXPECT_EQ(asker.Texts(),
            std::vector<std::string>{
                "Glyphary was not able to browse to this Favourite Folder:\r   " + missing +
                "\rIt could be a missing CD-ROM or an unavailable network host."});
  EXPECT_EQ(area.FolderPath(), "Not a valid Folder");
  area.BrowseTo(Windows() + "sub");  // case does not matter, nor a missing backslash
  EXPECT_EQ(area.FolderPath(), Windows() + "Sub\\");
}

TEST_F(FolderArea, TheTreeFollowsNewSubFoldersOfTheSelectedFolder) {
  ASSERT_TRUE(area.Tree().SelectPath(Windows()));
  HTREEITEM selected = TreeView_GetSelection(area.Tree().Handle());
  TreeView_Expand(area.Tree().Handle(), selected, TVE_EXPAND);
  EXPECT_EQ(ChildCount(selected), 1);
  fs::create_directories(folder / "Added");
  // The watch thread posts its news; the tree lists the branch again when it arrives. The
  // limit only keeps a broken watch from hanging the run.
  auto start = std::chrono::steady_clock::now();
  MSG message;
  while (ChildCount(selected) < 2 &&
         std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    Sleep(10);
  }
  EXPECT_EQ(ChildCount(selected), 2);
}

}  // namespace
