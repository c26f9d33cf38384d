// The entry lists' font and text colour, kept in the profile section "font": the face name
// ("facename"; none set while it is empty), the LOGFONT numbers "height", "width", "weight",
// "charset", "quality" and "pitchandfamily" (-1 when missing) and the colour "rgb" (-1: the
// list's default colour).
#pragma once

#include <windows.h>

#include <optional>

struct ListFontSettings {
  LOGFONTA font{};
  std::optional<COLORREF> colour;
};

// The stored list font, or nothing when no face name is stored.
std::optional<ListFontSettings> ReadListFont();
// Stores all eight keys.
void WriteListFont(const LOGFONTA& font, COLORREF colour);
// The font dialog's starting point: the stored font, or the font a list shows when none is
// stored (the system's icon title font) and the window text colour.
ListFontSettings InitialListFont();
// The Font command: the font dialog (screen fonts, effects) preset from the stored font; on
// OK the choice is stored and lists opened afterwards use it. True on OK.
bool ChooseListFont(HWND owner);
