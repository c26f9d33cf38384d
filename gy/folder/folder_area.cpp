/*
 * Builds and runs the Folder view's child window. Create makes the path label, the favourites
 * toolbar, the tree and the four buttons; SetLook gives them fonts and images and lays them out;
 * Layout places them again on every WM_SIZE. A tree selection goes through sltTreeChange, which
 * writes the path panel and, with AutoRetrieve checked, hands the panel's text to OnReadFolder.
 * Hints reach the owner through OnHint, from WM_SETCURSOR over a control and from the favourites
 * button's hot item. The favourites menu and the add command go out through OnFavouritesMenu and
 * OnAddFavourite.
 */
#include "folder/folder_area.h"

#include <algorithm>

#include "forms/dpi.h"
#include "forms/hint.h"
#include "res/resource.h"

using namespace gy::forms;

namespace {

constexpr char kAreaClass[] = "TFolderArea";
// Message id handed to the tree in Create; HandleMessage answers it by listing the selected branch
// again.
constexpr UINT kFolderChanged = WM_APP + 1;
// Lengths at 96 DPI.
constexpr int kPathHeight = 22;
constexpr int kCheckHeight = 19;
constexpr int kMargin = 4;
constexpr int kRefreshWidth = 75;
constexpr int kRefreshHeight = 23;
// Index of the favourite-folder image in the image list that SetLook receives.
constexpr int kFavouriteImage = 30;

constexpr char kFavouritesHint[] =
    "Favourite Folders|Gives you a quick access to your commonly accessed Folders.";

}  // namespace

void TFolderArea::Create(HWND parent) {
  // COLOR_BTNFACE + 1 is the Win32 form for using a system colour as a class brush.
  RegisterClassOnce(kAreaClass, 0, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  CreateHandle({.className = kAreaClass,
                .style = WS_CHILD | WS_CLIPCHILDREN,
                .parent = parent,
                .id = IDC_FOLDER_AREA});
  pathPanel_.Create(Handle(), {.sunken = true, .pathEllipsis = true});
  // The panel shows no valid folder until the tree reports a selection.
  pathPanel_.SetText(kNotAValidFolder);

  favourites_.Create(Handle(), IDC_FAVOURITES_BUTTON, nullptr);
  favourites_.AddButton(IDM_ADD_FAVOURITE, kFavouriteImage, TButtonKind::DropDown, kFavouritesHint);

  tree_.Create(Handle(), IDC_FOLDER_TREE, kFolderChanged);

  DWORD check = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
  searchSubFolders_ = CreateButton("&Search Sub Folders", check, IDC_SEARCH_SUB_FOLDERS);
  autoRetrieve_ = CreateButton("&AutoRetrieve Font Names", check, IDC_AUTO_RETRIEVE);
  includeOpenType_ = CreateButton("Include &OpenType files", check, IDC_INCLUDE_OPENTYPE);
  refresh_ = CreateButton("&Refresh", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                          IDC_FOLDER_REFRESH);
  // Starting state: sub-folder search off, automatic retrieval and OpenType files on.
  SetChecks(false, true, true);
}

HWND TFolderArea::CreateButton(const char* caption, DWORD style, int id) {
  return CreateControl(
      {.className = "BUTTON", .style = style, .caption = caption, .parent = Handle(), .id = id});
}

void TFolderArea::SetLook(HFONT font, HFONT boldFont, HIMAGELIST menuImages) {
  pathPanel_.SetFont(boldFont);
  for (HWND control :
       {tree_.Handle(), searchSubFolders_, autoRetrieve_, includeOpenType_, refresh_})
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  favourites_.SetImageList(menuImages);
  SendMessageA(favourites_.Handle(), TB_AUTOSIZE, 0, 0);
  // Sizes depend on the new fonts and on the autosized toolbar, so the layout is redone after
  // both.
  Layout();
}

void TFolderArea::SetChecks(bool searchSubFolders, bool autoRetrieve, bool includeOpenType) {
  SendMessageA(searchSubFolders_, BM_SETCHECK, searchSubFolders ? BST_CHECKED : BST_UNCHECKED, 0);
  SendMessageA(autoRetrieve_, BM_SETCHECK, autoRetrieve ? BST_CHECKED : BST_UNCHECKED, 0);
  SendMessageA(includeOpenType_, BM_SETCHECK, includeOpenType ? BST_CHECKED : BST_UNCHECKED, 0);
}

void TFolderArea::SetBounds(int x, int y, int width, int height) {
  MoveWindow(Handle(), x, y, width, height, TRUE);
}

void TFolderArea::Layout() {
  RECT client{};
  GetClientRect(Handle(), &client);
  HWND window = Handle();
  int width = client.right, height = client.bottom;
  int pathHeight = Scale(window, kPathHeight);

  // The favourites button sits at the path panel's right edge.
  SIZE button = favourites_.IdealSize();
  // Example with the 96-DPI lengths, a 300-pixel-wide area and a 24-pixel button: the button
  // starts at 300 − 24 − 2 = 274 and the path panel is 272 wide.
  int buttonLeft = width - button.cx - Scale(window, 2);
  // Centred vertically in the path row.
  MoveWindow(favourites_.Handle(), buttonLeft, (pathHeight - button.cy) / 2, button.cx, button.cy,
             TRUE);
  pathPanel_.SetBounds(0, 0, std::max(0, buttonLeft - Scale(window, 2)), pathHeight);

  int margin = Scale(window, kMargin);
  int row = Scale(window, kCheckHeight);
  // Three check rows plus a margin above and below: 3 × 19 + 2 × 4 = 65 pixels at 96 DPI, kept at
  // the bottom of the area.
  int controlsHeight = 3 * row + 2 * margin;
  int controlsTop = height - controlsHeight;
  // The tree takes what is left between the path row and the controls; max keeps its height at 0
  // or more in a very short area.
  MoveWindow(tree_.Handle(), 0, pathHeight, width, std::max(0, controlsTop - pathHeight), TRUE);

  int refreshWidth = Scale(window, kRefreshWidth);
  // Refresh sits 8 scaled pixels from the right edge, level with the first check box; the check
  // boxes stop two margins short of it.
  int refreshLeft = width - refreshWidth - Scale(window, 8);
  int checkWidth = std::max(0, refreshLeft - 2 * margin);
  int top = controlsTop + margin;
  for (HWND box : {searchSubFolders_, autoRetrieve_, includeOpenType_}) {
    MoveWindow(box, 2 * margin, top, checkWidth, row, TRUE);
    top += row;
  }
  MoveWindow(refresh_, refreshLeft, controlsTop + margin, refreshWidth,
             Scale(window, kRefreshHeight), TRUE);
}

void TFolderArea::sltTreeChange() {
  std::string path = tree_.SelectedPath();
  if (path.empty()) {
    SetFolderPath(kNotAValidFolder);
    return;
  }
  // A trailing backslash is added only when missing, so "C:\Fonts" and "C:\Fonts\" both show as
  // "C:\Fonts\".
  if (path.back() != '\\') path += '\\';
  SetFolderPath(path);
  // OnReadFolder gets the panel's text rather than the tree's path.
  if (AutoRetrieve() && OnReadFolder) OnReadFolder(FolderPath());
}

void TFolderArea::tbbFolderRefreshClick() {
  // Refresh runs the selection logic again, so with AutoRetrieve on it rereads the folder too; the
  // warning follows only when the selection gave no path.
  sltTreeChange();
  if (!HasValidFolder())
    asker_.ShowMessage(
        "You have to select another Folder. Glyphary\ris unable to start a search from current "
        "Folder.");
}

void TFolderArea::BrowseTo(const std::string& folder) {
  // When the tree cannot go there, the panel falls back to the invalid-folder text after the
  // message.
  if (tree_.SelectPath(folder)) return;
  asker_.ShowMessage("Glyphary was not able to browse to this Favourite Folder:\r   " + folder +
                     "\rIt could be a missing CD-ROM or an unavailable network host.");
  SetFolderPath(kNotAValidFolder);
}

std::string TFolderArea::HintOf(HWND control) const {
  if (control == tree_.Handle()) return "Select a directory that contains fonts.";
  if (control == searchSubFolders_) return "Search for fonts in sub-folders.";
  if (control == autoRetrieve_) return "Retrieves font names automatically";
  if (control == includeOpenType_)
    return "Lists OpenType files and font collections beside TrueType files.";
  if (control == refresh_) return "Refreshes selected Folder.";
  // Empty for any other window, so WM_SETCURSOR goes on to the default handling.
  return {};
}

LRESULT TFolderArea::OnNotify(const NMHDR& header) {
  if (header.hwndFrom == tree_.Handle()) {
    // The tree sees its own notifications first; a selection change then updates the panel.
    tree_.Notified(header);
    if (header.code == TVN_SELCHANGEDA) sltTreeChange();
    return 0;
  }
  switch (header.code) {
    case TTN_GETDISPINFOA: {
      // tipText_ keeps the text alive after the return, since the tooltip reads lpszText
      // afterwards; the cast drops the const the header came with.
      auto& info = const_cast<NMTTDISPINFOA&>(reinterpret_cast<const NMTTDISPINFOA&>(header));
      tipText_ = ShortHint(kFavouritesHint);
      info.lpszText = tipText_.data();
      return 0;
    }
    case TBN_HOTITEMCHANGE: {
      const auto& hot = reinterpret_cast<const NMTBHOTITEM&>(header);
      // Leaving the button clears the status-bar hint, and entering it shows the long part.
      if (OnHint) OnHint((hot.dwFlags & HICF_LEAVING) ? std::string() : LongHint(kFavouritesHint));
      return 0;
    }
    case TBN_DROPDOWN: {
      RECT rect = favourites_.ButtonRect(IDM_ADD_FAVOURITE);
      // The menu opens at the button's bottom-left corner, turned into screen coordinates.
      POINT corner{rect.left, rect.bottom};
      ClientToScreen(favourites_.Handle(), &corner);
      if (OnFavouritesMenu) OnFavouritesMenu(corner);
      return TBDDRET_DEFAULT;
    }
  }
  return 0;
}

LRESULT TFolderArea::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      Layout();
      return 0;
    case WM_NOTIFY:
      return OnNotify(*reinterpret_cast<NMHDR*>(lParam));
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDM_ADD_FAVOURITE:
          if (OnAddFavourite) OnAddFavourite();
          return 0;
        case IDC_FOLDER_REFRESH:
          // Only the click notification refreshes; other button notifications are ignored.
          if (HIWORD(wParam) == BN_CLICKED) tbbFolderRefreshClick();
          return 0;
      }
      break;
    case kFolderChanged:
      // Sub-folders of the selected folder came or went: its branch is listed again.
      tree_.RefreshSelected();
      return 0;
    case WM_SETCURSOR: {
      auto control = reinterpret_cast<HWND>(wParam);
      std::string hint = HintOf(control);
      // With no hint or no listener, the message goes on to TWindow's default handling.
      if (hint.empty() || !OnHint) break;
      OnHint(hint);
      return FALSE;  // the control sets its own cursor
    }
  }
  return TWindow::HandleMessage(message, wParam, lParam);
}
