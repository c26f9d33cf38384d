// The print preview window.
#include "print/ui/print_preview.h"

#include <commctrl.h>

#include <algorithm>
#include <charconv>

#include "forms/dpi.h"
#include "forms/modal_form.h"

using namespace gy::forms;

namespace {

constexpr char kPreviewClass[] = "TfrmPrintPreview";
constexpr char kWaitText[] = "Generating Preview...";
// The id of the one zoom timer; StartZoomTimer sets it and ShowZoomInBox kills it on its first
// tick, so it fires once per zoom.
constexpr UINT_PTR kZoomTimer = 1;
// Lengths at 96 DPI.
constexpr int kWidth = 644, kHeight = 515;
// Toolbar lengths at 96 DPI, scaled by the window's DPI; the buttons sit (30 - 24) / 2 = 3 pixels
// below the bar's top at 96 DPI.
constexpr int kBarHeight = 30, kButtonHeight = 24, kProgressWidth = 100;

// The order is load-bearing: items 0 to 7 match kZoomPercents index for index, and items 8 and 9
// are the fitted modes named by kPageWidthItem and kWholePageItem.
const char* const kZoomItems[] = {"500%", "200%", "150%", "100%",       "75%",
                                  "50%",  "25%",  "10%",  "Page Width", "Whole Page"};
const int kZoomPercents[] = {500, 200, 150, 100, 75, 50, 25, 10};
constexpr int kZoom100Item = 3, kPageWidthItem = 8, kWholePageItem = 9;

// One toolbar control. Id 0 is the "&Zoom:" label, kZoomBoxId is the combo box, and any other id
// is a push button. Width and gapBefore are designed lengths at 96 DPI, and a null hint adds no
// tooltip.
struct TBarItem {
  int id;
  const char* caption;
  int width;
  const char* hint;
  int gapBefore;
};
// The left-to-right order of the toolbar; CreateControls and Layout both walk it, so an entry's
// place here is its place on screen.
const TBarItem kBarItems[] = {
    {TfrmPrintPreview::kPrintId, "Print", 44, "Print", 0},
    {TfrmPrintPreview::kPageSetupId, "Page Setup", 70, "Page Setup", 2},
    {TfrmPrintPreview::kZoom100Id, "Zoom 100%", 62, "Zoom 100%", 8},
    {TfrmPrintPreview::kPageWidthId, "Page Width", 62, "Page Width", 2},
    {TfrmPrintPreview::kWholePageId, "Whole Page", 62, "Whole Page", 2},
    {0, "&Zoom:", 40, nullptr, 6},
    {TfrmPrintPreview::kZoomBoxId, nullptr, 80, "Zoom", 0},
    {TfrmPrintPreview::kPreviousId, "Previous", 56, "Previous page", 8},
    {TfrmPrintPreview::kNextId, "Next", 56, "Next page", 2},
    {TfrmPrintPreview::kCloseId, "&Close", 50, "Close Preview", 8},
};

// The width of a control's caption (without its "&") in the control's font.
int CaptionWidth(HWND control) {
  std::string caption = WindowText(control);
  // The "&" only marks the underlined letter and is not drawn, so it must not count toward the
  // width.
  std::erase(caption, '&');
  TWindowDC dc(control);
  // The control's own font goes into the DC so the extent matches what the control draws.
  TSelectedObject font(dc.Get(), reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)));
  SIZE size{};
  GetTextExtentPoint32A(dc.Get(), caption.c_str(), static_cast<int>(caption.size()), &size);
  return size.cx;
}

// Returns a value only when the whole text is a number: "150" gives 150, while "150%" gives
// nothing because parsing stops at the '%'. Empty text also gives nothing.
std::optional<int> WholeNumber(const std::string& text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
  return value;
}

}  // namespace

// Prn is declared before the sheet, so it is already built when sheet_ binds to *prn_.
TfrmPrintPreview::TfrmPrintPreview(HWND owner, TAsker& asker, HDC printer)
    : asker_(asker), prn_(std::make_unique<TPagePrinter>(printer)), sheet_(*prn_) {
  RegisterClassOnce(kPreviewClass, 0, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  UINT dpi = WindowDpi(owner);
  CreateHandle({.className = kPreviewClass,
                .style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                .caption = "Print Preview",
                .x = CW_USEDEFAULT,
                .y = CW_USEDEFAULT,
                .width = ScaleTo(dpi, kWidth),
                .height = ScaleTo(dpi, kHeight),
                .parent = owner});
  SetUpSheetPrinter(*prn_);
  font_ = MessageFont(dpi);
  LOGFONTA wait{};
  wait.lfHeight = -ScaleTo(dpi, 24);
  wait.lfWeight = FW_BOLD;
  lstrcpynA(wait.lfFaceName, "Arial", LF_FACESIZE);
  waitFont_.Reset(CreateFontIndirectA(&wait));
  CreateControls();
  // view_ exists only after CreateControls, so its settings follow that call.
  view_->SetShadowOffset(2);
  view_->ShowMargins = false;
  view_->GradientBackground = false;
  view_->SetZoomPercent(50);
  view_->OnResize = [this] { AfterResize(); };
  view_->Show(SW_HIDE);  // until the first generation ends
  // These hooks let the sheet report during a generation. FontDone works off pending messages, so
  // an Esc reaches Cancel, and Cancelled then reads the flag to skip the remaining fonts.
  sheet_.Hooks.ShowStatus = [this](const std::string& text) { statusBar_.SetText(0, text); };
  sheet_.Hooks.StartProgress = [this](int fonts) {
    progress_.SetMax(fonts);
    progress_.SetPosition(0);
    progress_.SetVisible(true);
  };
  sheet_.Hooks.FontDone = [this] {
    progress_.Step();
    PumpMessages();
    if (OnFontDone) OnFontDone();
  };
  sheet_.Hooks.Cancelled = [this] { return cancelled_; };
  // Layout fills toolbarWidth_, which the widening below needs.
  ApplyPageSetup();
  Layout();
  // The designed width holds the toolbar in the designed font; where the system's font is
  // wider, the window starts wide enough for the whole toolbar.
  RECT client{};
  GetClientRect(Handle(), &client);
  // Example: a toolbar of 700 pixels in a client of 640 widens the whole window by 60 pixels,
  // keeping its height.
  if (toolbarWidth_ > client.right) {
    RECT window{};
    GetWindowRect(Handle(), &window);
    SetWindowPos(Handle(), nullptr, 0, 0, window.right - window.left + toolbarWidth_ - client.right,
                 window.bottom - window.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

// Kills the timer so no tick reaches a destroyed window.
TfrmPrintPreview::~TfrmPrintPreview() { KillTimer(Handle(), kZoomTimer); }

void TfrmPrintPreview::CreateControls() {
  // With TTF_IDISHWND each tool's uId is the control's handle, and TTF_SUBCLASS lets the tip see
  // the control's mouse messages without relaying them.
  tips_ = CreateControl({.className = TOOLTIPS_CLASSA,
                         .style = WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                         .parent = Handle()});
  for (const TBarItem& item : kBarItems) {
    HWND control = nullptr;
    if (item.id == kZoomBoxId) {
      // These bounds are only a start; Layout places the box.
      zoomBox_.Create(Handle(), kZoomBoxId, {0, 0, 80, 200});
      zoomBox_.SetFont(font_.Get());
      for (const char* text : kZoomItems) zoomBox_.AddItem(text);
      // Eleven rows show all ten items without a scroll bar.
      zoomBox_.SetDropDownCount(11);
      zoomBox_.OnSelect = [this] { ZoomBoxChosen(zoomBox_.ItemIndex()); };
      // Enter applies a typed zoom, and returning true consumes the key; any other key is left to
      // the box.
      zoomBox_.OnKeyPress = [this](char key) {
        if (key != '\r') return false;
        ZoomBoxEnter();
        return true;
      };
      control = zoomBox_.Handle();
    } else if (item.id == 0) {
      zoomLabel_ = CreateControl({.className = "STATIC",
                                  .style = WS_CHILD | WS_VISIBLE | SS_RIGHT | SS_CENTERIMAGE,
                                  .caption = item.caption,
                                  .parent = Handle()});
      control = zoomLabel_;
    } else {
      control = CreateControl({.className = "BUTTON",
                               .style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                               .caption = item.caption,
                               .parent = Handle(),
                               .id = item.id});
    }
    // CaptionWidth later reads this font back through WM_GETFONT.
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), FALSE);
    if (item.hint) {
      TTTOOLINFOA tool{};
      tool.cbSize = sizeof tool;
      tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
      tool.hwnd = Handle();
      tool.uId = reinterpret_cast<UINT_PTR>(control);
      tool.lpszText = const_cast<char*>(item.hint);
      SendMessageA(tips_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    }
  }
  // Paging stays off until PreviewEnd knows the page count.
  EnableWindow(Button(kPreviousId), FALSE);
  EnableWindow(Button(kNextId), FALSE);
  view_ = std::make_unique<TPageView>(Handle(), *prn_);
  statusBar_.Create(Handle(), 210);
  // The first panel stretches (-1) and the second holds the progress bar.
  statusBar_.SetPanelWidths({-1, Scale(Handle(), kProgressWidth)});
  statusBar_.SetText(0, "Page X of Y");
  // The progress bar is a child of the status bar; Layout moves it over panel 1.
  progress_.Create(statusBar_.Handle(), true);
  progress_.SetVisible(false);
}

void TfrmPrintPreview::Layout() {
  RECT client{};
  GetClientRect(Handle(), &client);
  UINT dpi = WindowDpi(Handle());
  int x = ScaleTo(dpi, 4);
  int top = ScaleTo(dpi, (kBarHeight - kButtonHeight) / 2);
  for (const TBarItem& item : kBarItems) {
    // At 96 DPI "Print" starts at x 4 and is 44 wide, so "Page Setup" starts at 4 + 44 + 2 = 50.
    x += ScaleTo(dpi, item.gapBefore);
    int width = ScaleTo(dpi, item.width);
    if (item.id == kZoomBoxId) {
      // The height includes the drop-down list (240 at 96 DPI).
      zoomBox_.SetBounds({x, top + 1, x + width, top + ScaleTo(dpi, 240)});
    } else {
      // A caption wider than the designed length (the system's font can be) widens its
      // control rather than touching the frame or losing letters.
      HWND control = item.id ? Button(item.id) : zoomLabel_;
      // Buttons get 10 of padding around the caption. The label gets 4, and its window is drawn 4
      // narrower than its slot, which leaves a gap before the zoom box.
      int margin = ScaleTo(dpi, item.id ? 10 : 4);
      width = std::max(width, CaptionWidth(control) + margin);
      MoveWindow(control, x, top, width - (item.id ? 0 : ScaleTo(dpi, 4)),
                 ScaleTo(dpi, kButtonHeight), TRUE);
    }
    x += width;
  }
  toolbarWidth_ = x + ScaleTo(dpi, 4);
  statusBar_.Resize();
  RECT bar = statusBar_.PanelRect(1);
  progress_.SetBounds(bar);
  // The page view fills the space between the toolbar and the status bar; the max keeps the height
  // from going below zero in a very short window.
  int areaTop = ScaleTo(dpi, kBarHeight);
  int areaBottom = client.bottom - statusBar_.Height();
  MoveWindow(view_->Handle(), 0, areaTop, client.right, std::max(0, areaBottom - areaTop), TRUE);
  // Repaints the sunken frame and any wait text at their new places.
  InvalidateRect(Handle(), nullptr, TRUE);
}

void TfrmPrintPreview::AfterResize() {
  // Only the fitted modes re-fit on resize; a fixed or typed zoom (item -1) is kept, and the box
  // shows the percent the fit gave.
  int chosen = zoomBox_.ItemIndex();
  if (chosen == kPageWidthItem)
    view_->ZoomToWidth();
  else if (chosen == kWholePageItem)
    view_->ZoomToWholePage();
  else
    return;
  zoomBox_.SetText(std::to_string(view_->ZoomPercent()) + "%");
}

void TfrmPrintPreview::ShowPreview() {
  ApplyPageSetup();
  // Whole page is chosen before AfterResize, so that call fits the page.
  zoomBox_.SetItemIndex(kWholePageItem);
  Show(SW_SHOW);
  SetForegroundWindow(Handle());
  AfterResize();
  ShowPageStatus();
  progress_.SetVisible(false);
  progress_.SetPosition(0);
  // The generation runs inside this call; only FontDone's message pumping keeps the window
  // responsive.
  GeneratePages();
}

void TfrmPrintPreview::GeneratePages() {
  // Clears any earlier Esc so this generation is not skipped.
  cancelled_ = false;
  generating_ = true;
  // Hiding the view makes WM_PAINT draw the wait text, and UpdateWindow paints it now, before the
  // blocking generation starts.
  view_->Show(SW_HIDE);
  UpdateWindow(Handle());
  try {
    TPrintSettings settings = Settings ? Settings() : TPrintSettings{};
    std::vector<TSheetEntry> entries = Entries ? Entries() : std::vector<TSheetEntry>{};
    std::vector<std::string> lines = EditLines ? EditLines() : std::vector<std::string>{};
    // False means no print method; that message, or an exception's text, is shown, and in both
    // cases the view is still refreshed with whatever pages exist.
    if (!sheet_.GeneratePages(settings, entries, lines)) {
      generating_ = false;
      asker_.ShowMessage(kNoPrintMethodMessage);
    }
  } catch (const std::exception& error) {
    generating_ = false;
    asker_.ShowMessage(error.what());
  }
  generating_ = false;
  view_->DocumentChanged();
  PreviewEnd();
}

void TfrmPrintPreview::ShowPageStatus() {
  statusBar_.SetText(0, "Page " + std::to_string(view_->PageNumber()) + " of " +
                            std::to_string(view_->PageCount()));
}

void TfrmPrintPreview::PreviewEnd() {
  // Previous works past page 1 and Next before the last page; with no pages both stay disabled.
  EnableWindow(Button(kPreviousId), view_->PageNumber() > 1);
  EnableWindow(Button(kNextId), view_->PageNumber() < view_->PageCount());
  ShowPageStatus();
  progress_.SetVisible(false);
  progress_.SetPosition(0);
  view_->Show(SW_SHOW);
}

void TfrmPrintPreview::PumpMessages() {
  MSG message;
  // An Esc key-down for this window or any of its children only sets the cancel flag and is not
  // dispatched; every other message goes through as usual.
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE &&
        (message.hwnd == Handle() || IsChild(Handle(), message.hwnd))) {
      Cancel();
      continue;
    }
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

void TfrmPrintPreview::PrintPages() {
  try {
    prn_->Print();
  } catch (const std::exception& error) {
    asker_.ShowMessage(error.what());
  }
}

void TfrmPrintPreview::PageSetupClick() {
  // Nothing happens when no dialog is set or the user declines; confirmed margins change the
  // layout, so the pages are generated again.
  if (!RunPageSetup || !RunPageSetup(sheet_.PageSetup)) return;
  GeneratePages();
}

void TfrmPrintPreview::Zoom100() {
  zoomBox_.SetItemIndex(kZoom100Item);
  zoomBox_.SetText("100%");
  view_->SetZoomPercent(100);
}

void TfrmPrintPreview::ZoomPageWidth() {
  zoomBox_.SetItemIndex(kPageWidthItem);
  view_->ZoomToWidth();
  // The box text catches up on the timer's tick, 50 ms later, after the view has zoomed.
  StartZoomTimer();
}

void TfrmPrintPreview::ZoomWholePage() {
  zoomBox_.SetItemIndex(kWholePageItem);
  view_->ZoomToWholePage();
  StartZoomTimer();
}

void TfrmPrintPreview::ZoomBoxChosen(int index) {
  // Indices 0 to 7 are fixed percents; for example, index 1 gives 200.
  if (index >= 0 && index < kPageWidthItem)
    view_->SetZoomPercent(kZoomPercents[index]);
  else if (index == kPageWidthItem)
    view_->ZoomToWidth();
  else if (index == kWholePageItem)
    view_->ZoomToWholePage();
  else
    return;
  StartZoomTimer();
}

void TfrmPrintPreview::ZoomBoxEnter() {
  std::string text = zoomBox_.Text();
  std::optional<int> zoom = WholeNumber(text);
  // Zero, negative and non-numeric entries are ignored and leave the zoom unchanged.
  if (!zoom || *zoom <= 0) return;
  // A typed zoom is no item: resizing keeps it.
  zoomBox_.SetItemIndex(-1);
  view_->SetZoomPercent(*zoom);
  // Typed "120" is shown as "120%".
  zoomBox_.SetText(text + "%");
}

// SetTimer with the same id replaces a running timer, so several quick zooms give a single tick.
void TfrmPrintPreview::StartZoomTimer() { SetTimer(Handle(), kZoomTimer, 50, nullptr); }

void TfrmPrintPreview::ShowZoomInBox() {
  KillTimer(Handle(), kZoomTimer);
  zoomBox_.SetText(std::to_string(view_->ZoomPercent()) + "%");
}

void TfrmPrintPreview::NextPage() {
  // Paging stops at the last page; PreviewEnd then refreshes the buttons and the status text.
  if (view_->PageNumber() < view_->PageCount()) view_->SetPageNumber(view_->PageNumber() + 1);
  PreviewEnd();
}

void TfrmPrintPreview::PreviousPage() {
  if (view_->PageNumber() > 1) view_->SetPageNumber(view_->PageNumber() - 1);
  PreviewEnd();
}

LRESULT TfrmPrintPreview::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      Layout();
      return 0;
    case WM_PAINT: {
      // The page area shows this while the pages are hidden.
      TPaintDC paint(Handle());
      RECT client{};
      GetClientRect(Handle(), &client);
      // The frame and the wait text cover only the page area between the toolbar and the status
      // bar.
      client.top = Scale(Handle(), kBarHeight);
      client.bottom -= statusBar_.Height();
      DrawEdge(paint.Get(), &client, BDR_SUNKENOUTER, BF_RECT);
      if (!IsWindowVisible(view_->Handle())) {
        TSelectedObject font(paint.Get(), waitFont_.Get());
        SetBkMode(paint.Get(), TRANSPARENT);
        DrawTextA(paint.Get(), kWaitText, -1, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
      }
      return 0;
    }
    case WM_TIMER:
      if (wParam == kZoomTimer) ShowZoomInBox();
      return 0;
    case WM_COMMAND:
      // A control that handles its own notification (the zoom box) goes first; anything it leaves
      // falls through to the command ids.
      if (TNotifiedControl* control = NotifiedControlOf(reinterpret_cast<HWND>(lParam)))
        if (control->Notified(HIWORD(wParam))) return 0;
      switch (LOWORD(wParam)) {
        case kPrintId:
          PrintPages();
          return 0;
        case kPageSetupId:
          PageSetupClick();
          return 0;
        case kZoom100Id:
          Zoom100();
          return 0;
        case kPageWidthId:
          ZoomPageWidth();
          return 0;
        case kWholePageId:
          ZoomWholePage();
          return 0;
        case kPreviousId:
          PreviousPage();
          return 0;
        case kNextId:
          NextPage();
          return 0;
        // Closing only hides the window; WM_CLOSE below does the same, so the window and its pages
        // live on.
        case kCloseId:
          Show(SW_HIDE);
          return 0;
        // IDCANCEL sets the same flag as Esc during a generation.
        case IDCANCEL:
          Cancel();
          return 0;
      }
      break;
    case WM_CLOSE:
      Show(SW_HIDE);
      return 0;
  }
  return TWindow::HandleMessage(message, wParam, lParam);
}
