// The hints of GY's commands: long hints of the main menu and of each pop-up menu (shown in
// the status bar while an item is highlighted), and the two-part hints of toolbar buttons.
#pragma once

#include <string>

enum class TMenuKind {
  Main,
  FontListPopup,
  ViewTypesPopup,
  DockPopup,
  TextPopup,
  ComparePopup,
  FavouritesPopup
};

// The long hint of a menu item; "" for items without one.
std::string MenuHint(TMenuKind menu, int command);
// "short|long" hint of a toolbar button or toolbar control; "" when it has none.
std::string ToolbarHint(int command);
// The hint of a favourite folder's menu item.
inline std::string FavouriteFolderHint(const std::string& folder) {
  return "Changes to \"" + folder + "\" Folder";
}
// The splitter's hint.
inline const char* SplitterHint() { return "Move to adjust width of windows."; }
