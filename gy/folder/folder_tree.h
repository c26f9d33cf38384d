// The folder tree of the Folder view: Desktop, My Documents and My Computer with its drives,
// each folder opening into its sub-folders when expanded. A node yields its file-system path;
// My Computer, which is no folder, yields an empty one. The selected folder is watched, and
// its branch is listed anew when its sub-folders change.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "folder/folder_watch.h"

class TFolderTree {
 public:
  // The owner gets `changedMessage` (posted from the watch thread) when the selected folder's
  // sub-folders change, and calls RefreshSelected in answer.
  void Create(HWND parent, int id, UINT changedMessage);
  HWND Handle() const { return handle_; }

  // The selected node's path with a trailing backslash, "" for My Computer or no selection.
  std::string SelectedPath() const;
  // Opens the tree down to `path` and selects it; false when the path cannot be reached (a
  // missing drive, a network path, a folder that is gone). The selection change reaches the
  // owner as TVN_SELCHANGED.
  bool SelectPath(const std::string& path);
  // Lists the selected node's sub-folders again.
  void RefreshSelected();

  // Call from the owner's WM_NOTIFY for this tree: lists a node's sub-folders before it
  // expands, and moves the folder watch to a newly selected folder.
  void Notified(const NMHDR& header);
  // The folder being watched ("" when none).
  const std::string& WatchedFolder() const { return watch_ ? watch_->Folder() : empty_; }

 private:
  struct TNode {
    std::string Path;  // with a trailing backslash; empty for My Computer
    bool Listed = false;
  };
  HTREEITEM Insert(HTREEITEM parent, const std::string& caption, const std::string& path,
                   bool mayHaveChildren);
  void ListChildren(HTREEITEM item);
  void Relist(HTREEITEM item);
  TNode* NodeOf(HTREEITEM item) const;
  HTREEITEM ChildNamed(HTREEITEM parent, const std::string& name) const;

  HWND handle_ = nullptr;
  HTREEITEM computer_ = nullptr;
  std::vector<std::unique_ptr<TNode>> nodes_;
  std::unique_ptr<TFolderWatch> watch_;
  std::string empty_;
};
