/*
 * Free functions that read and change menu items by command id, plus TPopupMenu, which loads a
 * menu resource and owns it through a TMenuHandle. The MF_BYCOMMAND calls look in sub-menus as
 * well, and the MENUITEMINFOA calls pass FALSE to look items up by command too. Track shows only
 * the resource's first sub-menu.
 */
#include "forms/menu.h"

#include "forms/window.h"

namespace gy::forms {

void CheckItem(HMENU menu, int command, bool checked) {
  CheckMenuItem(menu, static_cast<UINT>(command),
                MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

bool ItemChecked(HMENU menu, int command) {
  return (GetMenuState(menu, static_cast<UINT>(command), MF_BYCOMMAND) & MF_CHECKED) != 0;
}

void CheckRadioItem(HMENU menu, int first, int last, int command) {
  for (int id = first; id <= last; ++id) {
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STATE;
    // Ids missing from the menu are skipped, so the range may have gaps.
    if (!GetMenuItemInfoA(menu, static_cast<UINT>(id), FALSE, &info)) continue;
    info.fType |= MFT_RADIOCHECK;
    // Clears the check on every item of the range but `command`, shown with the radio-mark style.
    info.fState = (info.fState & ~MFS_CHECKED) | (id == command ? MFS_CHECKED : 0);
    SetMenuItemInfoA(menu, static_cast<UINT>(id), FALSE, &info);
  }
}

void EnableItem(HMENU menu, int command, bool enabled) {
  EnableMenuItem(menu, static_cast<UINT>(command),
                 MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

bool ItemEnabled(HMENU menu, int command) {
  UINT state = GetMenuState(menu, static_cast<UINT>(command), MF_BYCOMMAND);
  // GetMenuState returns -1 for a missing item, whose bits would look unset, so a missing command
  // counts as not enabled.
  return state != static_cast<UINT>(-1) && (state & (MF_GRAYED | MF_DISABLED)) == 0;
}

void SetItemCaption(HMENU menu, int command, const std::string& caption) {
  MENUITEMINFOA info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_STRING;
  info.dwTypeData = const_cast<char*>(caption.c_str());
  SetMenuItemInfoA(menu, static_cast<UINT>(command), FALSE, &info);
}

std::string ItemCaption(HMENU menu, int command) {
  char text[256] = "";
  // At most 255 chars; a missing command leaves the string empty.
  GetMenuStringA(menu, static_cast<UINT>(command), text, sizeof text, MF_BYCOMMAND);
  return text;
}

bool HasItem(HMENU menu, int command) {
  return GetMenuState(menu, static_cast<UINT>(command), MF_BYCOMMAND) != static_cast<UINT>(-1);
}

TPopupMenu::TPopupMenu(int resourceId)
    : resource_(LoadMenuA(ModuleInstance(), MAKEINTRESOURCEA(resourceId))) {
  // popup_ is borrowed from resource_ and goes when resource_ destroys the menu.
  if (resource_) popup_ = GetSubMenu(resource_.Get(), 0);
}

void TPopupMenu::Track(HWND owner, POINT screen) const {
  if (!popup_) return;
  // Making the owner foreground lets the menu close when the user clicks elsewhere.
  SetForegroundWindow(owner);
  TrackPopupMenu(popup_, TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, 0, owner, nullptr);
  // TrackPopupMenu returns once the menu closes. The posted WM_NULL gives the owner's queue a
  // message to process right after, so that a second pop-up works.
  PostMessageA(owner, WM_NULL, 0, 0);
}

}  // namespace gy::forms
