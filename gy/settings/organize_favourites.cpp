/*
 * Builds the favourites organiser window and carries out its buttons and tree edits. The tree view
 * holds the only copy of the list being edited. Each action either reads the list back with
 * Favourites, changes a vector and rebuilds the tree with Fill, or adds or renames one item in
 * place. The selection left behind decides what UpdateButtons enables. Nothing reaches the caller
 * until Ok hands the tree's list to apply_, and lengths are given at 96 DPI and scaled to the
 * window's DPI.
 */
#include "settings/organize_favourites.h"

#include "forms/dpi.h"
#include "forms/tree_items.h"
#include "res/resource.h"

using namespace gy::forms;

namespace {

constexpr char kOrganizerClass[] = "TfrmOrganizeFavourites";
constexpr char kRootText[] = "Favourite Folders";
constexpr char kNewFavourite[] = "<New Favourite>";
// OK and Cancel use the standard IDOK and IDCANCEL instead.
constexpr int kAddId = 100, kDeleteId = 101, kUpId = 102, kDownId = 103;
constexpr int kFavouriteImage = 30;
constexpr int kRootImage = 2;  // the Folder view's image
// Lengths at 96 DPI.
constexpr int kWidth = 300, kHeight = 320;
// Width of the left column that holds the icon; the tree and the small buttons start to the right
// of it.
constexpr int kStrip = 40;
constexpr int kButtonWidth = 75, kButtonHeight = 23, kSmallButtonWidth = 58;
constexpr int kGap = 8;

}  // namespace

// Order matters here. font_ is set before Button uses it, the buttons exist before AddTips reads
// their hints and before Fill enables them, and Layout runs once every control it moves exists.
TfrmOrganizeFavourites::TfrmOrganizeFavourites(HWND owner, HIMAGELIST images,
                                               const std::vector<std::string>& favourites,
                                               std::function<void(std::vector<std::string>)> apply)
    : apply_(std::move(apply)) {
  RegisterClassOnce(kOrganizerClass, 0, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  UINT dpi = WindowDpi(owner);
  CreateHandle({.className = kOrganizerClass,
                .exStyle = WS_EX_TOOLWINDOW,
                .style = WS_OVERLAPPEDWINDOW & ~(WS_MINIMIZEBOX | WS_MAXIMIZEBOX),
                .caption = "Organize Favourites",
                .x = CW_USEDEFAULT,
                .y = CW_USEDEFAULT,
                .width = ScaleTo(dpi, kWidth),
                .height = ScaleTo(dpi, kHeight),
                .parent = owner});
  font_ = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  icon_ = CreateControl(
      {.className = "STATIC", .style = WS_CHILD | WS_VISIBLE | SS_ICON, .parent = Handle()});
  SendMessageA(
      icon_, STM_SETICON,
      reinterpret_cast<WPARAM>(LoadIconA(ModuleInstance(), MAKEINTRESOURCEA(IDI_MAINICON))), 0);
  tree_ =
      CreateControl({.className = WC_TREEVIEWA,
                     .exStyle = WS_EX_CLIENTEDGE,
                     .style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES |
                              TVS_LINESATROOT | TVS_EDITLABELS | TVS_SHOWSELALWAYS,
                     .parent = Handle()});
  SendMessageA(tree_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  TreeView_SetImageList(tree_, images, TVSIL_NORMAL);
  buttons_[0] = Button("&Add", kAddId);
  buttons_[1] = Button("&Delete", kDeleteId);
  buttons_[2] = Button("&Up", kUpId);
  buttons_[3] = Button("Do&wn", kDownId);
  ok_ = Button("&OK", IDOK, BS_DEFPUSHBUTTON);
  cancel_ = Button("Can&cel", IDCANCEL);
  AddTips();
  // Passing -1 starts with the root selected, so Delete, Up and Down start disabled.
  Fill(favourites, -1);
  Layout();
  Show(SW_SHOW);
}

// OK passes BS_DEFPUSHBUTTON as `style`; the other buttons keep BS_PUSHBUTTON.
HWND TfrmOrganizeFavourites::Button(const char* caption, int id, DWORD style) {
  HWND button = CreateControl({.className = "BUTTON",
                               .style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | style,
                               .caption = caption,
                               .parent = Handle(),
                               .id = id});
  SendMessageA(button, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  return button;
}

void TfrmOrganizeFavourites::AddTips() {
  HWND tips = CreateControl({.className = TOOLTIPS_CLASSA,
                             .style = WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                             .parent = Handle()});
  // Setting a maximum width turns on multi-line tips, which the "\r\n" in the hints need.
  SendMessageA(tips, TTM_SETMAXTIPWIDTH, 0, Scale(Handle(), 300));
  for (HWND control : {buttons_[0], buttons_[1], buttons_[2], buttons_[3], ok_, cancel_}) {
    std::string hint = HintOf(control);
    TTTOOLINFOA tool{};
    tool.cbSize = sizeof tool;
    // TTF_IDISHWND makes uId the control's window, so the tip covers the whole control, and
    // TTF_SUBCLASS lets the tip see that control's mouse messages by itself.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = Handle();
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = hint.data();
    SendMessageA(tips, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

// A `selected` value out of range, -1 included, leaves the root selected.
void TfrmOrganizeFavourites::Fill(const std::vector<std::string>& favourites, int selected) {
  SendMessageA(tree_, WM_SETREDRAW, FALSE, 0);
  TreeView_DeleteAllItems(tree_);
  root_ = AddTreeItem(tree_, {.text = kRootText, .image = kRootImage});
  HTREEITEM chosen = root_;
  for (size_t i = 0; i < favourites.size(); ++i) {
    HTREEITEM item =
        AddTreeItem(tree_, {.parent = root_, .text = favourites[i], .image = kFavouriteImage});
    if (static_cast<int>(i) == selected) chosen = item;
  }
  TreeView_Expand(tree_, root_, TVE_EXPAND);
  TreeView_SelectItem(tree_, chosen);
  SendMessageA(tree_, WM_SETREDRAW, TRUE, 0);
  // Turning redraw back on does not repaint, hence the InvalidateRect.
  InvalidateRect(tree_, nullptr, TRUE);
  UpdateButtons();
}

// Reads the root's children in tree order; the result is empty when there are none.
std::vector<std::string> TfrmOrganizeFavourites::Favourites() const {
  std::vector<std::string> favourites;
  for (HTREEITEM item = TreeView_GetChild(tree_, root_); item;
       item = TreeView_GetNextSibling(tree_, item))
    favourites.push_back(TreeItemText(tree_, item));
  return favourites;
}

// The root, or no selection, is never met among the children, which gives -1.
int TfrmOrganizeFavourites::SelectedIndex() const {
  HTREEITEM selected = TreeView_GetSelection(tree_);
  int index = 0;
  for (HTREEITEM item = TreeView_GetChild(tree_, root_); item;
       item = TreeView_GetNextSibling(tree_, item), ++index)
    if (item == selected) return index;
  return -1;
}

// Counts `index` down to zero: Select(1) with three favourites passes the first child at 1 and
// takes the second at 0. A negative index, or one past the last, selects the root.
void TfrmOrganizeFavourites::Select(int index) {
  HTREEITEM item = root_;
  for (HTREEITEM child = TreeView_GetChild(tree_, root_); child && index >= 0;
       child = TreeView_GetNextSibling(tree_, child), --index)
    if (index == 0) item = child;
  TreeView_SelectItem(tree_, item);
  UpdateButtons();
}

// With three favourites, index 2 enables Delete and Up but not Down; the root (-1) disables all
// three.
void TfrmOrganizeFavourites::UpdateButtons() {
  int index = SelectedIndex();
  int last = static_cast<int>(Favourites().size()) - 1;
  EnableWindow(buttons_[1], index >= 0);
  EnableWindow(buttons_[2], index > 0);
  EnableWindow(buttons_[3], index >= 0 && index < last);
}

// Appends the node last and opens its label for editing; UpdateButtons runs before the edit so the
// buttons match the new selection.
void TfrmOrganizeFavourites::AddFavourite() {
  HTREEITEM item =
      AddTreeItem(tree_, {.parent = root_, .text = kNewFavourite, .image = kFavouriteImage});
  TreeView_Expand(tree_, root_, TVE_EXPAND);
  TreeView_SelectItem(tree_, item);
  SetFocus(tree_);
  UpdateButtons();
  TreeView_EditLabel(tree_, item);
}

// The selection keeps its place: deleting index 2 of three selects index 1, the new last, and
// deleting the only favourite gives -1, the root.
void TfrmOrganizeFavourites::DeleteSelected() {
  int index = SelectedIndex();
  if (index < 0) return;
  std::vector<std::string> favourites = Favourites();
  favourites.erase(favourites.begin() + index);
  Fill(favourites, std::min(index, static_cast<int>(favourites.size()) - 1));
}

// A move past either end, or with the root selected, changes nothing; otherwise the moved item
// stays selected.
void TfrmOrganizeFavourites::MoveSelected(int by) {
  int index = SelectedIndex();
  std::vector<std::string> favourites = Favourites();
  int to = index + by;
  if (index < 0 || to < 0 || to >= static_cast<int>(favourites.size())) return;
  std::swap(favourites[static_cast<size_t>(index)], favourites[static_cast<size_t>(to)]);
  Fill(favourites, to);
}

void TfrmOrganizeFavourites::AcceptEdit(const std::string& text) {
  HTREEITEM item = TreeView_GetSelection(tree_);
  // An empty text keeps the old one (a favourite names a folder), and so does a text left as
  // it was: a "<New Favourite>" never edited stays as it is.
  if (!item || item == root_ || text.empty() || text == TreeItemText(tree_, item)) return;
  // A trailing backslash is added when missing, so "C:\Fonts" is stored as "C:\Fonts\".
  std::string folder = text.back() == '\\' ? text : text + "\\";
  SetTreeItemText(tree_, item, folder);
}

void TfrmOrganizeFavourites::Ok() {
  // The list is read from the tree before Close; with no apply_ the edits are dropped.
  if (apply_) apply_(Favourites());
  Close();
}

std::string TfrmOrganizeFavourites::HintOf(HWND control) const {
  if (control == buttons_[0]) return "Adds a new Favourite";
  if (control == buttons_[1]) return "Deletes selected Favourite";
  if (control == buttons_[2]) return "Moves selected Favourite\r\none item up";
  if (control == buttons_[3]) return "Moves selected Favourite\r\none item down";
  if (control == ok_) return "Closes Dialog and apply\r\nchanges to Favourite Folders";
  if (control == cancel_) return "Closes Dialog and\r\ncancels all changes";
  return {};
}

// At 96 DPI the small buttons sit at x = 40, 102, 164 and 226 in a row above OK and Cancel. The
// icon sits at (40 - 32) / 2 = 4, and the tree runs from the strip to the right gap and down to
// one gap above that row.
void TfrmOrganizeFavourites::Layout() {
  HWND window = Handle();
  RECT client{};
  GetClientRect(window, &client);
  int gap = Scale(window, kGap), strip = Scale(window, kStrip);
  int buttonHeight = Scale(window, kButtonHeight);
  int bottomTop = client.bottom - buttonHeight - gap;
  // The bottom panel: Cancel 8 pixels from the right edge, OK 8 pixels left of it.
  int buttonWidth = Scale(window, kButtonWidth);
  int cancelLeft = client.right - gap - buttonWidth;
  MoveWindow(cancel_, cancelLeft, bottomTop, buttonWidth, buttonHeight, TRUE);
  MoveWindow(ok_, cancelLeft - gap - buttonWidth, bottomTop, buttonWidth, buttonHeight, TRUE);
  int rowTop = bottomTop - gap - buttonHeight;
  int small = Scale(window, kSmallButtonWidth);
  for (int i = 0; i < 4; ++i)
    MoveWindow(buttons_[i], strip + i * (small + Scale(window, 4)), rowTop, small, buttonHeight,
               TRUE);
  MoveWindow(icon_, (strip - Scale(window, 32)) / 2, gap, Scale(window, 32), Scale(window, 32),
             TRUE);
  // Sizes are clamped at zero so that a tiny window gives no negative size.
  MoveWindow(tree_, strip, gap, std::max(0, static_cast<int>(client.right) - strip - gap),
             std::max(0, rowTop - 2 * gap), TRUE);
}

LRESULT TfrmOrganizeFavourites::OnNotify(const NMHDR& header) {
  // Notifications from any other sender, such as the tool tip, get 0.
  if (header.hwndFrom != tree_) return 0;
  switch (header.code) {
    case TVN_SELCHANGEDA:
      UpdateButtons();
      return 0;
    case TVN_KEYDOWN:
      if (reinterpret_cast<const NMTVKEYDOWN&>(header).wVKey == VK_F2)
        TreeView_EditLabel(tree_, TreeView_GetSelection(tree_));
      return 0;
    case TVN_BEGINLABELEDITA:
      // The root's text cannot be edited.
      return reinterpret_cast<const NMTVDISPINFOA&>(header).item.hItem == root_;
    case TVN_ENDLABELEDITA: {
      // Returning TRUE would make the tree store the raw typed text over what AcceptEdit set,
      // losing the added backslash.
      const auto& info = reinterpret_cast<const NMTVDISPINFOA&>(header);
      // pszText is null when the edit was cancelled, so Escape changes nothing.
      if (info.item.pszText) AcceptEdit(info.item.pszText);
      return FALSE;  // the text set above stands
    }
  }
  return 0;
}

LRESULT TfrmOrganizeFavourites::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      Layout();
      return 0;
    case WM_NOTIFY:
      return OnNotify(*reinterpret_cast<NMHDR*>(lParam));
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kAddId:
          AddFavourite();
          return 0;
        case kDeleteId:
          DeleteSelected();
          return 0;
        case kUpId:
          MoveSelected(-1);
          return 0;
        case kDownId:
          MoveSelected(+1);
          return 0;
        case IDOK:
          Ok();
          return 0;
        case IDCANCEL:
          Cancel();
          return 0;
      }
      // Other command ids fall through to TWindow::HandleMessage.
      break;
    case WM_CLOSE:
      DestroyHandle();
      return 0;
  }
  return TWindow::HandleMessage(message, wParam, lParam);
}
