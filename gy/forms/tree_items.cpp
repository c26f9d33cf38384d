/*
 * Thin helpers over a tree view's insert, get and set messages: each fills a TVITEMA or
 * TVINSERTSTRUCTA with mask bits only for the fields it touches, so the item's other fields stay
 * as they are.
 */
#include "forms/tree_items.h"

namespace gy::forms {

namespace {

void SetItem(HWND tree, TVITEMA& data) {
  SendMessageA(tree, TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&data));
}

}  // namespace

HTREEITEM AddTreeItem(HWND tree, const TTreeItem& item) {
  TVINSERTSTRUCTA insert{};
  insert.hParent = item.parent;
  insert.hInsertAfter = TVI_LAST;
  insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
  // The tree copies the text during the insert, so pointing at the caller's string suffices;
  // const_cast only satisfies the non-const field.
  insert.item.pszText = const_cast<char*>(item.text.c_str());
  insert.item.iImage = item.image;
  // A negative selectedImage reuses the normal image, so the icon does not change on selection.
  insert.item.iSelectedImage = item.selectedImage < 0 ? item.image : item.selectedImage;
  insert.item.lParam = item.data;
  // Only 0 or above sets the flag; with -1 TVIF_CHILDREN stays out of the mask.
  if (item.hasChildren >= 0) {
    insert.item.mask |= TVIF_CHILDREN;
    insert.item.cChildren = item.hasChildren;
  }
  return reinterpret_cast<HTREEITEM>(
      SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
}

std::string TreeItemText(HWND tree, HTREEITEM item) {
  // Longer texts come back cut to 1023 characters and the null.
  char text[1024] = "";
  TVITEMA data{};
  data.mask = TVIF_TEXT;
  data.hItem = item;
  data.pszText = text;
  // sizeof counts characters here because a char is one byte.
  data.cchTextMax = sizeof text;
  SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&data));
  return text;
}

void SetTreeItemText(HWND tree, HTREEITEM item, const std::string& text) {
  TVITEMA data{};
  data.mask = TVIF_TEXT;
  data.hItem = item;
  data.pszText = const_cast<char*>(text.c_str());
  SetItem(tree, data);
}

LPARAM TreeItemData(HWND tree, HTREEITEM item) {
  TVITEMA data{};
  data.mask = TVIF_PARAM;
  data.hItem = item;
  SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&data));
  // Since `data` starts zeroed, a failed request returns 0.
  return data.lParam;
}

void SetTreeItemHasChildren(HWND tree, HTREEITEM item, bool hasChildren) {
  TVITEMA data{};
  data.mask = TVIF_CHILDREN;
  data.hItem = item;
  data.cChildren = hasChildren ? 1 : 0;
  SetItem(tree, data);
}

}  // namespace gy::forms
