/*
 * Turns a toolbar resource into the buttons of a common-control toolbar and lets the user drag the
 * bar to another side of its frame. ParseToolbarResource reads the button size and command ids.
 * LoadToolBar loads the matching bitmap for the window's DPI, rebuilds every button and calls
 * ApplyLayout, which SetDockSide also calls to switch between a row and a column. CalcSize and
 * DrawGripper use the same side to reserve and paint the gripper. WindowProc starts a drag on a
 * press between buttons and reports the drop point through m_onDrop.
 */
#include "framework/toolbar.h"

#include "framework/dpi.h"

namespace {

// Room kept left of the first button in a horizontal bar, and below the buttons in a vertical one,
// in unscaled pixels.
constexpr int kGripperWidth = 8;
// Pixels of this colour in the bitmap become transparent when the image list is loaded.
const COLORREF kMaskColour = RGB(192, 192, 192);

// Reads a little-endian 16-bit value; the caller must keep offset + 1 inside the buffer.
std::uint16_t Word(const std::uint8_t* bytes, std::size_t offset) {
  return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

std::uint32_t DoubleWord(const std::uint8_t* bytes, std::size_t offset) {
  return static_cast<std::uint32_t>(Word(bytes, offset)) |
         (static_cast<std::uint32_t>(Word(bytes, offset + 2)) << 16);
}

}  // namespace

// Once the first check passes, out.items is cleared, so a later failure leaves no ids behind. A
// first word of 1 selects the 16-bit layout: with count 3 it needs 8 + 2 * 3 = 14 bytes and reads
// the ids at offsets 8, 10 and 12.
bool ParseToolbarResource(const std::uint8_t* bytes, std::size_t size, ToolbarResource& out) {
  if (!bytes || size < 8) return false;
  out.items.clear();
  if (Word(bytes, 0) == 1) {
    // Version 1 in 16-bit fields: width, height, count, then the ids.
    std::size_t count = Word(bytes, 6);
    if (size < 8 + 2 * count) return false;
    out.buttonWidth = Word(bytes, 2);
    out.buttonHeight = Word(bytes, 4);
    for (std::size_t i = 0; i < count; ++i) out.items.push_back(Word(bytes, 8 + 2 * i));
    return true;
  }
  // The 32-bit layout some resource compilers write: width, height, count, then the ids.
  if (size < 12) return false;
  std::size_t count = DoubleWord(bytes, 8);
  // Dividing instead of multiplying keeps a huge count from overflowing the size test: with 20
  // bytes, (20 - 12) / 4 = 2 ids fit.
  if (count > (size - 12) / 4) return false;
  out.buttonWidth = static_cast<int>(DoubleWord(bytes, 0));
  out.buttonHeight = static_cast<int>(DoubleWord(bytes, 4));
  // With no version word to identify this layout, sizes outside 1 to 256 are the only sign the
  // bytes are something else.
  if (out.buttonWidth <= 0 || out.buttonWidth > 256 || out.buttonHeight <= 0 ||
      out.buttonHeight > 256)
    return false;
  for (std::size_t i = 0; i < count; ++i) out.items.push_back(DoubleWord(bytes, 12 + 4 * i));
  return true;
}

CToolBar::~CToolBar() { DestroyWindow(); }

bool CToolBar::Create(HWND parent, UINT controlId) {
  DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS |
                CCS_NODIVIDER | CCS_NORESIZE | CCS_NOPARENTALIGN;
  if (!CreateEx(0, TOOLBARCLASSNAMEA, nullptr, style, 0, 0, 0, 0, parent,
                reinterpret_cast<HMENU>(static_cast<UINT_PTR>(controlId))))
    return false;
  // The control must be told the TBBUTTON size before any button is added.
  SendMessageA(m_hWnd, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  return true;
}

// Nothing on the bar changes until the resource parses and the bitmap loads; after that the old
// buttons and pictures are replaced outright.
bool CToolBar::LoadToolBar(UINT resourceId) {
  HINSTANCE module = AfxGetResourceHandle();
  HRSRC found =
      FindResourceA(module, MAKEINTRESOURCEA(resourceId), MAKEINTRESOURCEA(241));  // RT_TOOLBAR
  if (!found) return false;
  HGLOBAL loaded = LoadResource(module, found);
  ToolbarResource layout;
  if (!loaded || !ParseToolbarResource(static_cast<const std::uint8_t*>(LockResource(loaded)),
                                       SizeofResource(module, found), layout))
    return false;
  // The pictures drawn for the nearest scaling at or above the bar's, at their own size.
  const ArtSet& art = ArtSetFor(GetWindowDpi(m_hWnd));
  const int imageWidth = art.Length(layout.buttonWidth);
  const int imageHeight = art.Length(layout.buttonHeight);
  // The bitmap is one strip that the image list cuts into pictures imageWidth pixels wide.
  CScopedImageList images(ImageList_LoadImageA(module, MAKEINTRESOURCEA(art.Bitmap(resourceId)),
                                               imageWidth, 0, kMaskColour, IMAGE_BITMAP,
                                               LR_CREATEDIBSECTION));
  if (!images) return false;

  // Deleting index 0 until the count reaches zero empties the bar.
  while (SendMessageA(m_hWnd, TB_BUTTONCOUNT, 0, 0) > 0)
    SendMessageA(m_hWnd, TB_DELETEBUTTON, 0, 0);
  // The new list is handed to the control before m_hImages lets go of the old one, so the control
  // never refers to a destroyed list.
  SendMessageA(m_hWnd, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images.Get()));
  m_hImages = std::move(images);  // the bar's earlier pictures go
  SendMessageA(m_hWnd, TB_SETBITMAPSIZE, 0, MAKELPARAM(imageWidth, imageHeight));
  // Each button is 7 scaled pixels larger than its picture in both directions.
  SendMessageA(m_hWnd, TB_SETBUTTONSIZE, 0,
               MAKELPARAM(imageWidth + Scaled(m_hWnd, 7), imageHeight + Scaled(m_hWnd, 7)));

  std::vector<TBBUTTON> buttons;
  int picture = 0;
  // Pictures are numbered over real buttons only: items {100, 0, 101} give pictures 0 and 1, and
  // the separator takes none.
  for (UINT id : layout.items) {
    TBBUTTON button{};
    if (id == 0) {
      button.fsStyle = BTNS_SEP;
      button.iBitmap = Scaled(m_hWnd, 6);  // a separator's width
    } else {
      button.iBitmap = picture++;
      button.idCommand = static_cast<int>(id);
      button.fsState = TBSTATE_ENABLED;
      button.fsStyle = BTNS_BUTTON;
    }
    buttons.push_back(button);
  }
  SendMessageA(m_hWnd, TB_ADDBUTTONSA, buttons.size(), reinterpret_cast<LPARAM>(buttons.data()));
  m_items = layout.items;
  m_nResourceId = resourceId;
  // The new buttons carry no wrap flags, so the current side's row or column is applied again.
  ApplyLayout();
  return true;
}

// TB_GETSTATE returns -1 for an id not on the bar, which is ignored. Other state bits are kept,
// and TB_SETSTATE is sent only when the enabled or checked bit actually changes.
void CToolBar::SetButtonState(UINT id, bool enabled, bool checked) {
  LRESULT state = SendMessageA(m_hWnd, TB_GETSTATE, id, 0);
  if (state == -1) return;
  BYTE wanted = static_cast<BYTE>(state) & ~(TBSTATE_ENABLED | TBSTATE_CHECKED);
  if (enabled) wanted |= TBSTATE_ENABLED;
  if (checked) wanted |= TBSTATE_CHECKED;
  if (wanted != static_cast<BYTE>(state))
    SendMessageA(m_hWnd, TB_SETSTATE, id, MAKELPARAM(wanted, 0));
}

bool CToolBar::IsButtonEnabled(UINT id) const {
  LRESULT state = SendMessageA(m_hWnd, TB_GETSTATE, id, 0);
  return state != -1 && (state & TBSTATE_ENABLED);
}

bool CToolBar::IsButtonChecked(UINT id) const {
  LRESULT state = SendMessageA(m_hWnd, TB_GETSTATE, id, 0);
  return state != -1 && (state & TBSTATE_CHECKED);
}

// A bar never loaded (resource id 0) has nothing to reload.
void CToolBar::OnDpiChanged() {
  if (m_nResourceId) LoadToolBar(m_nResourceId);
}

void CToolBar::SetDockSide(DockSide side) {
  m_side = side;
  ApplyLayout();
}

// Sets the orientation style, then each button's wrap flag, then the indent and the control's own
// size.
void CToolBar::ApplyLayout() {
  // Vertical bars put every button on a line of its own.
  bool horizontal = IsHorizontal();
  LONG_PTR style = GetWindowLongPtrA(m_hWnd, GWL_STYLE);
  style = horizontal ? (style & ~CCS_VERT) : (style | CCS_VERT);
  SetWindowLongPtrA(m_hWnd, GWL_STYLE, style);
  int count = static_cast<int>(SendMessageA(m_hWnd, TB_BUTTONCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    TBBUTTON button{};
    SendMessageA(m_hWnd, TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&button));
    TBBUTTONINFOA info{};
    info.cbSize = sizeof info;
    info.dwMask = TBIF_BYINDEX | TBIF_STATE;
    // Only the wrap bit changes; the button's other state bits are written back as read.
    info.fsState = horizontal ? (button.fsState & ~TBSTATE_WRAP) : (button.fsState | TBSTATE_WRAP);
    SendMessageA(m_hWnd, TB_SETBUTTONINFOA, i, reinterpret_cast<LPARAM>(&info));
  }
  // Horizontal bars indent the first button to leave room for the gripper drawn at their left
  // edge; vertical bars draw it below the buttons instead.
  SendMessageA(m_hWnd, TB_SETINDENT, horizontal ? Scaled(m_hWnd, kGripperWidth) : 0, 0);
  SendMessageA(m_hWnd, TB_AUTOSIZE, 0, 0);
}

// The extent is the largest right and bottom of the item rectangles, skipping any that cannot be
// read. A 4-pixel margin is added across the bar, and a vertical bar also gets the gripper's
// height below the last button; a horizontal bar's gripper is already inside the extent through
// the indent.
SIZE CToolBar::CalcSize() const {
  SIZE size{0, 0};
  int count = static_cast<int>(SendMessageA(m_hWnd, TB_BUTTONCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    RECT item;
    if (!SendMessageA(m_hWnd, TB_GETITEMRECT, i, reinterpret_cast<LPARAM>(&item))) continue;
    if (item.right > size.cx) size.cx = item.right;
    if (item.bottom > size.cy) size.cy = item.bottom;
  }
  if (IsHorizontal()) {
    size.cy += Scaled(m_hWnd, 4);
  } else {
    size.cx += Scaled(m_hWnd, 4);
    size.cy += Scaled(m_hWnd, kGripperWidth);
  }
  return size;
}

void CToolBar::DrawGripper() {
  CClientDC dc(m_hWnd);
  RECT client;
  GetClientRect(m_hWnd, &client);
  auto scaled = [this](int length) { return Scaled(m_hWnd, length); };
  RECT grip = IsHorizontal() ? RECT{scaled(2), scaled(3), scaled(5), client.bottom - scaled(3)}
                             : RECT{scaled(3), client.bottom - scaled(6), client.right - scaled(3),
                                    client.bottom - scaled(3)};
  DrawEdge(dc, &grip, BDR_RAISEDINNER, BF_RECT);
}

LRESULT CToolBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      // The control paints first so it does not cover the gripper.
      LRESULT result = DefaultWindowProc(message, wParam, lParam);
      DrawGripper();
      return result;
    }
    case WM_LBUTTONDOWN: {
      // The short casts keep points left of or above the window negative.
      POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      // A hit on a button leaves the click to the control. Anywhere else, separators and the
      // gripper included, the press starts a drag, since TB_HITTEST is negative there.
      if (SendMessageA(m_hWnd, TB_HITTEST, 0, reinterpret_cast<LPARAM>(&point)) >= 0) break;
      m_bDragging = true;
      // Capture keeps mouse messages coming to the bar while the pointer is outside it, so the
      // release is seen wherever it happens.
      SetCapture(m_hWnd);
      SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32646)));  // the four-way arrow
      return 0;
    }
    case WM_MOUSEMOVE:
      if (!m_bDragging) break;
      // The drag cursor is set again on every move so it stays while the drag lasts.
      SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32646)));
      return 0;
    case WM_LBUTTONUP:
      if (!m_bDragging) break;
      m_bDragging = false;
      ReleaseCapture();
      if (m_onDrop) {
        POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        // m_onDrop receives the point in screen coordinates.
        ClientToScreen(m_hWnd, &point);
        m_onDrop(point);
      }
      return 0;
    case WM_CAPTURECHANGED:
      // Losing the capture any other way ends the drag without a drop; after the release above,
      // the flag is already false.
      m_bDragging = false;
      break;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}
