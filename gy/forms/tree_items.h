// The items of a tree view control, added and read by name instead of through TVITEM records.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>

namespace gy::forms {

struct TTreeItem {
  HTREEITEM parent = TVI_ROOT;
  std::string text;
  int image = 0;
  int selectedImage = -1;  // -1: the same as `image`
  LPARAM data = 0;
  // Whether the item shows an expand button before its children are listed; -1: the tree
  // decides from the children it holds.
  int hasChildren = -1;
};

// Adds the item as the last child of its parent.
HTREEITEM AddTreeItem(HWND tree, const TTreeItem& item);

std::string TreeItemText(HWND tree, HTREEITEM item);
void SetTreeItemText(HWND tree, HTREEITEM item, const std::string& text);
LPARAM TreeItemData(HWND tree, HTREEITEM item);
void SetTreeItemHasChildren(HWND tree, HTREEITEM item, bool hasChildren);

}  // namespace gy::forms
