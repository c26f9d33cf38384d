// The ANSI table window.
#include "inspect/ansi_table.h"

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <charconv>

#include "forms/dpi.h"
#include "forms/modal_form.h"
#include "res/resource.h"

using namespace gy::forms;

namespace {

constexpr char kTableClass[] = "TfmASCII";
constexpr char kGridClass[] = "TfmASCIIGrid";
// The layout numbers here and in Arrange are in 96-DPI pixels, and ScaleTo turns them into device
// pixels.
constexpr int kGridLeft = 10, kGridTop = 25;
constexpr int kGroupHeight = 50;  // the size, modes and control groups, at 96 DPI
// What each control does, shown in the status bar's first panel while the pointer is over it.
const std::map<int, const char*> kControlHints = {
    {TfmASCII::kAutoUpdateId, "Auto-update window with selected font"},
    {TfmASCII::kStayOnTopId, "Have window on top of all others"},
    {TfmASCII::kSizeId, "Select fontsize for table."},
    {TfmASCII::kHorizontalId, "View table horizontal (in a 32x8 grid)"},
    {TfmASCII::kVerticalId, "View table vertical (in a 16x16 grid)"},
    {TfmASCII::kStandardId, "View table with large fields."},
    {TfmASCII::kPanelId, "Selected character."},
    {TfmASCII::kCloseId, "Close ANSI-table"},
    {TfmASCII::kMenuCopy, "Copy selected character to clipboard."},
};

// Ids without an entry, such as the group boxes, the grid and the status bar, give empty text,
// which clears the hint.
std::string HintOf(int id) {
  auto found = kControlHints.find(id);
  return found == kControlHints.end() ? std::string() : found->second;
}

// These are the sizes offered in the box's list; typed sizes are not limited to them.
const char* const kSizes[] = {"8",  "9",  "10", "11", "12", "14", "16", "18",
                              "20", "22", "24", "26", "28", "36", "48", "72"};

// Only "1", "True", "0" and "False" are read; any other text, "true" included, gives the fallback.
bool ReadBoolean(const std::map<std::string, std::string>& values, const char* name,
                 bool fallback) {
  auto found = values.find(name);
  if (found == values.end()) return fallback;
  if (found->second == "1" || found->second == "True") return true;
  if (found->second == "0" || found->second == "False") return false;
  return fallback;
}

std::optional<int> ReadInteger(const std::map<std::string, std::string>& values, const char* name) {
  auto found = values.find(name);
  if (found == values.end()) return std::nullopt;
  int value = 0;
  const std::string& text = found->second;
  // The whole text must parse: "-5" gives -5, while "12px", "+5" and " 5" give nullopt.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

// The character grid: cells with lines between them, the selected cell marked, a vertical
// scroll bar where rows lie beyond the view.
class TfmASCII::TCharGrid : public TWindow {
 public:
  explicit TCharGrid(TfmASCII& table) : table_(table) {
    // CS_DBLCLKS makes double-clicks arrive as WM_LBUTTONDBLCLK. The grid is a child of the table,
    // so it must be built after the table's handle exists.
    RegisterClassOnce(kGridClass, CS_DBLCLKS, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    CreateHandle({.className = kGridClass,
                  .exStyle = WS_EX_CLIENTEDGE,
                  .style = WS_CHILD | WS_VISIBLE | WS_VSCROLL,
                  .parent = table.Handle()});
  }
  int TopRow() const { return topRow_; }
  // Brings the scroll bar and topRow_ into line with the current layout and repaints. Standard has
  // 32 rows with 6 in view, so topRow_ is clamped to 0..26. In the other two layouts every row
  // fits, so topRow_ becomes 0 and ShowScrollBar hides the bar.
  void Reset() {
    TAnsiGridShape shape = ShapeOf(table_.grid_);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    info.nMax = shape.rows - 1;
    info.nPage = static_cast<UINT>(shape.visibleRows);
    topRow_ = std::clamp(topRow_, 0, shape.rows - shape.visibleRows);
    info.nPos = topRow_;
    SetScrollInfo(Handle(), SB_VERT, &info, TRUE);
    ShowScrollBar(Handle(), SB_VERT, shape.rows > shape.visibleRows);
    InvalidateRect(Handle(), nullptr, TRUE);
  }
  // Scrolls as little as needed to bring `row` into view. In Standard with top 0, row 10 gives top
  // 10 - 6 + 1 = 5, showing rows 5 to 10.
  void ScrollTo(int row) {
    TAnsiGridShape shape = ShapeOf(table_.grid_);
    if (row < topRow_) topRow_ = row;
    if (row >= topRow_ + shape.visibleRows) topRow_ = row - shape.visibleRows + 1;
    Reset();
  }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_PAINT:
        Paint();
        return 0;
      case WM_LBUTTONDOWN:
      case WM_RBUTTONDOWN:
        SelectAt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        // Takes the focus, so Esc and the arrow keys go to the grid.
        SetFocus(Handle());
        return 0;
      case WM_LBUTTONDBLCLK:
        table_.GridDoubleClick();
        return 0;
      case WM_CONTEXTMENU: {
        // WM_CONTEXTMENU gives screen coordinates, which is what TrackPopupMenu takes; the menu's
        // commands go to the table's window.
        POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        TrackPopupMenu(GetSubMenu(table_.menu_.Get(), 0), TPM_RIGHTBUTTON, at.x, at.y, 0,
                       table_.Handle(), nullptr);
        return 0;
      }
      case WM_VSCROLL: {
        TAnsiGridShape shape = ShapeOf(table_.grid_);
        int row = topRow_;
        switch (LOWORD(wParam)) {
          case SB_LINEUP:
            --row;
            break;
          case SB_LINEDOWN:
            ++row;
            break;
          case SB_PAGEUP:
            row -= shape.visibleRows;
            break;
          case SB_PAGEDOWN:
            row += shape.visibleRows;
            break;
          case SB_THUMBTRACK:
          case SB_THUMBPOSITION:
            // The 16-bit thumb position is enough for at most 32 rows.
            row = HIWORD(wParam);
            break;
        }
        // Clamping keeps every scroll inside the rows. In Standard, a page down from row 24 gives
        // 30, which is clamped to 26.
        topRow_ = std::clamp(row, 0, shape.rows - shape.visibleRows);
        Reset();
        return 0;
      }
      case WM_KEYDOWN:
      case WM_KEYUP:
        // Only Esc is handled here. Both its press and its release are passed on, so EscapeKey can
        // pair them.
        if (wParam != VK_ESCAPE) break;
        table_.EscapeKey(message);
        return 0;
      case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    }
    return TWindow::HandleMessage(message, wParam, lParam);
  }

 private:
  // One cell plus its line, scaled to the window's DPI; at 96 DPI that is 19 pixels.
  int Pitch() const { return ScaleTo(table_.dpi_, ShapeOf(table_.grid_).cellSize + 1); }
  void SelectAt(int x, int y) {
    TAnsiGridShape shape = ShapeOf(table_.grid_);
    // In Vertical at 96 DPI with top row 0, a click at (40, 60) gives column 2 and row 3, which is
    // code 50. Clicks past the last column or row select nothing.
    int column = x / Pitch();
    int row = topRow_ + y / Pitch();
    if (column < shape.columns && row < shape.rows) table_.SelectCell(column, row);
  }
  void Paint() {
    TPaintDC paint(Handle());
    HDC dc = paint.Get();
    TAnsiGridShape shape = ShapeOf(table_.grid_);
    int pitch = Pitch();
    TSelectedObject font(dc, table_.tableFont_.Get());
    SetBkMode(dc, TRANSPARENT);
    TPenHandle pen(CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW)));
    TSelectedObject selectedPen(dc, pen.Get());
    // Only the rows in view are painted, shifted up by topRow_.
    for (int row = topRow_; row < std::min(shape.rows, topRow_ + shape.visibleRows); ++row) {
      for (int column = 0; column < shape.columns; ++column) {
        int code = CodeAt(shape, column, row);
        RECT cell{column * pitch, (row - topRow_) * pitch, (column + 1) * pitch,
                  (row - topRow_ + 1) * pitch};
        bool selected = code == table_.selected_;
        if (selected) FillRect(dc, &cell, GetSysColorBrush(COLOR_HIGHLIGHT));
        SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        char character = static_cast<char>(code);
        RECT text = cell;
        // Code 0 draws nothing, matching the empty panel in SelectCode.
        if (code != 0)
          DrawTextA(dc, &character, 1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        // Each cell draws only its right and bottom line, on its own last pixel. LineTo leaves out
        // the end point, so the bottom line runs from the right edge to cell.left.
        MoveToEx(dc, cell.right - 1, cell.top, nullptr);
        LineTo(dc, cell.right - 1, cell.bottom - 1);
        LineTo(dc, cell.left - 1, cell.bottom - 1);
      }
    }
  }

  TfmASCII& table_;
  // The first row in view; Reset keeps it in range whenever the layout changes.
  int topRow_ = 0;
};

// stored_ refers to the caller's map: settings are read from it here and written back by
// SaveSettings, so the map must outlive the table.
TfmASCII::TfmASCII(HWND owner, std::map<std::string, std::string>& stored) : stored_(stored) {
  RegisterClassOnce(kTableClass, 0, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  // The DPI is taken from the owner before creation, so the placeholder size and the fonts are
  // scaled.
  dpi_ = WindowDpi(owner);
  // This is a placeholder size at the screen's corner; Arrange sets the real size and the end of
  // the constructor sets the place.
  CreateHandle({.className = kTableClass,
                .exStyle = WS_EX_TOOLWINDOW | WS_EX_CONTEXTHELP,
                .style = WS_CAPTION | WS_SYSMENU,
                .caption = "ANSI-table for",
                .x = 0,
                .y = 0,
                .width = ScaleTo(dpi_, 380),
                .height = ScaleTo(dpi_, 400),
                .parent = owner});
  font_ = MessageFont(dpi_);
  LOGFONTA arial{};
  arial.lfHeight = -ScaleTo(dpi_, 37);
  arial.lfCharSet = DEFAULT_CHARSET;
  lstrcpynA(arial.lfFaceName, "Arial", LF_FACESIZE);
  panelFont_.Reset(CreateFontIndirectA(&arial));
  // The controls take font_ and panelFont_, so those fonts are made first.
  CreateControls();

  // The stored settings; the grid's layout places the window's parts.
  SetAutoUpdate(ReadBoolean(stored_, "AutoUpdate", true));
  SendMessageA(Control(kStayOnTopId), BM_SETCHECK,
               ReadBoolean(stored_, "StayOnTop", true) ? BST_CHECKED : BST_UNCHECKED, 0);
  auto grid = stored_.find("Grid");
  auto size = stored_.find("FontSize");
  sizeBox_.SetText(size == stored_.end() ? "10" : size->second);
  // The box shows the stored text as it stands, but the size falls back to 10 when that text does
  // not parse. max keeps "0" or "-3" at 1. Stored "abc" shows "abc" and draws at size 10.
  fontSize_ = std::max(1, ReadInteger(stored_, "FontSize").value_or(10));
  // SetGrid repaints and arranges the window, so the table font must exist first.
  MakeTableFont();
  // A missing entry gives Vertical; stored text that GridFromSetting does not know gives Standard.
  SetGrid(GridFromSetting(grid == stored_.end() ? "Vert" : grid->second));
  RECT window{};
  // This rectangle is read after SetGrid's Arrange, so the default place uses the final size.
  GetWindowRect(Handle(), &window);
  APPBARDATA bar{};
  bar.cbSize = sizeof bar;
  TTaskbar taskbar;
  // If the query fails, the taskbar stays at zeros and the window is placed against the screen's
  // edges.
  if (SHAppBarMessage(ABM_GETTASKBARPOS, &bar))
    taskbar = {static_cast<int>(bar.rc.left), static_cast<int>(bar.rc.top),
               static_cast<int>(bar.rc.right), static_cast<int>(bar.rc.bottom)};
  TPlace place =
      DefaultAnsiPlace(taskbar, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                       window.right - window.left, window.bottom - window.top);
  // Stored Left and Top each replace their coordinate on their own.
  place.left = ReadInteger(stored_, "Left").value_or(place.left);
  place.top = ReadInteger(stored_, "Top").value_or(place.top);
  SetWindowPos(Handle(), nullptr, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

TfmASCII::~TfmASCII() = default;

// Every control is a visible child that uses font_, and its id is what Control() looks up and what
// WM_COMMAND reports.
HWND TfmASCII::Make(const char* className, const char* caption, DWORD style, int id,
                    DWORD exStyle) {
  HWND control = CreateControl({.className = className,
                                .exStyle = exStyle,
                                .style = WS_CHILD | WS_VISIBLE | style,
                                .caption = caption ? caption : "",
                                .parent = Handle(),
                                .id = id});
  SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), FALSE);
  return control;
}

void TfmASCII::CreateControls() {
  Make("BUTTON", "Auto &Update", WS_TABSTOP | BS_AUTOCHECKBOX, kAutoUpdateId);
  Make("BUTTON", "&Stay On Top", WS_TABSTOP | BS_AUTOCHECKBOX, kStayOnTopId);
  // TCharGrid needs the table's handle and sits in creation order between the check boxes and the
  // size group.
  gridWindow_ = std::make_unique<TCharGrid>(*this);
  Make("BUTTON", " S&ize ", BS_GROUPBOX, kSizeGroupId);
  sizeBox_.Create(Handle(), kSizeId, {0, 0, 50, 200});
  sizeBox_.SetFont(font_.Get());
  for (const char* size : kSizes) sizeBox_.AddItem(size);
  // The handler returns true for exactly the keys that SizeKeyAccepted rejects, such as letters
  // and punctuation.
  sizeBox_.OnKeyPress = [](char key) { return !SizeKeyAccepted(key); };
  sizeBox_.OnChange = [this] { SizeChanged(); };
  sizeBox_.OnSelect = [this] {
    // The chosen item is copied into the text first, so SizeChanged reads the new size instead of
    // the previous text.
    sizeBox_.SetText(sizeBox_.Item(sizeBox_.ItemIndex()));
    SizeChanged();
  };
  Make("BUTTON", " Modes ", BS_GROUPBOX, kModesGroupId);
  // WS_GROUP starts the radio group, so the three auto radio buttons clear one another; SetGrid
  // also sets all three itself.
  Make("BUTTON", "H", WS_TABSTOP | BS_AUTORADIOBUTTON | BS_PUSHLIKE | WS_GROUP, kHorizontalId);
  Make("BUTTON", "V", BS_AUTORADIOBUTTON | BS_PUSHLIKE, kVerticalId);
  Make("BUTTON", "S", BS_AUTORADIOBUTTON | BS_PUSHLIKE, kStandardId);
  // SS_NOTIFY: the panel takes the pointer, so that its hint shows, instead of letting it
  // through to the window.
  HWND panel = Make("STATIC", nullptr,
                    SS_CENTER | SS_CENTERIMAGE | SS_NOPREFIX | SS_SUNKEN | SS_NOTIFY, kPanelId);
  // The panel's font is replaced here because Make gave it font_.
  SendMessageA(panel, WM_SETFONT, reinterpret_cast<WPARAM>(panelFont_.Get()), FALSE);
  Make("BUTTON", " Control ", BS_GROUPBOX, kControlGroupId);
  Make("BUTTON", "&Close", WS_TABSTOP | BS_DEFPUSHBUTTON, kCloseId);
  status_.Create(Handle(), kStatusId, /*sizeGrip=*/false);
  // The bar writes in the window's font, at the window's resolution, as its hints are measured.
  SendMessageA(status_.Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), FALSE);
  // Panels 1 and 2 hold the Alt code and the character that SelectCode writes; panel 0 holds the
  // hints.
  status_.SetPanelWidths({-1, ScaleTo(dpi_, 80), ScaleTo(dpi_, 80)});
  status_.SetCentred(1);
  status_.SetCentred(2);
  // menu_ is never attached to the window; its first submenu is the grid's context menu, and its
  // item ids are handled in HandleMessage.
  menu_.Reset(CreateMenu());
  HMENU popup = CreatePopupMenu();
  AppendMenuA(popup, MF_STRING, kMenuHorizontal, "&Horizontal grid (32x8)");
  AppendMenuA(popup, MF_STRING, kMenuVertical, "&Vertical grid (16x16)");
  AppendMenuA(popup, MF_STRING, kMenuStandard, "&Standard grid (8x6)");
  AppendMenuA(popup, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(popup, MF_STRING, kMenuCopy, "&Copy Char to Clipboard");
  AppendMenuA(menu_.Get(), MF_POPUP, reinterpret_cast<UINT_PTR>(popup), "Grid");
}

// Builds the table font from fontSize_, bold_, italic_ and face_, and builds the panel font from
// the same face at a fixed 37 pixels. The null check on gridWindow_ lets this run before the grid
// exists.
void TfmASCII::MakeTableFont() {
  LOGFONTA description{};
  description.lfHeight = FontHeightForPoints(fontSize_, dpi_);
  description.lfWeight = bold_ ? FW_BOLD : FW_NORMAL;
  description.lfItalic = italic_;
  description.lfCharSet = DEFAULT_CHARSET;
  lstrcpynA(description.lfFaceName, face_.c_str(), LF_FACESIZE);
  TFontHandle made(CreateFontIndirectA(&description));
  // The grid selects tableFont_ on every paint, so the invalidation below is enough to show the
  // new font.
  tableFont_ = std::move(made);
  // The panel shows the character in the table's face at its own size.
  description.lfHeight = -ScaleTo(dpi_, 37);
  panelFont_.Reset(CreateFontIndirectA(&description));
  SendMessageA(Control(kPanelId), WM_SETFONT, reinterpret_cast<WPARAM>(panelFont_.Get()), TRUE);
  if (gridWindow_) InvalidateRect(gridWindow_->Handle(), nullptr, TRUE);
}

void TfmASCII::SetGrid(TAnsiGrid grid) {
  // The selection is kept across the change, so its row is scrolled into view in the new layout.
  // For example, code 65 lies in row 4 of Vertical but row 8 of Standard, where the top row
  // becomes 3.
  int remembered = selected_;
  grid_ = grid;
  const int buttons[] = {kHorizontalId, kVerticalId, kStandardId};
  const int items[] = {kMenuHorizontal, kMenuVertical, kMenuStandard};
  // The enum order (Horizontal, Vertical, Standard) matches both arrays, so index is 0 to 2.
  int index = static_cast<int>(grid);
  for (int i = 0; i < 3; ++i) {
    SendMessageA(Control(buttons[i]), BM_SETCHECK, i == index ? BST_CHECKED : BST_UNCHECKED, 0);
    CheckMenuItem(menu_.Get(), items[i], MF_BYCOMMAND | (i == index ? MF_CHECKED : MF_UNCHECKED));
  }
  CheckMenuRadioItem(GetSubMenu(menu_.Get(), 0), kMenuHorizontal, kMenuStandard, items[index],
                     MF_BYCOMMAND);
  // Reset clamps the top row carried over from the old layout before SelectCode scrolls.
  gridWindow_->Reset();
  SelectCode(remembered);
  Arrange();
}

void TfmASCII::Arrange() {
  auto s = [this](int length) { return ScaleTo(dpi_, length); };
  // The scroll bar's width is turned back into 96-DPI units because s() scales it again. A
  // 34-pixel bar at 192 DPI counts as 17.
  int gridWidth = GridWidth(grid_, 0) +
                  (grid_ == TAnsiGrid::Standard
                       ? SystemMetricForDpi(SM_CXVSCROLL, dpi_) * 96 / static_cast<int>(dpi_)
                       : 0);
  int gridHeight = GridHeight(grid_);
  // The grid's client holds the cells; its edge adds two pixels each side.
  int edge = 2 * GetSystemMetrics(SM_CXEDGE);
  MoveWindow(gridWindow_->Handle(), s(kGridLeft), s(kGridTop), s(gridWidth) + edge,
             s(gridHeight) + edge, TRUE);
  RECT statusRect{};
  GetWindowRect(status_.Handle(), &statusRect);
  int statusHeight = statusRect.bottom - statusRect.top;
  // The window is at least 300 wide for the groups row. Vertical needs 305 + 20; Horizontal needs
  // 609 + 20.
  int clientWidth = std::max(s(gridWidth + 20) + edge, s(300));
  // The height is the grid's top, the grid, the groups and a 20 margin, all scaled, plus the edge
  // and the status bar, which are already in device pixels.
  int clientHeight = s(kGridTop + gridHeight + kGroupHeight + 20) + edge + statusHeight;
  RECT window{0, 0, clientWidth, clientHeight};
  DWORD style = static_cast<DWORD>(GetWindowLongPtrA(Handle(), GWL_STYLE));
  DWORD exStyle = static_cast<DWORD>(GetWindowLongPtrA(Handle(), GWL_EXSTYLE));
  // Turns the wanted client size into the outer window size for this style at this DPI.
  window = WindowRectForClient(window, style, exStyle, dpi_);
  SetWindowPos(Handle(), nullptr, 0, 0, window.right - window.left, window.bottom - window.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  MoveWindow(Control(kAutoUpdateId), s(10), s(5), s(110), s(17), TRUE);
  MoveWindow(Control(kStayOnTopId), clientWidth - s(10 + 100), s(5), s(100), s(17), TRUE);
  // The groups row starts 10 below the grid.
  int groupsTop = s(kGridTop + gridHeight + 10) + edge;
  MoveWindow(Control(kControlGroupId), clientWidth - s(10 + 80), groupsTop, s(80), s(kGroupHeight),
             TRUE);
  MoveWindow(Control(kCloseId), clientWidth - s(10 + 72), groupsTop + s(18), s(64), s(24), TRUE);
  MoveWindow(Control(kSizeGroupId), s(10), groupsTop, s(66), s(kGroupHeight), TRUE);
  sizeBox_.SetBounds({s(18), groupsTop + s(18), s(18 + 50), groupsTop + s(200)});
  MoveWindow(Control(kModesGroupId), s(84), groupsTop, s(90), s(kGroupHeight), TRUE);
  const int buttons[] = {kHorizontalId, kVerticalId, kStandardId};
  for (int i = 0; i < 3; ++i)
    MoveWindow(Control(buttons[i]), s(92 + i * 26), groupsTop + s(18), s(24), s(24), TRUE);
  MoveWindow(Control(kPanelId), s(182), groupsTop + s(5), s(51), s(47), TRUE);
  // The status bar follows the new window width.
  status_.Resize();
}

void TfmASCII::SelectCell(int column, int row) { SelectCode(CodeAt(ShapeOf(grid_), column, row)); }

void TfmASCII::SelectCode(int code) {
  // Codes are clamped to a byte, so -1 becomes 0 and 300 becomes 255.
  selected_ = std::clamp(code, 0, 255);
  // Code 0 shows an empty panel, since a zero character would end the string.
  std::string character = selected_ == 0 ? "" : std::string(1, static_cast<char>(selected_));
  SetWindowTextA(Control(kPanelId), character.c_str());
  status_.SetText(1, AltCodeText(selected_));
  status_.SetText(2, CharText(selected_));
  gridWindow_->ScrollTo(RowOf(ShapeOf(grid_), selected_));
}

std::string TfmASCII::PanelText() const { return WindowText(Control(kPanelId)); }

HWND TfmASCII::GridHandle() const { return gridWindow_->Handle(); }

RECT TfmASCII::GridRect() const {
  RECT rect{};
  GetWindowRect(gridWindow_->Handle(), &rect);
  // The two points of the screen rectangle are mapped into the table's client coordinates.
  MapWindowPoints(nullptr, Handle(), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

void TfmASCII::SetTableFace(const std::string& face, bool bold, bool italic,
                            const std::string& caption) {
  face_ = face;
  bold_ = bold;
  italic_ = italic;
  MakeTableFont();
  // The caption follows the face, as given by the caller.
  SetWindowTextA(Handle(), caption.c_str());
}

bool TfmASCII::AutoUpdate() const {
  return SendMessageA(Control(kAutoUpdateId), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TfmASCII::SetAutoUpdate(bool on) {
  SendMessageA(Control(kAutoUpdateId), BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
  // Turning the option on makes the table take the current font at once; turning it off only
  // clears the check.
  if (on && OnFollowFont) OnFollowFont();
}

bool TfmASCII::StayOnTop() const {
  return SendMessageA(Control(kStayOnTopId), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TfmASCII::SetStayOnTop(bool on) {
  SendMessageA(Control(kStayOnTopId), BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
  // The check box and the window's topmost state are kept in step.
  SetWindowPos(Handle(), on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Rereads the size box and takes the current font. It then shows the table without taking the
// focus and applies the stay-on-top check, which the constructor only set on the box.
void TfmASCII::ShowTable() {
  SizeChanged();
  if (OnFollowFont) OnFollowFont();
  Show(SW_SHOWNOACTIVATE);
  SetStayOnTop(StayOnTop());
}

void TfmASCII::SizeChanged() {
  std::string text = sizeBox_.Text();
  int size = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
  // Empty text, non-digits, trailing characters and sizes of 0 or less are ignored. "12" is used,
  // while "12a" keeps the last good size.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || size <= 0) return;
  fontSize_ = size;
  MakeTableFont();
}

void TfmASCII::GridDoubleClick() {
  // Inserts only when both callbacks are set and EditMode reports true.
  if (EditMode && EditMode() && InsertText)
    InsertText(std::string(1, static_cast<char>(selected_)));
}

void TfmASCII::CopyChar() {
  if (!OpenClipboard(Handle())) return;
  EmptyClipboard();
  // Two bytes hold the character and the terminator as CF_TEXT. Once SetClipboardData succeeds the
  // clipboard owns the memory; otherwise it is freed here.
  if (HGLOBAL text = GlobalAlloc(GMEM_MOVEABLE, 2)) {
    if (auto* bytes = static_cast<char*>(GlobalLock(text))) {
      bytes[0] = static_cast<char>(selected_);
      bytes[1] = '\0';
      GlobalUnlock(text);
      if (!SetClipboardData(CF_TEXT, text)) GlobalFree(text);
    } else {
      GlobalFree(text);
    }
  }
  CloseClipboard();
}

void TfmASCII::TrackHintUnderPointer(HWND control) {
  // The size box's edit field is a child of the box and shows the box's hint.
  if (control && control != Handle() && GetParent(control) == sizeBox_.Handle())
    control = sizeBox_.Handle();
  // The hint is rewritten only when the pointer moves onto a different control, not on every
  // WM_SETCURSOR.
  if (control == hintControl_) return;
  hintControl_ = control;
  // Only direct children of the table have hints; the table itself, and the grid with its id 0,
  // clear the hint.
  bool ownControl = control && control != Handle() && GetParent(control) == Handle();
  ShowHint(ownControl ? HintOf(GetDlgCtrlID(control)) : std::string());
}

void TfmASCII::ShowHint(const std::string& hint) {
  status_.SetText(0, hint);
  // The narrow layouts leave the hint panel too little room for the longer hints: such a
  // hint shows across the whole bar while it is shown, rather than cut off in mid-word.
  status_.SetSimpleText(status_.FitsPanel(0, hint) ? std::string() : hint);
}

void TfmASCII::EscapeKey(UINT message) {
  // The window closes on the release of Esc, but only of a press it got itself: the press
  // that closes the grid's context menu goes to the menu and leaves its release behind.
  if (message == WM_KEYDOWN) {
    escapePressed_ = true;
    return;
  }
  bool pressedHere = escapePressed_;
  // Clearing the flag means one release closes the table only once.
  escapePressed_ = false;
  if (pressedHere) CloseTable();
}

void TfmASCII::CloseTable() {
  if (OnCloseTable) OnCloseTable();
  // The table is only hidden, so it keeps its state for the next ShowTable.
  Show(SW_HIDE);
}

void TfmASCII::SaveSettings() {
  RECT window{};
  GetWindowRect(Handle(), &window);
  stored_["AutoUpdate"] = AutoUpdate() ? "1" : "0";
  stored_["StayOnTop"] = StayOnTop() ? "1" : "0";
  stored_["Grid"] = GridSetting(grid_);
  stored_["Left"] = std::to_string(window.left);
  stored_["Top"] = std::to_string(window.top);
  // The box's text is saved as typed. Unparsable text comes back in the box next time while the
  // size falls back to 10.
  stored_["FontSize"] = sizeBox_.Text();
}

LRESULT TfmASCII::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND: {
      // A wrapper attached to the sending control gets the first chance at the command.
      if (TNotifiedControl* control = NotifiedControlOf(reinterpret_cast<HWND>(lParam)))
        if (control->Notified(HIWORD(wParam))) return 0;
      switch (LOWORD(wParam)) {
        case kAutoUpdateId:
          // BS_AUTOCHECKBOX has already toggled the check, so the state is read back and applied.
          SetAutoUpdate(AutoUpdate());
          return 0;
        case kStayOnTopId:
          SetStayOnTop(StayOnTop());
          return 0;
        case kHorizontalId:
        case kMenuHorizontal:
          SetGrid(TAnsiGrid::Horizontal);
          return 0;
        case kVerticalId:
        case kMenuVertical:
          SetGrid(TAnsiGrid::Vertical);
          return 0;
        case kStandardId:
        case kMenuStandard:
          SetGrid(TAnsiGrid::Standard);
          return 0;
        case kMenuCopy:
          CopyChar();
          return 0;
        case kCloseId:
        // IDCANCEL closes the table as the Close button does.
        case IDCANCEL:
          CloseTable();
          return 0;
      }
      // Commands not handled here go on to the default procedure.
      break;
    }
    case WM_KEYDOWN:
    case WM_KEYUP:
      if (wParam != VK_ESCAPE) break;
      EscapeKey(message);
      return 0;
    case WM_SETCURSOR:
      // wParam is the window under the pointer. break lets the default procedure still set the
      // cursor.
      TrackHintUnderPointer(reinterpret_cast<HWND>(wParam));
      break;
    case WM_MENUSELECT: {
      // A closing menu reports no item (flags 0xFFFF without a menu).
      UINT flags = HIWORD(wParam);
      bool item = lParam != 0 && !(flags & (MF_POPUP | MF_SEPARATOR));
      ShowHint(item ? HintOf(LOWORD(wParam)) : std::string());
      // Forgetting the control makes the next WM_SETCURSOR show the pointer's hint again, even
      // over the same control.
      hintControl_ = nullptr;
      return 0;
    }
    case WM_HELP:
      // F1 in any of its controls, or the caption's help button and a click.
      if (OnHelp) OnHelp(HIDD_ANSI_TABLE);
      return TRUE;
    case WM_CLOSE:
      // Closing only hides the window, so the object and its window last until the owner destroys
      // them.
      CloseTable();
      return 0;
  }
  return TWindow::HandleMessage(message, wParam, lParam);
}
