// The splash window shown while GY starts, and the "Retrieving Fonts..." window that
// counts the installed fonts under it during the first load.
#pragma once

#include "forms/dpi.h"
#include "forms/status_bar.h"
#include "forms/window.h"

// TfmSplash: borderless, stay-on-top, centred, a 430 by 180 picture (at 96 DPI, scaled to
// the screen's). Its timer starts disabled; once enabled, the first tick closes the window.
class TfmSplash : public gy::forms::TWindow {
 public:
  static constexpr int kWidth = 430;
  static constexpr int kHeight = 180;
  static constexpr UINT kCloseDelayMs = 500;

  TfmSplash();
  // Shows the splash and paints it at once.
  void ShowNow();
  // Starts the timer that closes the splash.
  void EnableTimer();
  RECT Bounds() const;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Paint(HDC dc) const;
  int Scaled(int length) const { return gy::forms::ScaleTo(dpi_, length); }

  UINT dpi_;
};

// TfmRetrievingFonts: a tool window with one smooth progress bar in the highlight colour.
class TfmRetrievingFonts : public gy::forms::TWindow {
 public:
  // Placed at the splash's left edge, 2 pixels (at 96 DPI) below it, as wide as the splash.
  TfmRetrievingFonts(const RECT& splash, int max);
  void SetPosition(int position) { progress_.SetPosition(position); }

 private:
  gy::forms::TProgressBar progress_;
};
