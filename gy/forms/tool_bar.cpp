/*
 * Builds flat toolbars and their rebar from common-control messages. TToolBar keeps two hint maps,
 * one keyed by button command and one by control window, which the hint getters read back; gaps
 * are separators whose index and width let callers place controls over them. TReBar gives each
 * band an identifier from its own counter and turns it into the band's current index by asking the
 * rebar on every call, so identifiers hold while indices move.
 */
#include "forms/tool_bar.h"

#include "forms/dpi.h"
#include "forms/hint.h"
#include "forms/window.h"

namespace gy::forms {

void TToolBar::Create(HWND parent, int id, HIMAGELIST images) {
  handle_ =
      CreateControl({.className = TOOLBARCLASSNAMEA,
                     .style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | TBSTYLE_FLAT |
                              TBSTYLE_TOOLTIPS | CCS_NORESIZE | CCS_NODIVIDER | CCS_NOPARENTALIGN,
                     .parent = parent,
                     .id = id});
  // Must precede any added button, so the control knows which TBBUTTON layout it receives.
  SendMessageA(handle_, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  // Lets dropdown buttons draw their arrow as a separate part.
  SendMessageA(handle_, TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_DRAWDDARROWS);
  // Done through SetImageList so creating and replacing the list share the sizing.
  SetImageList(images);
}

void TToolBar::SetImageList(HIMAGELIST images) {
  SendMessageA(handle_, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
  int width = 0, height = 0;
  // With no list, or when its icon size cannot be read, the toolbar keeps its present button image
  // size.
  if (images && ImageList_GetIconSize(images, &width, &height))
    SendMessageA(handle_, TB_SETBITMAPSIZE, 0, MAKELPARAM(width, height));
  // Recalculates the toolbar's size for the new image size.
  SendMessageA(handle_, TB_AUTOSIZE, 0, 0);
}

void TToolBar::AddButton(int command, int image, TButtonKind kind, const std::string& hint) {
  TBBUTTON button{};
  button.iBitmap = image;
  button.idCommand = command;
  button.fsState = TBSTATE_ENABLED;
  switch (kind) {
    case TButtonKind::Plain:
      button.fsStyle = BTNS_BUTTON;
      break;
    case TButtonKind::Check:
      button.fsStyle = BTNS_CHECK;
      break;
    case TButtonKind::GroupCheck:
      button.fsStyle = BTNS_CHECKGROUP;
      break;
    case TButtonKind::DropDown:
      button.fsStyle = BTNS_DROPDOWN;
      break;
    case TButtonKind::WholeDropDown:
      button.fsStyle = BTNS_WHOLEDROPDOWN;
      break;
  }
  // -1 means no text: buttons show only images, and the words go into the hints.
  button.iString = -1;
  SendMessageA(handle_, TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&button));
  // A second button with the same command replaces the earlier hint.
  hints_[command] = hint;
}

void TToolBar::AddSeparator() {
  TBBUTTON button{};
  button.fsStyle = BTNS_SEP;
  button.iString = -1;
  SendMessageA(handle_, TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&button));
}

int TToolBar::AddGap(int width) {
  TBBUTTON button{};
  // For a separator the bitmap field is read as its width in pixels.
  button.iBitmap = width;
  button.fsStyle = BTNS_SEP;
  button.iString = -1;
  SendMessageA(handle_, TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&button));
  // Buttons are only appended here, so the new gap is last and its index is the count less one.
  return static_cast<int>(SendMessageA(handle_, TB_BUTTONCOUNT, 0, 0)) - 1;
}

void TToolBar::SetGapWidth(int index, int width) {
  // A separator's width is its image number as well as its size.
  TBBUTTONINFOA info{};
  info.cbSize = sizeof info;
  // TBIF_BYINDEX makes wParam an index rather than a command, matching what AddGap returns.
  info.dwMask = TBIF_BYINDEX | TBIF_SIZE | TBIF_IMAGE;
  info.cx = static_cast<WORD>(width);
  info.iImage = width;
  SendMessageA(handle_, TB_SETBUTTONINFOA, index, reinterpret_cast<LPARAM>(&info));
}

RECT TToolBar::ItemRect(int index) const {
  RECT rect{};
  SendMessageA(handle_, TB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rect));
  return rect;
}

void TToolBar::AddControlHint(HWND control, const std::string& hint) {
  // Stored even when the toolbar has no tool-tip control, so ControlHint still answers.
  controlHints_[control] = hint;
  HWND tips = reinterpret_cast<HWND>(SendMessageA(handle_, TB_GETTOOLTIPS, 0, 0));
  if (!tips) return;
  TTTOOLINFOA tool{};
  tool.cbSize = sizeof tool;
  // TTF_IDISHWND makes uId the control's window, and TTF_SUBCLASS lets the tool tip watch that
  // window's mouse messages itself.
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = handle_;
  tool.uId = reinterpret_cast<UINT_PTR>(control);
  // The tool tip asks for its text each time through a TTN_GETDISPINFO notification sent to the
  // toolbar given as hwnd.
  tool.lpszText = LPSTR_TEXTCALLBACKA;
  SendMessageA(tips, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

void TToolBar::SetEnabled(int command, bool enabled) {
  // Takes a command, not an index; MAKELPARAM packs the flag into the low word.
  SendMessageA(handle_, TB_ENABLEBUTTON, command, MAKELPARAM(enabled, 0));
}

bool TToolBar::Enabled(int command) const {
  return SendMessageA(handle_, TB_ISBUTTONENABLED, command, 0) != 0;
}

void TToolBar::SetChecked(int command, bool checked) {
  SendMessageA(handle_, TB_CHECKBUTTON, command, MAKELPARAM(checked, 0));
}

bool TToolBar::Checked(int command) const {
  return SendMessageA(handle_, TB_ISBUTTONCHECKED, command, 0) != 0;
}

void TToolBar::SetImage(int command, int image) {
  SendMessageA(handle_, TB_CHANGEBITMAP, command, image);
  // Repaints the whole toolbar so the new image shows at once.
  InvalidateRect(handle_, nullptr, TRUE);
}

int TToolBar::Image(int command) const {
  return static_cast<int>(SendMessageA(handle_, TB_GETBITMAP, command, 0));
}

RECT TToolBar::ButtonRect(int command) const {
  RECT rect{};
  // TB_GETRECT takes a command, while ItemRect's TB_GETITEMRECT takes an index; separators and
  // gaps carry command 0.
  SendMessageA(handle_, TB_GETRECT, command, reinterpret_cast<LPARAM>(&rect));
  return rect;
}

SIZE TToolBar::IdealSize() const {
  SIZE size{};
  // TB_GETMAXSIZE reports the size taken by all the toolbar's visible buttons and separators.
  SendMessageA(handle_, TB_GETMAXSIZE, 0, reinterpret_cast<LPARAM>(&size));
  return size;
}

std::string TToolBar::Hint(int command) const {
  auto found = hints_.find(command);
  // find rather than operator[], so a missing command gives "" without inserting into the map,
  // which a const method could not do.
  return found == hints_.end() ? std::string() : found->second;
}

std::string TToolBar::ControlHint(HWND control) const {
  auto found = controlHints_.find(control);
  return found == controlHints_.end() ? std::string() : found->second;
}

void TReBar::Create(HWND parent, int id) {
  // CCS_TOP keeps the rebar at the top of its parent, and RBS_VARHEIGHT lets each row take its own
  // band's height.
  handle_ = CreateControl({.className = REBARCLASSNAMEA,
                           .exStyle = WS_EX_TOOLWINDOW,
                           .style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN |
                                    RBS_VARHEIGHT | RBS_BANDBORDERS | CCS_NODIVIDER | CCS_TOP,
                           .parent = parent,
                           .id = id});
}

namespace {

// The band's child size and the band's width: the child's and room for the gripper.
void SetBandSize(REBARBANDINFOA& band, HWND rebar, SIZE size) {
  band.fMask |= RBBIM_CHILDSIZE | RBBIM_SIZE;
  band.cxMinChild = static_cast<UINT>(size.cx);
  band.cyMinChild = static_cast<UINT>(size.cy);
  // Sixteen pixels, scaled for the rebar's DPI, make room for the gripper; e.g. a 300-pixel child
  // gets a 316-pixel band when Scale leaves 16 unchanged.
  band.cx = static_cast<UINT>(size.cx + Scale(rebar, 16));
}

}  // namespace

int TReBar::AddBand(HWND child, SIZE size) {
  REBARBANDINFOA band{};
  // The version-6 structure size tells the rebar which REBARBANDINFOA layout it is given.
  band.cbSize = REBARBANDINFOA_V6_SIZE;
  band.fMask = RBBIM_CHILD | RBBIM_STYLE | RBBIM_ID;
  // RBBS_BREAK starts every band on a new row, and the gripper always shows.
  band.fStyle = RBBS_CHILDEDGE | RBBS_GRIPPERALWAYS | RBBS_BREAK;
  band.hwndChild = child;
  band.wID = static_cast<UINT>(nextId_);
  SetBandSize(band, handle_, size);
  // Index -1 appends the band after the others.
  SendMessageA(handle_, RB_INSERTBANDA, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&band));
  // Returns the identifier and then advances, so identifiers start at 1 and never repeat within
  // one rebar.
  return nextId_++;
}

void TReBar::SetBandChildSize(int bandId, SIZE size) {
  REBARBANDINFOA band{};
  band.cbSize = REBARBANDINFOA_V6_SIZE;
  // Only the size bits are in the mask, so the band's child, style and identifier stay as they
  // were.
  SetBandSize(band, handle_, size);
  SendMessageA(handle_, RB_SETBANDINFOA, BandIndex(bandId), reinterpret_cast<LPARAM>(&band));
}

int TReBar::BandIndex(int bandId) const {
  // Asked anew on each call, since indices shift as bands are added; an unknown identifier gives
  // -1.
  return static_cast<int>(SendMessageA(handle_, RB_IDTOINDEX, bandId, 0));
}

void TReBar::ShowBand(int bandId, bool visible) {
  SendMessageA(handle_, RB_SHOWBAND, BandIndex(bandId), visible);
}

bool TReBar::BandVisible(int bandId) const {
  REBARBANDINFOA band{};
  band.cbSize = REBARBANDINFOA_V6_SIZE;
  band.fMask = RBBIM_STYLE;
  SendMessageA(handle_, RB_GETBANDINFOA, BandIndex(bandId), reinterpret_cast<LPARAM>(&band));
  // Only the style is fetched; a hidden band carries RBBS_HIDDEN.
  return (band.fStyle & RBBS_HIDDEN) == 0;
}

int TReBar::Height() const {
  RECT rect{};
  // The outer window height, borders included, which is the room the rebar takes in its parent.
  GetWindowRect(handle_, &rect);
  return rect.bottom - rect.top;
}

}  // namespace gy::forms
