/*
 * Moves the list font between the settings store and a LOGFONT plus a colour, and runs the font
 * dialog. ChooseListFont starts from InitialListFont. That takes ReadListFont's result or the
 * system's icon title font, and it fills the colour on both paths. On OK, ChooseListFont hands the
 * dialog's font and colour to WriteListFont.
 */
#include "entries/list_font.h"

#include <commdlg.h>

#include <cstring>

#include "base/settings_store.h"

std::optional<ListFontSettings> ReadListFont() {
  CSettingsStore& store = Settings();
  std::string face = store.Get(settings::kFontFaceName);
  // An empty face name means no stored font, whatever the other keys hold.
  if (face.empty()) return std::nullopt;
  ListFontSettings result;
  LOGFONTA& font = result.font;
  font.lfHeight = store.Get(settings::kFontHeight);
  font.lfWidth = store.Get(settings::kFontWidth);
  font.lfWeight = store.Get(settings::kFontWeight);
  font.lfCharSet = static_cast<BYTE>(store.Get(settings::kFontCharSet));
  font.lfQuality = static_cast<BYTE>(store.Get(settings::kFontQuality));
  font.lfPitchAndFamily = static_cast<BYTE>(store.Get(settings::kFontPitchAndFamily));
  // lstrcpynA copies at most LF_FACESIZE - 1 characters and always terminates, so a longer stored
  // name is cut.
  lstrcpynA(font.lfFaceName, face.c_str(), LF_FACESIZE);
  int colour = store.Get(settings::kFontRgb);
  // A stored -1 leaves the colour empty, and InitialListFont replaces it with the window text
  // colour.
  if (colour != -1) result.colour = static_cast<COLORREF>(colour);
  return result;
}

void WriteListFont(const LOGFONTA& font, COLORREF colour) {
  CSettingsStore& store = Settings();
  store.Write(settings::kFontFaceName, font.lfFaceName);
  store.Write(settings::kFontHeight, static_cast<int>(font.lfHeight));
  store.Write(settings::kFontWidth, static_cast<int>(font.lfWidth));
  store.Write(settings::kFontWeight, static_cast<int>(font.lfWeight));
  store.Write(settings::kFontCharSet, font.lfCharSet);
  store.Write(settings::kFontQuality, font.lfQuality);
  store.Write(settings::kFontPitchAndFamily, font.lfPitchAndFamily);
  store.Write(settings::kFontRgb, static_cast<int>(colour));
}

ListFontSettings InitialListFont() {
  if (std::optional<ListFontSettings> stored = ReadListFont()) {
    if (!stored->colour) stored->colour = GetSysColor(COLOR_WINDOWTEXT);
    return *stored;
  }
  // Without a stored font a list shows the system's icon title font (a list view's own
  // default), named by its real face and size; the stock GUI font would name the
  // "MS Shell Dlg" alias at a size the font dialog does not show as the list's.
  ListFontSettings result;
  // If the icon title font cannot be read, the stock GUI font's description is used instead.
  if (!SystemParametersInfoA(SPI_GETICONTITLELOGFONT, sizeof result.font, &result.font, 0))
    GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof result.font, &result.font);
  result.colour = GetSysColor(COLOR_WINDOWTEXT);
  return result;
}

bool ChooseListFont(HWND owner) {
  ListFontSettings initial = InitialListFont();
  LOGFONTA font = initial.font;
  CHOOSEFONTA choose{};
  choose.lStructSize = sizeof choose;
  choose.hwndOwner = owner;
  choose.lpLogFont = &font;
  choose.Flags = CF_SCREENFONTS | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT;
  // InitialListFont fills the colour on both of its paths, so it is present here.
  choose.rgbColors = *initial.colour;
  // Cancel or a dialog failure returns false and stores nothing.
  if (!ChooseFontA(&choose)) return false;
  WriteListFont(font, choose.rgbColors);
  return true;
}
