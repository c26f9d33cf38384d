// Panels: what they paint, and where the notifications of their controls go.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "forms/combo_box.h"
#include "forms/label.h"
#include "forms/list_view.h"
#include "forms/panel.h"
#include "forms/scoped_handles.h"
#include "forms/window.h"

namespace gy::forms {
namespace {

// A form that records the WM_COMMAND and WM_NOTIFY messages reaching it.
class TRecordingForm : public TWindow {
 public:
  // Registers the form's class once with the button-face colour as background, then creates a 400
  // by 300 overlapped window that is never made visible.
  TRecordingForm() {
    RegisterClassOnce("TPanelTestForm", 0, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    CreateHandle(
        {.className = "TPanelTestForm", .style = WS_OVERLAPPEDWINDOW, .width = 400, .height = 300});
  }
  // Filled from wParam's low and high words by HandleMessage; tests compare or search it.
  std::vector<std::pair<int, int>> Commands;  // identifier, notification code
  // The sender handle and code from each WM_NOTIFY's NMHDR header.
  std::vector<std::pair<HWND, UINT>> Notifications;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_COMMAND) Commands.emplace_back(LOWORD(wParam), HIWORD(wParam));
    if (message == WM_NOTIFY) {
      const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
      Notifications.emplace_back(header.hwndFrom, header.code);
    }
    // Recording comes first, and the message still goes on to TWindow's handling so the form
    // behaves as usual.
    return TWindow::HandleMessage(message, wParam, lParam);
  }
};

class Panel : public testing::Test {
 protected:
  // The list view and combo box classes must be registered once before any test creates those
  // controls.
  static void SetUpTestSuite() {
    INITCOMMONCONTROLSEX init{sizeof init, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&init);
  }
  // A new form for every test, since gtest makes a new fixture object for each one.
  TRecordingForm form;
};

TEST_F(Panel, PassesItsControlsCommandsAndNotificationsToTheForm) {
  // Two nested panels check that a command from a control two levels deep climbs past both to the
  // form.
  TPanel outer;
  outer.Create(form.Handle());
  TPanel inner;
  inner.Create(outer.Handle());
  HWND button = CreateControl({.className = "BUTTON",
                               .style = WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON,
                               .parent = inner.Handle(),
                               .id = 7});
  // What the button sends its parent when it is clicked.
  SendMessageA(inner.Handle(), WM_COMMAND, MAKEWPARAM(7, BN_CLICKED),
               reinterpret_cast<LPARAM>(button));
  // Exactly one record: passing through two panels must not deliver the command twice.
  EXPECT_EQ(form.Commands, (std::vector<std::pair<int, int>>{{7, BN_CLICKED}}));

  TListView list;
  list.Create(outer.Handle(), 8);
  list.SetColumns({"Font Name"});
  list.AddSorted("Arial", {}, 0);
  // Cleared so only notifications caused by the selection below are searched; creating and filling
  // the list may already send some.
  form.Notifications.clear();
  // Selecting sends LVN_ITEMCHANGED to the list's parent panel, which must hand it on to the form.
  list.SetSelected(0, true);
  EXPECT_NE(std::find(form.Notifications.begin(), form.Notifications.end(),
                      std::make_pair(list.Handle(), static_cast<UINT>(LVN_ITEMCHANGED))),
            form.Notifications.end());
}

TEST_F(Panel, AControlWithAHandlerHearsItsNotificationOnceAndTheFormDoesNot) {
  TPanel panel;
  panel.Create(form.Handle());
  TComboBox box;
  box.Create(panel.Handle(), 9, {0, 0, 60, 200});
  int dropped = 0;
  // With a handler set, the wrapper takes CBN_DROPDOWN itself.
  box.OnDropDown = [&] { ++dropped; };
  // Opening sends CBN_DROPDOWN; closing sends CBN_CLOSEUP, so the count should reach exactly one.
  box.SetDroppedDown(true);
  box.SetDroppedDown(false);
  EXPECT_EQ(dropped, 1);
  // No recorded command may carry CBN_DROPDOWN while the handler is set; the identifier is printed
  // on failure.
  for (const auto& [id, code] : form.Commands) EXPECT_NE(code, CBN_DROPDOWN) << id;
  // Without a handler the notification reaches the form.
  box.OnDropDown = nullptr;
  box.SetDroppedDown(true);
  box.SetDroppedDown(false);
  EXPECT_NE(std::find(form.Commands.begin(), form.Commands.end(), std::make_pair(9, CBN_DROPDOWN)),
            form.Commands.end());
}

TEST_F(Panel, AControlThatIsGoneHearsNothing) {
  TPanel panel;
  panel.Create(form.Handle());
  HWND handle = nullptr;
  {
    TComboBox box;
    box.Create(panel.Handle(), 10, {0, 0, 60, 200});
    // Reports a failure if the destroyed wrapper is still reached.
    box.OnDropDown = [] { ADD_FAILURE() << "a destroyed wrapper was called"; };
    handle = box.Handle();
  }
  // Destroying the wrapper unregisters it, yet the control window outlives it: the message below
  // still makes it send CBN_DROPDOWN, which must go to the form.
  EXPECT_EQ(NotifiedControlOf(handle), nullptr);
  SendMessageA(handle, CB_SHOWDROPDOWN, TRUE, 0);
  EXPECT_NE(std::find(form.Commands.begin(), form.Commands.end(), std::make_pair(10, CBN_DROPDOWN)),
            form.Commands.end());
}

// The colour of a pixel of what `panel` paints as its background.
COLORREF PaintedPixel(const TPanel& panel, int x, int y) {
  // Paints into a 200 by 100 memory bitmap rather than the screen, so the pixels can be read
  // whatever is shown.
  TWindowDC screen(nullptr);
  TCreatedDC memory(CreateCompatibleDC(screen.Get()));
  TBitmapHandle bitmap(CreateCompatibleBitmap(screen.Get(), 200, 100));
  // Locals are destroyed in reverse order, so the bitmap is selected out before it and the DC are
  // released.
  TSelectedObject selected(memory.Get(), bitmap.Get());
  // The memory DC goes in wParam, so the panel's erase handling draws into the bitmap.
  SendMessageA(panel.Handle(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(memory.Get()), 0);
  return GetPixel(memory.Get(), x, y);
}

TEST_F(Panel, PaintsItsColourAndBevel) {
  struct {
    TPanelStyle style;
    COLORREF corner;    // top left
    COLORREF opposite;  // bottom right
  } const cases[] = {
      {{}, GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNFACE)},
      {{.color = RGB(200, 0, 0)}, RGB(200, 0, 0), RGB(200, 0, 0)},
      {{.color = RGB(200, 0, 0), .bevel = TBevel::Raised},
       GetSysColor(COLOR_BTNHIGHLIGHT),
       GetSysColor(COLOR_BTNSHADOW)},
      {{.bevel = TBevel::Lowered}, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT)},
  };
  for (const auto& each : cases) {
    TPanel panel;
    panel.Create(form.Handle(), each.style);
    // Matches the bitmap size PaintedPixel uses, so (0,0) and (199,99) are the panel's corner
    // pixels.
    panel.SetBounds(0, 0, 200, 100);
    EXPECT_EQ(PaintedPixel(panel, 0, 0), each.corner);
    EXPECT_EQ(PaintedPixel(panel, 199, 99), each.opposite);
    // The centre shows the fill even with a bevel: the style's colour, or button face when it has
    // none.
    EXPECT_EQ(PaintedPixel(panel, 100, 50), each.style.color.value_or(GetSysColor(COLOR_BTNFACE)));
    RECT content = panel.ContentRect();
    // A bevel shrinks the content on both sides; e.g. with width 200 the right edge is 200 minus
    // kBevelWidth.
    int inset = each.style.bevel == TBevel::None ? 0 : TPanel::kBevelWidth;
    EXPECT_EQ(content.left, inset);
    EXPECT_EQ(content.right, 200 - inset);
  }
}

TEST_F(Panel, GivesItsLabelsItsColour) {
  TPanel panel;
  panel.Create(form.Handle(), {.color = RGB(0, 90, 0)});
  TLabel label;
  label.Create(panel.Handle());
  TWindowDC screen(nullptr);
  TCreatedDC dc(CreateCompatibleDC(screen.Get()));
  // Asks the panel, as the label's parent, for the background brush the static control asks for
  // when it paints.
  auto brush = reinterpret_cast<HBRUSH>(SendMessageA(panel.Handle(), WM_CTLCOLORSTATIC,
                                                     reinterpret_cast<WPARAM>(dc.Get()),
                                                     reinterpret_cast<LPARAM>(label.Handle())));
  LOGBRUSH painted{};
  ASSERT_NE(GetObjectA(brush, sizeof painted, &painted), 0);
  EXPECT_EQ(painted.lbColor, RGB(0, 90, 0));
  // Besides the brush, the panel sets the DC's background colour, so the text background matches.
  EXPECT_EQ(GetBkColor(dc.Get()), RGB(0, 90, 0));
}

}  // namespace
}  // namespace gy::forms
