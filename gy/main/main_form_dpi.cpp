// TMainForm: what follows the scaling of the window's screen: fonts, image lists, the sizes of
// the bars and panels, and the move to a screen of another scaling.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>

#include "main/art_sets.h"
#include "main/main_form.h"

using namespace gy::forms;

namespace {

constexpr int kControlFontPoints = 8;
constexpr int kSizeBoxWidth = 48;
constexpr int kSizeBoxDroppedHeight = 200;

TImageList LoadImageStrip(int resource, int imageSize) {
  return TImageList(ImageList_LoadImageA(ModuleInstance(), MAKEINTRESOURCEA(resource), imageSize, 0,
                                         RGB(255, 0, 255), IMAGE_BITMAP, LR_CREATEDIBSECTION));
}

void SetFont(HWND control, HFONT font) {
  SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

}  // namespace

void TMainForm::ApplyDpi(UINT dpi) {
  dpi_ = dpi;
  CreateFonts();
  LoadImages();
  folderArea_.SetLook(windowFont_.Get(), folderPathFont_.Get(), menuImages_.Get());
  SizeToolbars();
  statusBar_.SetPanelWidths(
      {0, Scaled(140), Scaled(21), Scaled(100), SystemMetricForDpi(SM_CXHTHUMB, dpi_) + Scaled(2)});
  splitter_.SetMinSize(3 * SystemMetricForDpi(SM_CXVSCROLL, dpi_));
}

// Each control gets its new font before the old one is freed.
void TMainForm::CreateFonts() {
  TFontHandle controlFont = MakeFont(controlFontFace_, kControlFontPoints, dpi_);
  TFontHandle boldFont = MakeFont(controlFontFace_, kControlFontPoints, dpi_, {fsBold});
  TFontHandle boldStatusFont = MakeFont(controlFontFace_, kControlFontPoints, dpi_, {fsBold});
  TFontHandle listFont = MakeFont(listFontFace_, kControlFontPoints, dpi_);
  for (HWND control : {compareList_.Handle(), statusBar_.Handle(), sizeBox_.Handle()})
    SetFont(control, controlFont.Get());
  fonts_.View().SetFont(listFont.Get());
  windowFont_ = std::move(controlFont);
  folderPathFont_ = std::move(boldFont);
  boldStatusFont_ = std::move(boldStatusFont);
  listFont_ = std::move(listFont);
}

// The set of images drawn for the nearest scaling at or above the window's, shown at its
// own size.
void TMainForm::LoadImages() {
  const TArtSet& art = ArtSetFor(dpi_);
  TImageList toolbarImages = LoadImageStrip(art.toolbar, art.imageSize);
  TImageList symbolImages = LoadImageStrip(art.symbols, art.imageSize);
  operationToolbar_.SetImageList(toolbarImages.Get());
  textToolbar_.SetImageList(toolbarImages.Get());
  fonts_.View().SetImageList(symbolImages.Get());
  toolbarImages_ = std::move(toolbarImages);
  symbolImages_ = std::move(symbolImages);
  menuImages_ = LoadImageStrip(art.menuImages, art.imageSize);
  DrawFavouriteBitmap(art.imageSize);
}

void TMainForm::SizeToolbars() {
  textToolbar_.SetGapWidth(sizeBoxGap_, Scaled(kSizeBoxWidth));
  operationHolder_.Refit();
  textHolder_.Refit();
  PlaceSizeBox();
}

// The size box lies over the gap left for it, wherever the toolbar's layout put it.
void TMainForm::PlaceSizeBox() {
  RECT gap = textToolbar_.ItemRect(sizeBoxGap_);
  sizeBox_.SetBounds({gap.left + Scaled(2), gap.top, gap.right - Scaled(2),
                      gap.top + Scaled(kSizeBoxDroppedHeight)});
}

// Lengths the window holds in pixels (the font list's width, the columns) keep their size on
// the new screen; the window takes the place the system suggests.
void TMainForm::OnDpiChanged(UINT dpi, const RECT& suggested) {
  UINT old = dpi_;
  fontListWidth_ = MulDiv(fontListWidth_, static_cast<int>(dpi), static_cast<int>(old));
  fonts_.View().ScaleColumnWidths(old, dpi);
  ApplyDpi(dpi);
  SetFavouriteFolders(favourites_);  // the menu's images are drawn for the new scaling
  ApplySampleFont(fonts_.View().FirstSelected());
  RefreshCompareList();
  SetWindowPos(Handle(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  Layout();
}
