/*
 * Builds and keeps a folder tree-view whose roots are two special folders and My Computer, filled
 * lazily. Drives and sub-folders are inserted only when a node first expands or SelectPath walks
 * through it. Each tree item carries a pointer to a TNode in nodes_ holding its path and whether
 * its children are listed. NodeOf reads that pointer back, and ListChildren uses Listed to insert
 * children once until Relist clears it. Notified links the control to the rest: an expansion lists
 * children, a selection moves the TFolderWatch, and the owner answers the watch's message with
 * RefreshSelected.
 */
#include "folder/folder_tree.h"

#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>

#include "forms/scoped_handles.h"
#include "forms/tree_items.h"
#include "forms/window.h"

namespace {

// Adds a backslash only when one is missing, so "C:\Fonts" and "C:\Fonts\" both become
// "C:\Fonts\". An empty path stays empty, and IsFolder then rejects it.
std::string WithBackslash(std::string path) {
  if (!path.empty() && path.back() != '\\') path += '\\';
  return path;
}

std::string SpecialFolder(int csidl) {
  char path[MAX_PATH] = "";
  // A failed lookup gives an empty path, so Create leaves that root out.
  if (FAILED(SHGetFolderPathA(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path))) return {};
  return WithBackslash(path);
}

bool IsFolder(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  // True only for an existing directory; a file or a missing path gives false.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The sub-folder names of `folder` (with its backslash), sorted without regard to case.
std::vector<std::string> SubFolders(const std::string& folder, bool firstOnly = false) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA data{};
  // The folder ends in a backslash, so appending "*" lists every entry in it. If the search cannot
  // start, the list stays empty.
  gy::forms::TFindHandle search(FindFirstFileA((folder + "*").c_str(), &data));
  if (!search) return names;
  do {
    const char* name = data.cFileName;
    // Only "." and ".." are skipped; a name such as "..x" is kept.
    bool dots = name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
    if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && !dots) {
      names.push_back(name);
      // ListChildren only needs to know whether any sub-folder exists to give a node its expand
      // button, so the search can stop at the first one.
      if (firstOnly) break;
    }
  } while (FindNextFileA(search.Get(), &data));
  // The comparison ignores case, so "apps" sorts before "Boot".
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return lstrcmpiA(a.c_str(), b.c_str()) < 0;
  });
  return names;
}

// The shell's small icon for a path, an index into the system image list.
int IconOf(const std::string& path, bool open = false) {
  SHFILEINFOA info{};
  UINT flags = SHGFI_SYSICONINDEX | SHGFI_SMALLICON | (open ? SHGFI_OPENICON : 0);
  if (path.empty()) {
    // My Computer has no path: its icon comes from its place in the shell's name space.
    LPITEMIDLIST computer = nullptr;
    // If My Computer's location cannot be found, icon index 0 is used.
    if (FAILED(SHGetSpecialFolderLocation(nullptr, CSIDL_DRIVES, &computer))) return 0;
    // SHGFI_PIDL makes the call read its first argument as an item ID list instead of a path. The
    // list is freed once the index is read.
    SHGetFileInfoA(reinterpret_cast<LPCSTR>(computer), 0, &info, sizeof info, flags | SHGFI_PIDL);
    CoTaskMemFree(computer);
    return info.iIcon;
  }
  SHGetFileInfoA(path.c_str(), 0, &info, sizeof info, flags);
  return info.iIcon;
}

}  // namespace

void TFolderTree::Create(HWND parent, int id, UINT changedMessage) {
  handle_ = gy::forms::CreateControl({.className = WC_TREEVIEWA,
                                      .exStyle = WS_EX_CLIENTEDGE,
                                      .style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | TVS_HASBUTTONS |
                                               TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                                      .parent = parent,
                                      .id = id});
  SHFILEINFOA info{};
  // The system image list belongs to the system: the tree shows it and never frees it.
  auto images = reinterpret_cast<HIMAGELIST>(
      SHGetFileInfoA("C:\\", 0, &info, sizeof info, SHGFI_SYSICONINDEX | SHGFI_SMALLICON));
  TreeView_SetImageList(handle_, images, TVSIL_NORMAL);
  // Notified dereferences watch_ on every TVN_SELCHANGED, so the watch is made before the first
  // selection below.
  watch_ = std::make_unique<TFolderWatch>(parent, changedMessage);

  for (auto [caption, csidl] :
       {std::pair{"Desktop", CSIDL_DESKTOPDIRECTORY}, std::pair{"My Documents", CSIDL_PERSONAL}}) {
    std::string path = SpecialFolder(csidl);
    if (IsFolder(path)) Insert(TVI_ROOT, caption, path, true);
  }
  // My Computer gets an empty path. ListChildren tells it apart by comparing the item with
  // computer_, not by its path.
  computer_ = Insert(TVI_ROOT, "My Computer", "", true);
  // The drives are inserted before the expand, so the open node has children to show.
  ListChildren(computer_);
  TreeView_Expand(handle_, computer_, TVE_EXPAND);
  // A tree without a selection selects its first folder when it gets the focus, and that
  // would read it: My Computer, which is no folder, is selected instead.
  TreeView_SelectItem(handle_, computer_);
}

HTREEITEM TFolderTree::Insert(HTREEITEM parent, const std::string& caption, const std::string& path,
                              bool mayHaveChildren) {
  // nodes_ only grows, and each node lives behind a unique_ptr, so the pointer stored in an item
  // stays valid when the vector reallocates.
  nodes_.push_back(std::make_unique<TNode>(TNode{path, false}));
  // A nonzero hasChildren shows an expand button before any child exists. ListChildren clears the
  // button when the folder has no sub-folders.
  return gy::forms::AddTreeItem(handle_, {.parent = parent,
                                          .text = caption,
                                          .image = IconOf(path),
                                          .selectedImage = IconOf(path, true),
                                          .data = reinterpret_cast<LPARAM>(nodes_.back().get()),
                                          .hasChildren = mayHaveChildren ? 1 : 0});
}

TFolderTree::TNode* TFolderTree::NodeOf(HTREEITEM item) const {
  // With no selection the item is null, so the node is null; every caller checks for that.
  if (!item) return nullptr;
  return reinterpret_cast<TNode*>(gy::forms::TreeItemData(handle_, item));
}

void TFolderTree::ListChildren(HTREEITEM item) {
  TNode* node = NodeOf(item);
  // Listed keeps children from being inserted twice when a node expands again or SelectPath walks
  // through it.
  if (!node || node->Listed) return;
  node->Listed = true;
  if (item == computer_) {
    char drives[512] = "";
    // The buffer receives drive roots one after another, each null-terminated, with an empty
    // string at the end. For "C:\", the caption takes the first two characters, "C:", and the path
    // takes all of "C:\".
    DWORD length = GetLogicalDriveStringsA(sizeof drives, drives);
    for (const char* drive = drives; length > 0 && drive < drives + length && *drive;
         drive += lstrlenA(drive) + 1) {
      // Drives are not searched for sub-folders before they open: a floppy or CD drive
      // would make the whole tree wait.
      Insert(item, std::string(drive, 2), drive, true);
    }
    return;
  }
  // Each child is searched once more, for a single sub-folder of its own, to decide whether it
  // gets a button.
  std::vector<std::string> names = SubFolders(node->Path);
  for (const std::string& name : names) {
    // "C:\Fonts\" + "Old" + "\" gives "C:\Fonts\Old\", which keeps the trailing-backslash rule.
    std::string path = node->Path + name + "\\";
    Insert(item, name, path, !SubFolders(path, true).empty());
  }
  if (names.empty()) gy::forms::SetTreeItemHasChildren(handle_, item, false);
}

void TFolderTree::Relist(HTREEITEM item) {
  TNode* node = NodeOf(item);
  if (!node) return;
  // Whether the branch was open is noted first, so it can be shown open again after relisting.
  bool expanded = TreeView_GetItemState(handle_, item, TVIS_EXPANDED) & TVIS_EXPANDED;
  while (HTREEITEM child = TreeView_GetChild(handle_, item)) TreeView_DeleteItem(handle_, child);
  node->Listed = false;
  // ListChildren only ever clears the button. Without setting it here, a folder that was empty and
  // now has a sub-folder would stay without one.
  gy::forms::SetTreeItemHasChildren(handle_, item, true);
  ListChildren(item);
  if (expanded) TreeView_Expand(handle_, item, TVE_EXPAND);
}

void TFolderTree::RefreshSelected() { Relist(TreeView_GetSelection(handle_)); }

std::string TFolderTree::SelectedPath() const {
  TNode* node = NodeOf(TreeView_GetSelection(handle_));
  return node ? node->Path : std::string();
}

HTREEITEM TFolderTree::ChildNamed(HTREEITEM parent, const std::string& name) const {
  for (HTREEITEM child = TreeView_GetChild(handle_, parent); child;
       child = TreeView_GetNextSibling(handle_, child)) {
    TNode* node = NodeOf(child);
    if (!node) continue;
    // "C:\Windows\" trims to "C:\Windows" and gives "Windows". A drive "C:\" trims to "C:", which
    // has no backslash: npos + 1 wraps to 0, so the whole "C:" is compared.
    std::string path = node->Path;
    if (!path.empty()) path.pop_back();
    std::string last = path.substr(path.find_last_of('\\') + 1);
    // Case is ignored, so "sub" finds the item for "Sub".
    if (lstrcmpiA(last.c_str(), name.c_str()) == 0) return child;
  }
  return nullptr;
}

bool TFolderTree::SelectPath(const std::string& path) {
  std::string folder = WithBackslash(path);
  // Forward slashes are accepted and turned into backslashes before the walk.
  std::replace(folder.begin(), folder.end(), '/', '\\');
  // A drive-letter path to a folder that exists: the tree reaches it through My Computer.
  if (folder.size() < 3 || folder[1] != ':' || folder[2] != '\\' || !IsFolder(folder)) return false;
  // The first two characters, such as "C:", pick the drive item that Create listed under My
  // Computer.
  HTREEITEM item = ChildNamed(computer_, folder.substr(0, 2));
  // For "C:\Fonts\Old\", the walk starts at 3 and takes "Fonts", then "Old". The trailing
  // backslash means find always succeeds. The walk ends past the last part, or at the first part
  // with no matching item.
  for (size_t start = 3; item && start < folder.size();) {
    // Children exist only once listed, so each level is listed before its child is looked up.
    ListChildren(item);
    size_t end = folder.find('\\', start);
    item = ChildNamed(item, folder.substr(start, end - start));
    start = end + 1;
  }
  if (!item) return false;
  // The item's ancestors are expanded and scrolled into view before it is selected.
  TreeView_EnsureVisible(handle_, item);
  TreeView_SelectItem(handle_, item);
  return true;
}

void TFolderTree::Notified(const NMHDR& header) {
  if (header.code == TVN_ITEMEXPANDINGA) {
    const auto& change = reinterpret_cast<const NMTREEVIEWA&>(header);
    // Children are inserted before the control opens the node. A collapse does nothing here.
    if (change.action & TVE_EXPAND) ListChildren(change.itemNew.hItem);
  } else if (header.code == TVN_SELCHANGEDA) {
    // My Computer yields "", which makes the watch stop and watch nothing.
    watch_->Watch(SelectedPath());
  }
}
