// The print preview window without a printer: the pages of a generation, paging, the zoom
// box and buttons, fitting on resize, Esc during a generation and a missing method, the
// toolbar's texts in their controls.
#include <windows.h>

#include <gtest/gtest.h>

#include "fontproc/win/tests/system_fonts.h"
#include "forms/scripted_asker.h"
#include "print/ui/print_preview.h"

namespace {

// Tests the print preview window with a fixture that feeds it settings, five sheet entries and one
// edit line through its callback members. Entry 1 is unselected, so an ANSI-table generation
// yields 4 pages. The lambdas read the fixture's members on every call, so a test can edit
// settings_ or entries_ and call GeneratePages again to see the effect. TScriptedAsker records any
// message the preview shows instead of opening a box. The tests check the status bar, the paging
// buttons, the zoom box, fitting on resize, Esc during generation, a missing method and the
// toolbar layout.
class PrintPreview : public ::testing::Test {
 protected:
  PrintPreview() : preview_(nullptr, asker_, nullptr) {
    // The first TrueType face on the screen is used when there is one. Otherwise a fixed face name
    // is used.
    std::optional<TSystemFace> face = FirstScreenFace(TRUETYPE_FONTTYPE);
    std::string faceName = face ? face->Face : "Arial";
    settings_.fontName = faceName;
    settings_.printMethod = pmAnsiTables;
    for (int i = 0; i < 5; ++i) {
      TSheetEntry entry;
      entry.caption = "Face " + std::to_string(i);
      entry.font.face = faceName;
      // Four of the five entries are selected, and that count drives the expected page count.
      entry.selected = i != 1;
      entries_.push_back(entry);
    }
    // The lambdas capture this and return the current values, not a snapshot taken at
    // construction.
    preview_.Settings = [this] { return settings_; };
    preview_.Entries = [this] { return entries_; };
    preview_.EditLines = [] { return std::vector<std::string>{"Sample"}; };
  }
  ~PrintPreview() override { preview_.Show(SW_HIDE); }

  // Panel 0 of the status bar carries the "Page n of m" text.
  std::string Status() { return preview_.StatusBar().Text(0); }

  gy::forms::TScriptedAsker asker_;
  TfrmPrintPreview preview_;
  TPrintSettings settings_;
  std::vector<TSheetEntry> entries_;
};

TEST_F(PrintPreview, ShowsTheGeneratedPagesAndPagesThroughThem) {
  // The page view stays hidden and the Next button disabled until a generation has finished.
  EXPECT_FALSE(IsWindowVisible(preview_.View().Handle())) << "hidden until a generation ends";
  EXPECT_FALSE(preview_.ButtonEnabled(TfrmPrintPreview::kNextId));
  preview_.ShowPreview();
  EXPECT_TRUE(IsWindowVisible(preview_.View().Handle()));
  EXPECT_EQ(preview_.Prn().PageCount(), 4);  // an ANSI table per selected font
  EXPECT_EQ(Status(), "Page 1 of 4");
  EXPECT_FALSE(preview_.ProgressVisible());
  EXPECT_FALSE(preview_.ButtonEnabled(TfrmPrintPreview::kPreviousId));
  EXPECT_TRUE(preview_.ButtonEnabled(TfrmPrintPreview::kNextId));

  struct Step {
    int button;
    const char* status;
    bool previous, next;
  };
  // Each row gives a button to press and the status and button states expected afterwards.
  const Step kSteps[] = {
      {TfrmPrintPreview::kNextId, "Page 2 of 4", true, true},
      {TfrmPrintPreview::kNextId, "Page 3 of 4", true, true},
      {TfrmPrintPreview::kNextId, "Page 4 of 4", true, false},
      {TfrmPrintPreview::kNextId, "Page 4 of 4", true, false},  // already at the last page
      {TfrmPrintPreview::kPreviousId, "Page 3 of 4", true, true},
  };
  for (const Step& step : kSteps) {
    SendMessageA(preview_.Handle(), WM_COMMAND, step.button, 0);
    EXPECT_EQ(Status(), step.status);
    EXPECT_EQ(preview_.ButtonEnabled(TfrmPrintPreview::kPreviousId), step.previous) << step.status;
    EXPECT_EQ(preview_.ButtonEnabled(TfrmPrintPreview::kNextId), step.next) << step.status;
  }

  // One font, one page: neither paging button.
  for (TSheetEntry& entry : entries_) entry.selected = false;
  entries_[0].selected = true;
  preview_.GeneratePages();
  EXPECT_EQ(Status(), "Page 1 of 1");
  EXPECT_FALSE(preview_.ButtonEnabled(TfrmPrintPreview::kPreviousId));
  EXPECT_FALSE(preview_.ButtonEnabled(TfrmPrintPreview::kNextId));
  // No message was shown during any of these generations.
  EXPECT_TRUE(asker_.Texts().empty());
}

TEST_F(PrintPreview, ZoomBoxAndButtons) {
  preview_.ShowPreview();
  TPageView& view = preview_.View();
  // Showing fits the whole page: the page lies inside the view.
  RECT client{};
  GetClientRect(view.Handle(), &client);
  SIZE page = view.ScreenPageSize();
  // The fitted page, plus its shadow on both sides and a 2-pixel border, must lie inside the
  // view's client area.
  EXPECT_LE(page.cx + 2 * view.ShadowOffset() + 2, client.right);
  EXPECT_LE(page.cy + 2 * view.ShadowOffset() + 2, client.bottom);
  EXPECT_EQ(preview_.ZoomBox().Text(), std::to_string(view.ZoomPercent()) + "%");

  preview_.ZoomBox().SetText("150");
  // The typed "150" is applied, and the box text is rewritten with a percent sign.
  preview_.ZoomBoxEnter();
  EXPECT_EQ(view.ZoomPercent(), 150);
  EXPECT_EQ(preview_.ZoomBox().Text(), "150%");
  preview_.ZoomBoxEnter();  // "150%" is no number: nothing changes
  EXPECT_EQ(view.ZoomPercent(), 150);
  EXPECT_EQ(preview_.ZoomBox().Text(), "150%");
  // The horizontal scroll range is the page width plus 6 pixels. For example, a 1000-pixel page
  // gives 1006.
  EXPECT_EQ(view.HorizontalRange(), view.ScreenPageSize().cx + 2 * 2 + 2);

  // Index 6 of the zoom list.
  preview_.ZoomBoxChosen(6);  // "25%"
  EXPECT_EQ(view.ZoomPercent(), 25);
  // The box text follows the zoom only on a timer tick, so the test calls the tick directly.
  preview_.ShowZoomInBox();  // the timer's tick
  EXPECT_EQ(preview_.ZoomBox().Text(), "25%");

  SendMessageA(preview_.Handle(), WM_COMMAND, TfrmPrintPreview::kZoom100Id, 0);
  EXPECT_EQ(view.ZoomPercent(), 100);
  EXPECT_EQ(preview_.ZoomBox().Text(), "100%");

  // "Page Width" refits the width on every resize.
  SendMessageA(preview_.Handle(), WM_COMMAND, TfrmPrintPreview::kPageWidthId, 0);
  int wide = view.ZoomPercent();
  RECT window{};
  GetWindowRect(preview_.Handle(), &window);
  // Shrinks the window to two thirds of its width and keeps its height, position and z-order.
  SetWindowPos(preview_.Handle(), nullptr, 0, 0, (window.right - window.left) * 2 / 3,
               window.bottom - window.top, SWP_NOMOVE | SWP_NOZORDER);
  // A narrower window refits Page Width to a smaller zoom.
  EXPECT_LT(view.ZoomPercent(), wide);
  EXPECT_EQ(preview_.ZoomBox().Text(), std::to_string(view.ZoomPercent()) + "%");
  GetClientRect(view.Handle(), &client);
  EXPECT_LE(view.ScreenPageSize().cx, client.right);
}

TEST_F(PrintPreview, EscDuringGenerationKeepsThePagesSoFar) {
  int fontsDone = 0;
  preview_.OnFontDone = [&] {
    // The key is posted rather than sent, so it waits in the queue until the generation next pumps
    // messages.
    if (++fontsDone == 1) PostMessageA(preview_.View().Handle(), WM_KEYDOWN, VK_ESCAPE, 0);
    // While the callback runs, generation is in progress: the progress bar shows and the view is
    // hidden.
    EXPECT_TRUE(preview_.Generating());
    EXPECT_TRUE(preview_.ProgressVisible());
    EXPECT_FALSE(IsWindowVisible(preview_.View().Handle()));
  };
  preview_.ShowPreview();
  // Esc is seen after the second font: two pages of four.
  EXPECT_EQ(fontsDone, 2);
  EXPECT_EQ(preview_.Prn().PageCount(), 2);
  EXPECT_EQ(Status(), "Page 1 of 2");
  EXPECT_FALSE(preview_.ProgressVisible());
}

TEST_F(PrintPreview, WithoutAMethodTheLastPagesStay) {
  preview_.ShowPreview();
  ASSERT_EQ(preview_.Prn().PageCount(), 4);
  // -1 matches no print method.
  settings_.printMethod = -1;
  preview_.GeneratePages();
  EXPECT_EQ(asker_.Texts(), std::vector<std::string>{
                                "Could not generate print. Use File->Print... to select method"});
  // The failed generation keeps the pages from the previous one.
  EXPECT_EQ(preview_.Prn().PageCount(), 4);
}

// Each caption of the toolbar fits its control at the screen's scaling, so none is cut.
TEST_F(PrintPreview, TheToolbarsCaptionsFitTheirControls) {
  preview_.ShowPreview();
  int checked = 0;
  // Walks only the preview window's direct children.
  for (HWND child = GetWindow(preview_.Handle(), GW_CHILD); child;
       child = GetWindow(child, GW_HWNDNEXT)) {
    char className[32] = "";
    GetClassNameA(child, className, sizeof className);
    std::string caption = gy::forms::WindowText(child);
    bool label = lstrcmpiA(className, "Static") == 0, button = lstrcmpiA(className, "Button") == 0;
    // Only labels and buttons with a non-empty caption are measured.
    if ((!label && !button) || caption.empty()) continue;
    // '&' marks a mnemonic and is not drawn, so it is not measured.
    std::erase(caption, '&');
    HDC dc = GetDC(child);
    // Measures with the control's own font, then restores the previous selection before releasing
    // the context.
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(child, WM_GETFONT, 0, 0)));
    SIZE text{};
    GetTextExtentPoint32A(dc, caption.c_str(), static_cast<int>(caption.size()), &text);
    SelectObject(dc, old);
    ReleaseDC(child, dc);
    RECT client{};
    GetClientRect(child, &client);
    // A push button draws its caption inside its frame: three pixels a side at least.
    int room = client.right - (button ? 6 : 0);
    EXPECT_LE(text.cx, room) << caption;
    ++checked;
  }
  EXPECT_EQ(checked, 9) << "eight buttons and the zoom box's label";
  // The last of them, Close, lies inside the window.
  RECT close = {}, client = {};
  GetWindowRect(preview_.Button(TfrmPrintPreview::kCloseId), &close);
  // Converts the button's screen rectangle (two points) into the preview window's client
  // coordinates.
  MapWindowPoints(nullptr, preview_.Handle(), reinterpret_cast<POINT*>(&close), 2);
  GetClientRect(preview_.Handle(), &client);
  EXPECT_LE(close.right, client.right);
}

}  // namespace
