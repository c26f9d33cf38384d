// Menus: the main menu and pop-up menus come from the resource script; these helpers check,
// enable and rename items by command (searching sub-menus too) and show pop-ups.
#pragma once

#include <windows.h>

#include <string>

#include "forms/scoped_handles.h"

namespace gy::forms {

void CheckItem(HMENU menu, int command, bool checked);
bool ItemChecked(HMENU menu, int command);
// Checks `command` as the one radio item of the group first..last.
void CheckRadioItem(HMENU menu, int first, int last, int command);
void EnableItem(HMENU menu, int command, bool enabled);
bool ItemEnabled(HMENU menu, int command);
void SetItemCaption(HMENU menu, int command, const std::string& caption);
std::string ItemCaption(HMENU menu, int command);
// Whether the menu holds the command somewhere in its tree.
bool HasItem(HMENU menu, int command);

// A pop-up menu loaded from a menu resource whose first item is the pop-up.
class TPopupMenu {
 public:
  TPopupMenu() = default;
  explicit TPopupMenu(int resourceId);

  HMENU Menu() const { return popup_; }
  // Shows the pop-up at a screen point; the chosen command reaches `owner` as WM_COMMAND.
  void Track(HWND owner, POINT screen) const;

 private:
  TMenuHandle resource_;
  HMENU popup_ = nullptr;
};

}  // namespace gy::forms
