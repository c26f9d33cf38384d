// The Folder view's area (pnlFolder): the folder path panel with the favourite-folders split
// button, the folder tree, the check boxes "&Search Sub Folders", "&AutoRetrieve Font Names"
// and "Include &OpenType files", and the "&Refresh" button. It tells its owner which folder to
// read; reading it is the owner's work.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "folder/folder_tree.h"
#include "forms/asker.h"
#include "forms/label.h"
#include "forms/tool_bar.h"
#include "forms/window.h"

inline constexpr char kNotAValidFolder[] = "Not a valid Folder";

class TFolderArea : public gy::forms::TWindow {
 public:
  explicit TFolderArea(gy::forms::TAsker& asker) : asker_(asker) {}

  void Create(HWND parent);
  // `font` for the controls, `boldFont` for the path panel; `menuImages` holds the
  // favourite-folder image (30). Given again whenever the window's DPI changes.
  void SetLook(HFONT font, HFONT boldFont, HIMAGELIST menuImages);
  void SetBounds(int x, int y, int width, int height);

  // The path panel: a folder with a trailing backslash, or "Not a valid Folder".
  std::string FolderPath() const { return pathPanel_.Text(); }
  void SetFolderPath(const std::string& text) { pathPanel_.SetText(text); }
  bool HasValidFolder() const { return FolderPath() != kNotAValidFolder; }

  // The check boxes.
  bool SearchSubFolders() const { return Checked(searchSubFolders_); }
  bool AutoRetrieve() const { return Checked(autoRetrieve_); }
  bool IncludeOpenType() const { return Checked(includeOpenType_); }
  void SetChecks(bool searchSubFolders, bool autoRetrieve, bool includeOpenType);

  // A folder chosen in the tree (sltTreeChange): the path panel shows it, and with automatic
  // retrieval on the owner is asked to read it.
  void sltTreeChange();
  // The Refresh button (tbbFolderRefreshClick).
  void tbbFolderRefreshClick();
  // A favourite folder chosen: the tree goes there, or the user hears why it cannot.
  void BrowseTo(const std::string& folder);
  // Gives the tree the keyboard focus.
  void FocusTree() const { SetFocus(tree_.Handle()); }

  TFolderTree& Tree() { return tree_; }
  HWND LabelHandle() const { return pathPanel_.Handle(); }
  HWND FavouritesButton() const { return favourites_.Handle(); }

  // Read `folder` (the path panel's text) now.
  std::function<void(const std::string& folder)> OnReadFolder;
  // The favourites button's button part, and its arrow (with the menu's screen position).
  std::function<void()> OnAddFavourite;
  std::function<void(POINT)> OnFavouritesMenu;
  // A long hint for the status bar ("" to clear it).
  std::function<void(const std::string&)> OnHint;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  static bool Checked(HWND box) { return SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED; }
  HWND CreateButton(const char* caption, DWORD style, int id);
  void Layout();
  LRESULT OnNotify(const NMHDR& header);
  std::string HintOf(HWND control) const;

  gy::forms::TAsker& asker_;
  gy::forms::TLabel pathPanel_;
  gy::forms::TToolBar favourites_;
  TFolderTree tree_;
  HWND searchSubFolders_ = nullptr;
  HWND autoRetrieve_ = nullptr;
  HWND includeOpenType_ = nullptr;
  HWND refresh_ = nullptr;
  std::string tipText_;
};
