/*
 * Paints the splash entirely in WM_PAINT and closes it on the first tick of a timer that only
 * EnableTimer starts. Lengths go through Scaled, which maps 96-DPI design sizes to the DPI read
 * once at construction. TfmRetrievingFonts takes its place and width from a given splash
 * rectangle, such as Bounds() returns, and builds and shows its progress bar at once.
 */
#include "main/splash.h"

#include <commctrl.h>

#include "forms/scoped_handles.h"

using namespace gy::forms;

namespace {

// The one timer id the splash sets and kills.
constexpr UINT_PTR kCloseTimer = 1;

// A negative height asks for the character height, so `height` is the size of the letters in
// pixels.
TFontHandle MakeFont(const char* face, int height, int weight, bool italic) {
  return TFontHandle(CreateFontA(-height, 0, 0, 0, weight, italic, FALSE, FALSE, DEFAULT_CHARSET,
                                 OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                                 DEFAULT_PITCH, face));
}

}  // namespace

// Centred on the primary screen, whose scaling is the screen's DPI.
TfmSplash::TfmSplash() : dpi_(WindowDpi(nullptr)) {
  RegisterClassOnce("TfmSplash", 0, nullptr);
  int width = Scaled(kWidth);
  int height = Scaled(kHeight);
  CreateHandle({.className = "TfmSplash",
                .exStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW,
                .style = WS_POPUP,
                .x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                .y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2,
                .width = width,
                .height = height});
}

void TfmSplash::ShowNow() {
  Show(SW_SHOWNOACTIVATE);
  // UpdateWindow paints at once instead of waiting for messages to be worked off;
  // SW_SHOWNOACTIVATE leaves the focus where it is.
  UpdateWindow(Handle());
}

void TfmSplash::EnableTimer() {
  if (Exists()) SetTimer(Handle(), kCloseTimer, kCloseDelayMs, nullptr);
}

RECT TfmSplash::Bounds() const {
  RECT rect{};
  GetWindowRect(Handle(), &rect);
  return rect;
}

LRESULT TfmSplash::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      // Killed first so that no second tick comes; the window closes on the first one.
      KillTimer(Handle(), kCloseTimer);
      DestroyHandle();
      return 0;
    case WM_PAINT:
      Paint(TPaintDC(Handle()).Get());
      return 0;
  }
  return TWindow::HandleMessage(message, wParam, lParam);
}

// A deep blue band fading into paper, the program's name in a large serif face, a row of
// sample letters in several faces, and a line naming what the program is.
void TfmSplash::Paint(HDC dc) const {
  RECT client{};
  GetClientRect(Handle(), &client);
  for (int y = 0; y < client.bottom; ++y) {
    // t runs from 0 at the top to near 255 at the bottom, and the zero test keeps an empty client
    // area from dividing by zero; with 180 rows, row 90 gives t 127 and the colour (130, 152,
    // 197).
    int t = y * 255 / (client.bottom ? client.bottom : 1);
    TBrushHandle brush(
        CreateSolidBrush(RGB(31 + t * 200 / 255, 63 + t * 180 / 255, 143 + t * 110 / 255)));
    RECT row{0, y, client.right, y + 1};
    FillRect(dc, &row, brush.Get());
  }
  SetBkMode(dc, TRANSPARENT);

  TFontHandle title = MakeFont("Times New Roman", Scaled(64), FW_BOLD, true);
  TSelectedObject selected(dc, title.Get());
  SetTextColor(dc, RGB(20, 30, 70));
  // The dark copy, 2 pixels right and down at 96 DPI, shows as a shadow under the white title.
  TextOutA(dc, Scaled(26), Scaled(18), "Glyphary", 8);
  SetTextColor(dc, RGB(255, 255, 255));
  TextOutA(dc, Scaled(24), Scaled(16), "Glyphary", 8);

  const char* faces[] = {"Times New Roman", "Arial", "Courier New", "Tahoma", "Georgia"};
  int x = Scaled(28);
  for (const char* face : faces) {
    TFontHandle letter = MakeFont(face, Scaled(30), FW_NORMAL, false);
    TSelectedObject letterSelected(dc, letter.Get());
    SetTextColor(dc, RGB(31, 63, 143));
    TextOutA(dc, x, Scaled(104), "Aa", 2);
    SIZE size{};
    GetTextExtentPoint32A(dc, "Aa", 2, &size);
    // Each face's sample starts where the previous one ended, plus an 18-pixel gap at 96 DPI.
    x += size.cx + Scaled(18);
  }

  TFontHandle small = MakeFont("Tahoma", Scaled(12), FW_NORMAL, false);
  TSelectedObject smallSelected(dc, small.Get());
  SetTextColor(dc, RGB(60, 60, 60));
  const char line[] = "Font manager  -  loading your fonts...";
  // sizeof line - 1 leaves out the terminating zero.
  TextOutA(dc, Scaled(28), Scaled(152), line, sizeof line - 1);
}

TfmRetrievingFonts::TfmRetrievingFonts(const RECT& splash, int max) {
  // A system colour is given as a class brush by its index plus one.
  RegisterClassOnce("TfmRetrievingFonts", 0, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  constexpr DWORD kStyle = WS_POPUP | WS_CAPTION;
  constexpr DWORD kExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
  // A 20-pixel bar under a tool-window caption, on the splash's screen.
  UINT dpi = WindowDpi(nullptr);
  // The frame that a 20-pixel client area needs sets the window's height, so the bar gets its full
  // 20 pixels under the caption.
  RECT frame = WindowRectForClient({0, 0, 0, ScaleTo(dpi, 20)}, kStyle, kExStyle, dpi);
  CreateHandle({.className = "TfmRetrievingFonts",
                .exStyle = kExStyle,
                .style = kStyle,
                .caption = "Retrieving Fonts...",
                .x = splash.left,
                .y = splash.bottom + ScaleTo(dpi, 2),
                .width = splash.right - splash.left,
                .height = frame.bottom - frame.top});
  progress_.Create(Handle(), true);
  RECT client{};
  GetClientRect(Handle(), &client);
  progress_.SetBounds(client);
  SendMessageA(progress_.Handle(), PBM_SETBARCOLOR, 0, GetSysColor(COLOR_HIGHLIGHT));
  progress_.SetMax(max);
  progress_.SetVisible(true);
  Show(SW_SHOWNOACTIVATE);
  UpdateWindow(Handle());
}
