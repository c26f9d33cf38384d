// The controls of the component layer, created for real under a plain host window.
#include <gtest/gtest.h>

#include <algorithm>

#include "forms/combo_box.h"
#include "forms/label.h"
#include "forms/list_box.h"
#include "forms/list_view.h"
#include "forms/menu.h"
#include "forms/scoped_handles.h"
#include "forms/splitter.h"
#include "forms/status_bar.h"
#include "forms/tool_bar.h"
#include "forms/window.h"

namespace gy::forms {
namespace {

// A plain 600 by 400 top-level window, never shown, that parents each test's controls.
class THost : public TWindow {
 public:
  THost() {
    RegisterClassOnce("TFormsTestHost", 0, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    CreateHandle({.className = "TFormsTestHost",
                  .style = WS_OVERLAPPEDWINDOW,
                  .caption = "host",
                  .width = 600,
                  .height = 400});
  }
};

class Controls : public testing::Test {
 protected:
  // Registers the common control classes once per suite, before any fixture creates a control.
  static void SetUpTestSuite() {
    INITCOMMONCONTROLSEX init{sizeof init, ICC_WIN95_CLASSES | ICC_COOL_CLASSES};
    InitCommonControlsEx(&init);
  }
  THost host;
};

TEST_F(Controls, ListViewKeepsCaptionsInLstrcmpOrderWithSubItemsAndData) {
  TListView list;
  list.Create(host.Handle(), 1);
  list.SetColumns({"Font Name", "Style", "Family", "Type"});
  ASSERT_EQ(list.ColumnCount(), 4);
  EXPECT_EQ(list.ColumnCaption(3), "Type");

  int data[4] = {};
  const char* captions[] = {"Zeta", "alpha", "Beta", "Alpha"};
  // Each item gets the subitems Regular and Swiss, image index i and a pointer to data[i], so its
  // insertion order stays traceable after sorting.
  for (int i = 0; i < 4; ++i) list.AddSorted(captions[i], {"Regular", "Swiss"}, i, &data[i]);
  // The caption added last, not the one that sorted last.
  EXPECT_EQ(list.LastAddedCaption(), "Alpha");

  std::vector<std::string> expected(std::begin(captions), std::end(captions));
  // The expected order comes from lstrcmpA itself, the comparison the list view is checked
  // against.
  std::sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
    return lstrcmpA(a.c_str(), b.c_str()) < 0;
  });
  ASSERT_EQ(list.Count(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(list.Caption(i), expected[static_cast<size_t>(i)]);
  // Case-sensitive: both spellings stay, and "Beta" sorts after both alphas.
  EXPECT_EQ(list.Caption(2), "Beta");
  // Zeta sorts last of the four, so it sits at index 3. It was added first, with image 0 and
  // &data[0].
  int zeta = 3;
  EXPECT_EQ(list.SubItem(zeta, 1), "Regular");
  EXPECT_EQ(list.SubItem(zeta, 2), "Swiss");
  EXPECT_EQ(list.Image(zeta), 0);
  EXPECT_EQ(list.Data(zeta), &data[0]);

  // Keeps only the first column; DeleteAll then empties the items and clears LastAddedCaption.
  list.DeleteColumnsAfterFirst();
  EXPECT_EQ(list.ColumnCount(), 1);
  list.DeleteAll();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.LastAddedCaption(), "");
}

// The image list belongs to whoever gave it: the list view leaves it when it goes.
TEST_F(Controls, ListViewLeavesItsImageListToItsOwner) {
  // Initial size 1 and grow step 0; SetImageCount then sets the count to 2.
  TImageList images(ImageList_Create(16, 16, ILC_COLOR24, 1, 0));
  ASSERT_TRUE(images);
  ImageList_SetImageCount(images.Get(), 2);
  {
    // The host and the list view both go out of scope at the block's end, before the image list is
    // checked.
    THost other;
    TListView list;
    list.Create(other.Handle(), 1);
    list.SetImageList(images.Get());
  }
  // A count still at 2 shows the image list outlived the list view.
  EXPECT_EQ(ImageList_GetImageCount(images.Get()), 2);
}

TEST_F(Controls, ListViewSelectsInvertsAndCounts) {
  TListView list;
  list.Create(host.Handle(), 1);
  list.SetColumns({"Font Name"});
  for (const char* caption : {"a", "b", "c", "d"}) list.AddSorted(caption, {}, 0);
  EXPECT_EQ(list.FirstSelected(), -1);
  list.SetSelected(1, true);
  list.SetSelected(3, true);
  EXPECT_EQ(list.SelectedCount(), 2);
  EXPECT_EQ(list.FirstSelected(), 1);
  EXPECT_EQ(list.NextSelected(1), 3);
  // Items 1 and 3 were selected, so inverting leaves 0 and 2.
  list.InvertSelection();
  EXPECT_TRUE(list.Selected(0));
  EXPECT_FALSE(list.Selected(1));
  EXPECT_TRUE(list.Selected(2));
  EXPECT_FALSE(list.Selected(3));
  list.SelectAll(true);
  EXPECT_EQ(list.SelectedCount(), 4);
}

TEST_F(Controls, ListBoxKeepsObjectsWithItsSortedItems) {
  TOwnerDrawListBox box;
  box.Create(host.Handle(), 2);
  // Added out of order: the box sorts by text, puts Arial first, and each object moves with its
  // text.
  box.Add("Tahoma", 7);
  box.Add("Arial", 3);
  ASSERT_EQ(box.Count(), 2);
  EXPECT_EQ(box.Text(0), "Arial");
  EXPECT_EQ(box.Object(0), 3);
  EXPECT_EQ(box.IndexOfObject(7), 1);
  EXPECT_EQ(box.IndexOfObject(5), -1);
  box.SetSelected(1, true);
  EXPECT_EQ(box.SelectedIndices(), std::vector<int>{1});
  box.SetItemHeight(0, 37);
  EXPECT_EQ(box.ItemHeight(0), 37);
  // Deleting item 0 shifts Tahoma down to index 0.
  box.Delete(0);
  EXPECT_EQ(box.Text(0), "Tahoma");
}

TEST_F(Controls, StatusBarGivesTheFirstPanelWhatTheOthersLeave) {
  TStatusBar bar;
  bar.Create(host.Handle(), 3);
  // The 0 for panel 0 is only a placeholder that Resize overwrites.
  bar.SetPanelWidths({0, 140, 21, 100, 19});
  bar.Resize();
  RECT client{};
  GetClientRect(bar.Handle(), &client);
  EXPECT_EQ(bar.PanelWidth(0), client.right - (140 + 21 + 100 + 19));
  bar.SetText(1, "1 of 2 fonts selected");
  EXPECT_EQ(bar.Text(1), "1 of 2 fonts selected");
  // Panel 3 begins after panels 0, 1 and 2.
  RECT third = bar.PanelRect(3);
  EXPECT_NEAR(third.left, bar.PanelWidth(0) + 140 + 21, 3);  // the bar draws borders between panels
}

TEST_F(Controls, SplitterKeepsBothPanesAtLeastMinSizeWide) {
  TSplitter splitter;
  splitter.Create(host.Handle());
  splitter.SetMinSize(48);
  // With minSize 48 and a parent of 500, 10 is below the minimum and is raised to 48.
  EXPECT_EQ(splitter.ClampedWidth(10, 500), 48);
  EXPECT_EQ(splitter.ClampedWidth(200, 500), 200);
  // 490 is past the widest allowed, which is 500 less the bar and the right pane's minimum.
  EXPECT_EQ(splitter.ClampedWidth(490, 500), 500 - splitter.Width() - 48);
}

TEST_F(Controls, ToolBarButtonsKeepStatesAndTwoPartHints) {
  TToolBar bar;
  bar.Create(host.Handle(), 4, nullptr);
  // A hint holds a short and a long part split by '|'; Hint returns the whole string.
  bar.AddButton(101, 0, TButtonKind::GroupCheck, "Edit Mode|Switches to edit mode.");
  bar.AddButton(102, 1, TButtonKind::GroupCheck, "Compare Mode|Switches to compare mode.");
  bar.AddSeparator();
  bar.AddButton(103, 2, TButtonKind::Check, "ANSI Table|Shows characters.");
  bar.SetChecked(101, true);
  // Checking 102 in the same group as 101 is expected to leave 102 checked.
  bar.SetChecked(102, true);
  bar.SetEnabled(103, false);
  EXPECT_TRUE(bar.Checked(102));
  EXPECT_FALSE(bar.Enabled(103));
  bar.SetImage(103, 5);
  EXPECT_EQ(bar.Image(103), 5);
  EXPECT_EQ(bar.Hint(102), "Compare Mode|Switches to compare mode.");
  EXPECT_EQ(bar.Hint(999), "");
}

TEST_F(Controls, MenuHelpersCheckEnableAndRenameByCommand) {
  TMenuHandle owned(CreateMenu());
  HMENU menu = owned.Get();
  // The popup becomes part of menu through AppendMenuA with MF_POPUP; only the top menu is held by
  // owned.
  HMENU sub = CreatePopupMenu();
  AppendMenuA(sub, MF_STRING, 10, "&Screen fonts");
  AppendMenuA(sub, MF_STRING, 11, "&Printer fonts");
  AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "&View");
  // Items 10 and 11 live in the submenu but are found by command from the top menu.
  CheckRadioItem(menu, 10, 11, 11);
  EXPECT_FALSE(ItemChecked(menu, 10));
  EXPECT_TRUE(ItemChecked(menu, 11));
  EnableItem(menu, 10, false);
  EXPECT_FALSE(ItemEnabled(menu, 10));
  SetItemCaption(menu, 10, "&Screen");
  EXPECT_EQ(ItemCaption(menu, 10), "&Screen");
  EXPECT_FALSE(HasItem(menu, 12));
}

// Types `text` into a drop-down combo box's edit field, one character at a time.
void TypeInto(const TComboBox& box, const std::string& text) {
  // A drop-down combo box's edit field is its first child window.
  HWND edit = GetWindow(box.Handle(), GW_CHILD);
  // The cast to unsigned char keeps characters above 127 from sign-extending into WPARAM.
  for (char character : text) SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(character), 0);
}

TEST_F(Controls, ComboBoxHoldsItemsTextAndChoice) {
  TComboBox box;
  box.Create(host.Handle(), 5, {10, 10, 60, 200});
  box.SetItems({"8", "10", "12"});
  box.AddItem("14");
  ASSERT_EQ(box.Count(), 4);
  EXPECT_EQ(box.Item(3), "14");
  // An index past the end gives an empty string.
  EXPECT_EQ(box.Item(4), "");
  EXPECT_EQ(box.ItemIndex(), -1);

  box.SetItemIndex(1);
  EXPECT_EQ(box.ItemIndex(), 1);
  EXPECT_EQ(box.Text(), "10");
  box.SetText("11");
  EXPECT_EQ(box.Text(), "11");

  box.SetText("");
  box.SetMaxLength(3);
  // The length limit of 3 refuses the fourth typed character.
  TypeInto(box, "1234");
  EXPECT_EQ(box.Text(), "123");

  box.SetItems({"9"});
  EXPECT_EQ(box.Count(), 1);
}

TEST_F(Controls, ComboBoxTellsItsOwnerWhatHappened) {
  TComboBox box;
  box.Create(host.Handle(), 5, {10, 10, 60, 200});
  box.SetItems({"8", "10"});
  std::vector<std::string> heard;
  // Each handler records its event with the box's state at that moment, so both the order and the
  // values can be checked.
  box.OnChange = [&] { heard.push_back("change " + box.Text()); };
  box.OnDropDown = [&] { heard.push_back("drop down"); };
  box.OnSelect = [&] { heard.push_back("select " + std::to_string(box.ItemIndex())); };

  TypeInto(box, "7");
  box.SetDroppedDown(true);
  EXPECT_TRUE(box.DroppedDown());
  // Choosing with the keyboard in the open list changes the choice.
  SendMessageA(box.Handle(), WM_KEYDOWN, VK_DOWN, 0);
  box.SetDroppedDown(false);
  EXPECT_FALSE(box.DroppedDown());
  // At least three events must arrive; only the first three are checked, in order.
  ASSERT_GE(heard.size(), 3u);
  EXPECT_EQ(heard[0], "change 7");
  EXPECT_EQ(heard[1], "drop down");
  EXPECT_EQ(heard[2], "select 0");
}

TEST_F(Controls, LabelStylesBecomeTheStaticControlsStyles) {
  // Each case gives the label style, the style bits that must be set, the bits that must be clear,
  // and the expected client-edge extended bit.
  struct {
    TLabelStyle style;
    DWORD styleBits;
    DWORD withoutBits;
    DWORD ex_styleBits;
  } const cases[] = {
      {{}, SS_LEFT | SS_CENTERIMAGE, WS_BORDER | SS_PATHELLIPSIS, 0},
      {{.alignment = TAlignment::Centre}, SS_CENTER, 0, 0},
      {{.alignment = TAlignment::Right, .border = true}, SS_RIGHT | WS_BORDER, 0, 0},
      // A sunken edge is the only frame, whatever `border` says.
      {{.sunken = true, .border = true, .pathEllipsis = true},
       SS_PATHELLIPSIS,
       WS_BORDER,
       WS_EX_CLIENTEDGE},
  };
  for (const auto& each : cases) {
    TLabel label;
    label.Create(host.Handle(), each.style);
    label.SetText("C:\\Fonts\\");
    EXPECT_EQ(label.Text(), "C:\\Fonts\\");
    auto style = static_cast<DWORD>(GetWindowLongPtrA(label.Handle(), GWL_STYLE));
    auto exStyle = static_cast<DWORD>(GetWindowLongPtrA(label.Handle(), GWL_EXSTYLE));
    // The SS_TYPEMASK bits form one value, so the type is compared exactly; the other listed bits
    // need only be present.
    EXPECT_EQ(style & SS_TYPEMASK, each.styleBits & SS_TYPEMASK);
    EXPECT_EQ(style & ~SS_TYPEMASK & each.styleBits, each.styleBits & ~SS_TYPEMASK);
    EXPECT_EQ(style & each.withoutBits, 0u);
    EXPECT_EQ(exStyle & WS_EX_CLIENTEDGE, each.ex_styleBits);
    // Destroys each label so the next case starts without it under the host.
    DestroyWindow(label.Handle());
  }
}

}  // namespace
}  // namespace gy::forms
