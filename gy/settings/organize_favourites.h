// The favourites' organiser (TfrmOrganizeFavourites, "Organize Favourites"): a tree whose
// root "Favourite Folders" holds one node per favourite, with buttons to add, delete and move
// them and to take or drop the changes. It edits a copy and hands it back only on OK.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

#include "forms/window.h"

class TfrmOrganizeFavourites : public gy::forms::TWindow {
 public:
  // `images` holds the favourite-folder image (30); `apply` takes the edited list on OK.
  TfrmOrganizeFavourites(HWND owner, HIMAGELIST images, const std::vector<std::string>& favourites,
                         std::function<void(std::vector<std::string>)> apply);

  // The favourites as the tree holds them now.
  std::vector<std::string> Favourites() const;
  // The buttons' work.
  void AddFavourite();
  void DeleteSelected();
  void MoveSelected(int by);  // -1 up, +1 down
  void Ok();
  void Cancel() { Close(); }
  // Selecting a favourite by its place (-1: the root), and ending an edit of its text as the
  // tree does when the user presses Enter.
  void Select(int index);
  void AcceptEdit(const std::string& text);

  HWND Tree() const { return tree_; }
  bool DeleteEnabled() const { return IsWindowEnabled(buttons_[1]) != FALSE; }
  bool UpEnabled() const { return IsWindowEnabled(buttons_[2]) != FALSE; }
  bool DownEnabled() const { return IsWindowEnabled(buttons_[3]) != FALSE; }
  HWND OkButton() const { return ok_; }
  HWND CancelButton() const { return cancel_; }
  // The hint (a tool tip) of one of its controls ("" for none).
  std::string HintOf(HWND control) const;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  HWND Button(const char* caption, int id, DWORD style = BS_PUSHBUTTON);
  void Layout();
  void AddTips();
  void UpdateButtons();
  void Fill(const std::vector<std::string>& favourites, int selected);
  int SelectedIndex() const;  // -1 for the root or no selection
  LRESULT OnNotify(const NMHDR& header);

  HWND tree_ = nullptr;
  HWND icon_ = nullptr;
  HWND buttons_[4]{};
  HWND ok_ = nullptr;
  HWND cancel_ = nullptr;
  HTREEITEM root_ = nullptr;
  HFONT font_ = nullptr;
  std::function<void(std::vector<std::string>)> apply_;
};
