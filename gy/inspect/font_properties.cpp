// The font properties window.
#include "inspect/font_properties.h"

#include <commctrl.h>

#include <filesystem>
#include <system_error>

#include "fontproc/font_descriptions.h"
#include "fontproc/win/font_enum.h"
#include "forms/dpi.h"
#include "forms/modal_form.h"
#include "forms/tab_page.h"
#include "res/resource.h"

using namespace gy::forms;

namespace {

// Registered once by the constructor and used as the class of every properties window.
constexpr char kPropertiesClass[] = "TfrmFontProperties";
// Shown through the asker when a face name is too long for a logical font.
constexpr char kDetailsError[] = "Error: #2131.3209 - Failed to get Font Details";
// Lengths at 96 DPI.
constexpr int kWidth = 359, kHeight = 421;
// The details list's height in Layout is derived from this: 19 rows of 18 plus 6 gives 348 at 96
// DPI.
constexpr int kRowHeight = 17;

// The indexes 0 to 2 match pages_ and the tab argument of Make. FillNames deletes index 2 when no
// file is known.
const char* const kTabs[] = {" General ", " Details ", " Names "};

// Every variant of a face the system enumerates: the last one's description and metrics, and
// its scripts and styles each once, in order.
struct TEnumerated {
  // Counts the callbacks. Zero means nothing was enumerated, and the callers then leave the
  // metric-based controls as they were.
  int variants = 0;
  ENUMLOGFONTEXA font{};
  NEWTEXTMETRICEXA metrics{};
  std::vector<std::string> scripts, styles;
};

// Each call overwrites font and metrics, so after enumeration they hold the last variant, while
// each script and style name is appended only on its first appearance. Returning 1 keeps the
// enumeration going.
int CALLBACK CollectVariant(const LOGFONTA* font, const TEXTMETRICA* metrics, DWORD, LPARAM found) {
  auto& into = *reinterpret_cast<TEnumerated*>(found);
  ++into.variants;
  into.font = *reinterpret_cast<const ENUMLOGFONTEXA*>(font);
  into.metrics = *reinterpret_cast<const NEWTEXTMETRICEXA*>(metrics);
  AddOnce(into.scripts, reinterpret_cast<const char*>(into.font.elfScript));
  AddOnce(into.styles, reinterpret_cast<const char*>(into.font.elfStyle));
  return 1;
}

// DEFAULT_CHARSET with a face name asks for every character set of that face, which is why one
// face yields several scripts. lstrcpynA cuts the name to LF_FACESIZE - 1 characters and
// terminates it. A screen device context is the enumeration's target.
TEnumerated Enumerate(const std::string& face) {
  TEnumerated found;
  LOGFONTA wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  lstrcpynA(wanted.lfFaceName, face.c_str(), LF_FACESIZE);
  TWindowDC screen(nullptr);
  EnumFontFamiliesExA(screen.Get(), &wanted, CollectVariant, reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

// A field-by-field copy into the portable struct. The four character codes are kept as single
// bytes.
TFontMetrics MetricsOf(const NEWTEXTMETRICA& m) {
  TFontMetrics metrics;
  metrics.height = m.tmHeight;
  metrics.ascent = m.tmAscent;
  metrics.descent = m.tmDescent;
  metrics.internalLeading = m.tmInternalLeading;
  metrics.externalLeading = m.tmExternalLeading;
  metrics.aveCharWidth = m.tmAveCharWidth;
  metrics.maxCharWidth = m.tmMaxCharWidth;
  metrics.weight = m.tmWeight;
  metrics.overhang = m.tmOverhang;
  metrics.digitizedAspectX = m.tmDigitizedAspectX;
  metrics.digitizedAspectY = m.tmDigitizedAspectY;
  metrics.firstChar = static_cast<unsigned char>(m.tmFirstChar);
  metrics.lastChar = static_cast<unsigned char>(m.tmLastChar);
  metrics.defaultChar = static_cast<unsigned char>(m.tmDefaultChar);
  metrics.breakChar = static_cast<unsigned char>(m.tmBreakChar);
  metrics.sizeEM = m.ntmSizeEM;
  metrics.cellHeight = m.ntmCellHeight;
  metrics.avgWidth = m.ntmAvgWidth;
  return metrics;
}

// lfHeight follows LOGFONT rules: a negative value is the character height and a positive value is
// the cell height. Only bold affects the weight (FW_BOLD or FW_NORMAL). The returned handle owns
// the font.
TFontHandle MakeFont(const std::string& face, int height, const TStyleWords& style) {
  LOGFONTA description{};
  description.lfHeight = height;
  description.lfWeight = style.bold ? FW_BOLD : FW_NORMAL;
  description.lfItalic = style.italic;
  description.lfUnderline = style.underline;
  description.lfStrikeOut = style.strikeOut;
  description.lfCharSet = DEFAULT_CHARSET;
  lstrcpynA(description.lfFaceName, face.c_str(), LF_FACESIZE);
  return TFontHandle(CreateFontIndirectA(&description));
}

}  // namespace

// The window is created at the owner's DPI before any font is made at that DPI. Controls must
// exist before Layout and SelectTab, which find them by id.
TfrmFontProperties::TfrmFontProperties(HWND owner, TAsker& asker) : asker_(asker) {
  RegisterClassOnce(kPropertiesClass, 0, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  dpi_ = WindowDpi(owner);
  CreateHandle({.className = kPropertiesClass,
                .exStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTEXTHELP,
                .style = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN,
                .caption = "Properties",
                .x = CW_USEDEFAULT,
                .y = CW_USEDEFAULT,
                .width = ScaleTo(dpi_, kWidth),
                .height = ScaleTo(dpi_, kHeight),
                .parent = owner});
  // Tahoma is used when it is installed as a TrueType face, otherwise Arial. Both dialog fonts are
  // 8 points.
  const char* face = HasTrueTypeFace("Tahoma") ? "Tahoma" : "Arial";
  font_ = MakeFont(face, FontHeightForPoints(8, dpi_), {});
  boldFont_ = MakeFont(face, FontHeightForPoints(8, dpi_), {.bold = true});
  CreateControls();
  Layout();
  SelectTab(0);
}

// With tab set to -1 the control's parent is the window itself; with 0 to 2 its parent is that
// tab's page, so its coordinates are relative to the page. Every control gets the dialog font, and
// only controls with a nonzero id can be found again through Control.
HWND TfrmFontProperties::Make(const char* className, const char* caption, DWORD style, int id,
                              int tab, DWORD exStyle) {
  HWND parent = tab >= 0 ? pages_[static_cast<std::size_t>(tab)]->Handle() : Handle();
  HWND control = CreateControl({.className = className,
                                .exStyle = exStyle,
                                .style = WS_CHILD | WS_VISIBLE | style,
                                .caption = caption ? caption : "",
                                .parent = parent,
                                .id = id});
  SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), FALSE);
  tabControls_.push_back({control, tab});
  if (id) controls_[id] = control;
  return control;
}

// Returns null for an id that Make never recorded.
HWND TfrmFontProperties::Control(int id) const {
  auto found = controls_.find(id);
  return found == controls_.end() ? nullptr : found->second;
}

void TfrmFontProperties::CreateControls() {
  // The pages are created after the tab control as children of the window, not of the tab control.
  // Layout places them over the tab's display area.
  HWND tabs = Make(WC_TABCONTROLA, nullptr, WS_CLIPSIBLINGS | WS_TABSTOP, kTabsId, -1);
  for (auto& page : pages_) page = std::make_unique<TTabPage>(Handle());
  for (int i = 0; i < 3; ++i) {
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>(kTabs[i]);
    SendMessageA(tabs, TCM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
  }
  // " General "
  Make("STATIC", nullptr, SS_OWNERDRAW, kIconId, 0);
  // The sample's text and large font are set by FillGeneral.
  Make("STATIC", nullptr, SS_CENTER | SS_CENTERIMAGE | SS_NOPREFIX | SS_SUNKEN, kSampleId, 0);
  const char* labels[] = {"Full name:", "Font Family: ", "Filename:", "Folder:",
                          "Size:",      "Pitch:",        "Family:",   "Font Type:"};
  const int values[] = {kFullNameId, kFaceId,  kFileNameId, kFolderId,
                        kSizeId,     kPitchId, kFamilyId,   kTypeId};
  // Label i gets id kFirstLabelId + i and is paired with values[i]. Layout places the pairs by the
  // same index, and FillGeneral hides labels 2 to 4 together with the file rows.
  for (int i = 0; i < 8; ++i) {
    Make("STATIC", labels[i], SS_LEFT, kFirstLabelId + i, 0);
    Make("STATIC", nullptr, SS_LEFT | SS_NOPREFIX | SS_ENDELLIPSIS, values[i], 0);
  }
  Make("STATIC", "&Scripts", SS_LEFT, kFirstLabelId + 8, 0);
  Make("COMBOBOX", nullptr, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, kScriptsId, 0);
  Make("STATIC", "S&tyles", SS_LEFT, kFirstLabelId + 9, 0);
  Make("COMBOBOX", nullptr, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, kStylesId, 0);
  // A plain BS_CHECKBOX that is also disabled, so only FillGeneral's BM_SETCHECK changes its
  // state.
  Make("BUTTON", "Font &Installed", WS_DISABLED | BS_CHECKBOX, kInstalledId, 0);
  Make("STATIC", "Device Font", SS_LEFT, kDeviceId, 0);
  // Stays hidden until FillGeneral finds that the enumerated face is a device font.
  ShowWindow(Control(kDeviceId), SW_HIDE);
  // " Details "
  HWND grid = Make(WC_LISTVIEWA, nullptr,
                   WS_TABSTOP | LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SINGLESEL | LVS_NOSORTHEADER,
                   kDetailsId, 1, WS_EX_CLIENTEDGE);
  // Both columns start 110 wide at 96 DPI. Layout later stretches the right-aligned value column
  // to the list's width.
  ListView_SetExtendedListViewStyle(grid, LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  for (int column = 0; column < 2; ++column) {
    LVCOLUMNA description{};
    description.mask = LVCF_FMT | LVCF_WIDTH;
    description.fmt = column == 0 ? LVCFMT_LEFT : LVCFMT_RIGHT;
    description.cx = ScaleTo(dpi_, 110);
    SendMessageA(grid, LVM_INSERTCOLUMNA, column, reinterpret_cast<LPARAM>(&description));
  }
  // Rows 17 pixels high: a small image list sets the row height.
  TImageList rows(ImageList_Create(1, ScaleTo(dpi_, kRowHeight), ILC_COLOR, 1, 0));
  // Ownership is released because a list view without LVS_SHAREIMAGELISTS destroys its image lists
  // together with itself.
  ListView_SetImageList(grid, rows.Release(), LVSIL_SMALL);
  HWND heading = Make("STATIC", "Font Illustration", SS_CENTER, kFirstLabelId + 10, 1);
  // The illustration's heading uses the bold dialog font instead of the one Make set.
  SendMessageA(heading, WM_SETFONT, reinterpret_cast<WPARAM>(boldFont_.Get()), FALSE);
  Make("STATIC", nullptr, SS_OWNERDRAW, kIllustrationId, 1);
  // " Names "
  const char* names[] = {" Font Name ", " Font Family Name ", " Version ", " Copyright ",
                         " Trademark "};
  const int nameIds[] = {kNameId, kFamilyNameId, kVersionId, kCopyrightId, kTrademarkId};
  for (int i = 0; i < 5; ++i) {
    Make("BUTTON", names[i], BS_GROUPBOX, kFirstLabelId + 11 + i, 2);
    DWORD memo = i >= 3 ? ES_MULTILINE | WS_VSCROLL | ES_AUTOVSCROLL : ES_AUTOHSCROLL;
    Make("EDIT", nullptr, ES_READONLY | memo, nameIds[i], 2, WS_EX_CLIENTEDGE);
  }
  Make("BUTTON", "&OK", WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK, -1);
  Make("BUTTON", "&Cancel", WS_TABSTOP, IDCANCEL, -1);
  Make("BUTTON", "&Help", WS_TABSTOP, kHelpId, -1);
  // Puts the tab control beneath all its siblings, so that it cannot paint over the pages and
  // buttons.
  SetWindowPos(tabs, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// Every length is written in 96-DPI units and scaled by s. The page width is converted back into
// those units so that place can scale it again. For example, at 144 DPI a 480-pixel page gives
// width 320, and the sample spans s(56) = 84 to 84 + s(252) = 462.
void TfrmFontProperties::Layout() {
  auto s = [this](int length) { return ScaleTo(dpi_, length); };
  RECT client{};
  GetClientRect(Handle(), &client);
  // Keeps a 25-high button row with an 8 margin below it. The tab control fills the space above
  // it, with 8 on each side.
  int buttonsTop = client.bottom - s(8 + 25);
  HWND tabs = Control(kTabsId);
  // The page rectangle is in the tab control's coordinates. That is why the pages are offset by
  // s(8), the tab control's own position.
  MoveWindow(tabs, s(8), s(8), client.right - s(16), buttonsTop - s(16), TRUE);
  RECT page{};
  GetClientRect(tabs, &page);
  TabCtrl_AdjustRect(tabs, FALSE, &page);
  for (auto& tabPage : pages_)
    MoveWindow(tabPage->Handle(), s(8) + page.left, s(8) + page.top, page.right - page.left,
               page.bottom - page.top, TRUE);
  int width = (page.right - page.left) * 96 / static_cast<int>(dpi_);
  auto place = [&](int id, int x, int y, int w, int h) {
    MoveWindow(Control(id), s(x), s(y), s(w), s(h), TRUE);
  };
  place(kIconId, 12, 12, 32, 32);
  place(kSampleId, 56, 8, width - 68, 44);
  const int values[] = {kFullNameId, kFaceId,  kFileNameId, kFolderId,
                        kSizeId,     kPitchId, kFamilyId,   kTypeId};
  for (int i = 0; i < 8; ++i) {
    place(kFirstLabelId + i, 12, 66 + i * 20, 84, 16);
    place(values[i], 100, 66 + i * 20, width - 112, 16);
  }
  place(kFirstLabelId + 8, 12, 234, 100, 16);
  place(kScriptsId, 12, 250, 140, 200);
  place(kFirstLabelId + 9, 168, 234, 100, 16);
  place(kStylesId, 168, 250, 140, 200);
  place(kInstalledId, 12, 284, 140, 18);
  place(kDeviceId, 168, 285, 100, 16);
  // At 96 DPI the height is 19 * (17 + 1) + 6 = 348.
  place(kDetailsId, 8, 8, width - 126, 19 * (kRowHeight + 1) + 6);
  place(kFirstLabelId + 10, width - 114, 8, 108, 16);
  place(kIllustrationId, width - 114, 28, 108, 120);
  RECT grid{};
  GetClientRect(Control(kDetailsId), &grid);
  ListView_SetColumnWidth(Control(kDetailsId), 0, s(110));
  // The value column takes the rest of the client width, clamped at zero when the list is narrower
  // than the first column.
  ListView_SetColumnWidth(Control(kDetailsId), 1, std::max<LONG>(0, grid.right - s(110)));
  for (int i = 0; i < 5; ++i) {
    // The first three boxes are 40 high at 4, 48 and 92. The two memo boxes are 72 high at 136 and
    // 212. Each edit sits 16 below its box's top.
    int top = i < 3 ? 4 + i * 44 : 136 + (i - 3) * 76;
    int height = i < 3 ? 40 : 72;
    place(kFirstLabelId + 11 + i, 8, top, width - 16, height);
    const int nameIds[] = {kNameId, kFamilyNameId, kVersionId, kCopyrightId, kTrademarkId};
    place(nameIds[i], 16, top + 16, width - 32, height - 22);
  }
  // Three 75-wide buttons with 6 between them, right-aligned against an 8 margin.
  int x = client.right - s(8) - 3 * s(75) - 2 * s(6);
  for (int id : {IDOK, IDCANCEL, static_cast<int>(kHelpId)}) {
    MoveWindow(Control(id), x, buttonsTop, s(75), s(25), TRUE);
    x += s(75) + s(6);
  }
}

// Shows only the page with the given index. An index that matches no page hides them all.
void TfrmFontProperties::ShowTab(int tab) {
  for (std::size_t i = 0; i < pages_.size(); ++i)
    ShowWindow(pages_[i]->Handle(), static_cast<int>(i) == tab ? SW_SHOW : SW_HIDE);
}

// TCM_SETCURSEL sends no TCN_SELCHANGE notification, so the page is shown here directly.
void TfrmFontProperties::SelectTab(int tab) {
  SendMessageA(Control(kTabsId), TCM_SETCURSEL, tab, 0);
  ShowTab(tab);
}

// Returns 2 once FillNames has deleted the Names tab.
int TfrmFontProperties::TabCount() const {
  return static_cast<int>(SendMessageA(Control(kTabsId), TCM_GETITEMCOUNT, 0, 0));
}

void TfrmFontProperties::FillGeneral(const std::string& caption,
                                     const std::optional<TFontFileDescription>& file) {
  // The face comes from the file's family or else the caption, falling back to "MS Sans Serif".
  // Style words come only from the file's subfamily.
  std::string face = file ? file->family : caption;
  if (face.empty()) face = "MS Sans Serif";
  std::string shown = file ? file->fullName : caption;
  TStyleWords style = file ? StyleWordsOf(file->subfamily) : TStyleWords{};
  if (shown.empty()) shown = "<not defined>";
  SetWindowTextA(Handle(), ("Properties for " + shown).c_str());
  SetWindowTextA(Control(kSampleId), shown.c_str());
  // The sample uses a 32-pixel character height at 96 DPI. faceFont_ is the 8-point face that
  // DrawDetail uses for the character cells.
  sampleFont_ = MakeFont(face, -ScaleTo(dpi_, 32), style);
  SendMessageA(Control(kSampleId), WM_SETFONT, reinterpret_cast<WPARAM>(sampleFont_.Get()), TRUE);
  faceFont_ = MakeFont(face, FontHeightForPoints(8, dpi_), style);
  SetWindowTextA(Control(kFullNameId), shown.c_str());

  const int fileRows[] = {kFileNameId, kFolderId, kSizeId};
  // The file name, folder and size rows and their labels are visible only when a file description
  // is given.
  for (int i = 0; i < 3; ++i) {
    ShowWindow(Control(fileRows[i]), file ? SW_SHOW : SW_HIDE);
    ShowWindow(Control(kFirstLabelId + 2 + i), file ? SW_SHOW : SW_HIDE);
  }
  if (file) {
    std::filesystem::path path(file->path);
    // When no separator is found, npos + 1 wraps to 0, so the whole path becomes the name and the
    // folder is empty. For example, "C:\Fonts\arial.ttf" gives "arial.ttf" and "C:\Fonts\", with
    // the folder keeping its trailing separator.
    std::string name = file->path.substr(file->path.find_last_of("\\/") + 1);
    SetWindowTextA(Control(kFileNameId), name.c_str());
    SetWindowTextA(Control(kFolderId),
                   file->path.substr(0, file->path.size() - name.size()).c_str());
    std::error_code error;
    // The error_code overload does not throw. A failure turns into std::nullopt, which is shown as
    // "- KB".
    std::uintmax_t bytes = std::filesystem::file_size(path, error);
    SetWindowTextA(Control(kSizeId),
                   FileSizeText(error ? std::nullopt : std::optional(bytes)).c_str());
  }

  TEnumerated found = Enumerate(face);
  // The byte comes from the last enumerated variant and is used only when at least one variant was
  // found.
  auto byte = static_cast<std::uint8_t>(found.metrics.ntmTm.tmPitchAndFamily);
  if (found.variants > 0) {
    ShowWindow(Control(kDeviceId), IsDeviceFont(byte) ? SW_SHOW : SW_HIDE);
    std::string type = FontTypeName(byte);
    SetWindowTextA(Control(kTypeId), type.c_str());
    // Selects DrawIcon's picture: 0 for "TrueType", 1 for "Raster" and 2 for any other name.
    typeImage_ = type == "TrueType" ? 0 : type == "Raster" ? 1 : 2;
    SetWindowTextA(Control(kPitchId), PitchDescription(byte).c_str());
    // The family text is set only for bytes below 96. Otherwise the control keeps its earlier
    // text.
    if (byte < 96) SetWindowTextA(Control(kFamilyId), FamilyName(byte).c_str());
    SetWindowTextA(Control(kFaceId),
                   reinterpret_cast<const char*>(found.font.elfLogFont.lfFaceName));
    InvalidateRect(Control(kIconId), nullptr, TRUE);
  }
  // Both lists are refilled from the enumeration and their first item is selected.
  // CB_SETMINVISIBLE is set to the item count, but never below 1. When no variant was found, both
  // lists stay empty.
  for (auto [id, names] : {std::pair{static_cast<int>(kScriptsId), &found.scripts},
                           std::pair{static_cast<int>(kStylesId), &found.styles}}) {
    HWND list = Control(id);
    SendMessageA(list, CB_RESETCONTENT, 0, 0);
    for (const std::string& name : *names)
      SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    SendMessageA(list, CB_SETCURSEL, 0, 0);
    SendMessageA(list, CB_SETMINVISIBLE, std::max<std::size_t>(1, names->size()), 0);
  }
  // Styles can be chosen only for TrueType. When nothing was enumerated, typeImage_ keeps its
  // earlier value.
  EnableWindow(Control(kStylesId), typeImage_ == 0);
  // IsInstalled is optional. Without a file or without the callback, the box stays unchecked.
  bool installed = file && IsInstalled && IsInstalled(file->fullName);
  SendMessageA(Control(kInstalledId), BM_SETCHECK, installed ? BST_CHECKED : BST_UNCHECKED, 0);
}

void TfrmFontProperties::FillDetails(const std::string& face) {
  HWND grid = Control(kDetailsId);
  // The grid and rows_ are cleared first, so a rejected name or an empty enumeration leaves an
  // empty grid.
  ListView_DeleteAllItems(grid);
  rows_.clear();
  // A name of 32 or more characters would not fit a logical font's face name, so an error is
  // reported instead.
  if (!FitsFaceName(face)) {
    asker_.ShowMessage(kDetailsError);
    return;
  }
  TEnumerated found = Enumerate(face);
  if (found.variants == 0) return;
  // rows_ outlives this call because DrawDetail reads each row's inFace flag when painting.
  rows_ = DetailRows(MetricsOf(found.metrics.ntmTm));
  // Item i is inserted at index i, so the rows keep DetailRows' order. Its value then goes into
  // subitem 1 of that same index.
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.iItem = static_cast<int>(i);
    item.pszText = rows_[i].attribute.data();
    SendMessageA(grid, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    item.iSubItem = 1;
    item.pszText = rows_[i].value.data();
    SendMessageA(grid, LVM_SETITEMTEXTA, i, reinterpret_cast<LPARAM>(&item));
  }
}

void TfrmFontProperties::FillNames(const std::optional<TFontFileDescription>& file) {
  // Without a file, the Names tab (index 2) is deleted, and its page is never shown again by
  // ShowTab through the tab control.
  namesShown_ = file.has_value();
  if (!file) {
    SendMessageA(Control(kTabsId), TCM_DELETEITEM, 2, 0);
    return;
  }
  SetWindowTextA(Control(kNameId), file->fullName.c_str());
  SetWindowTextA(Control(kFamilyNameId), file->family.c_str());
  SetWindowTextA(Control(kVersionId), file->version.c_str());
  auto firstLine = [](const std::string& text) {
    return text.substr(0, text.find_first_of("\r\n"));
  };
  SetWindowTextA(Control(kCopyrightId), firstLine(file->copyright).empty()
                                            ? "Copyright not found."
                                            : file->copyright.c_str());
  SetWindowTextA(Control(kTrademarkId), firstLine(file->trademark).empty()
                                            ? "Trademark not found."
                                            : file->trademark.c_str());
}

std::string TfrmFontProperties::Value(int id) const { return WindowText(Control(id)); }

// Reads the control's own WS_VISIBLE style, so the result is true even when the control's page is
// hidden.
bool TfrmFontProperties::Visible(int id) const {
  return (GetWindowLongPtrA(Control(id), GWL_STYLE) & WS_VISIBLE) != 0;
}

std::vector<std::string> TfrmFontProperties::Items(int id) const {
  std::vector<std::string> items;
  HWND list = Control(id);
  int count = static_cast<int>(SendMessageA(list, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    // The buffer gets one extra byte for the terminator and is then trimmed at the first NUL.
    std::string text(static_cast<std::size_t>(SendMessageA(list, CB_GETLBTEXTLEN, i, 0)) + 1, '\0');
    SendMessageA(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()));
    text.resize(text.find('\0'));
    items.push_back(text);
  }
  return items;
}

// Reads the first two columns back as text. Each cell is limited to its 256-byte buffer.
std::vector<std::pair<std::string, std::string>> TfrmFontProperties::DetailGrid() const {
  std::vector<std::pair<std::string, std::string>> grid;
  HWND list = Control(kDetailsId);
  int count = ListView_GetItemCount(list);
  for (int i = 0; i < count; ++i) {
    char cells[2][256] = {};
    for (int column = 0; column < 2; ++column) {
      LVITEMA item{};
      item.iSubItem = column;
      item.pszText = cells[column];
      item.cchTextMax = sizeof cells[column];
      SendMessageA(list, LVM_GETITEMTEXTA, i, reinterpret_cast<LPARAM>(&item));
    }
    grid.push_back({cells[0], cells[1]});
  }
  return grid;
}

// Requests item and then subitem notifications. For each cell it selects a font: bold for the
// heading row, the inspected face for a character value once faceFont_ exists, and the dialog font
// otherwise. It forces window colours and returns CDRF_NEWFONT so that the list view uses the font
// and colours set here.
LRESULT TfrmFontProperties::DrawDetail(NMLVCUSTOMDRAW& draw) {
  switch (draw.nmcd.dwDrawStage) {
    case CDDS_PREPAINT:
      return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT:
      return CDRF_NOTIFYSUBITEMDRAW;
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM: {
      std::size_t row = draw.nmcd.dwItemSpec;
      HFONT font = font_.Get();
      if (row == 0) font = boldFont_.Get();
      if (row < rows_.size() && rows_[row].inFace && draw.iSubItem == 1 && faceFont_)
        font = faceFont_.Get();
      SelectObject(draw.nmcd.hdc, font);
      draw.clrTextBk = GetSysColor(COLOR_WINDOW);
      draw.clrText = GetSysColor(COLOR_WINDOWTEXT);
      return CDRF_NEWFONT;
    }
  }
  return CDRF_DODEFAULT;
}

// The background is always filled, and nothing else is drawn while typeImage_ is negative. The
// font is declared before its selection, so the selection is undone before the font is destroyed
// at the end of the call.
void TfrmFontProperties::DrawIcon(const DRAWITEMSTRUCT& item) const {
  FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
  if (typeImage_ < 0) return;
  // Picture 0 TrueType, 1 raster, 2 vector: the type's letters in its colour on a page.
  const char* letters[] = {"TT", "A", "V"};
  const COLORREF colors[] = {RGB(0, 0, 160), RGB(160, 0, 0), RGB(0, 120, 0)};
  RECT page = item.rcItem;
  InflateRect(&page, -ScaleTo(dpi_, 2), 0);
  FillRect(item.hDC, &page, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  FrameRect(item.hDC, &page, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
  // A font is created on every paint, 20 pixels high at 96 DPI, and freed when the call ends.
  TFontHandle font = MakeFont("Times New Roman", -ScaleTo(dpi_, 20), {.bold = true});
  TSelectedObject selected(item.hDC, font.Get());
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, colors[typeImage_]);
  DrawTextA(item.hDC, letters[typeImage_], -1, &page, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

// A positive height makes the glyphs' cell exactly span the gap between the top and bottom lines,
// each of which is 24 scaled pixels inside the box. The baseline sits tmAscent below the top line.
// The objects are declared in reverse order of release, so each selection is undone before the pen
// and fonts are destroyed.
void TfrmFontProperties::DrawIllustration(const DRAWITEMSTRUCT& item) const {
  // A fixed picture: a glyph pair between its cell's lines, with the metrics named.
  HDC dc = item.hDC;
  RECT box = item.rcItem;
  FillRect(dc, &box, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  FrameRect(dc, &box, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
  auto s = [this](int length) { return ScaleTo(dpi_, length); };
  int top = box.top + s(24), bottom = box.bottom - s(24);
  TFontHandle glyphs = MakeFont("Times New Roman", bottom - top, {});
  TSelectedObject selected(dc, glyphs.Get());
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  int baseline = top + metrics.tmAscent;
  SetBkMode(dc, TRANSPARENT);
  RECT glyphBox{box.left, top, box.right, bottom};
  DrawTextA(dc, "Ag", 2, &glyphBox, DT_CENTER | DT_TOP | DT_SINGLELINE);
  TPenHandle pen(CreatePen(PS_DOT, 1, RGB(200, 0, 0)));
  TSelectedObject selectedPen(dc, pen.Get());
  for (int y : {top, baseline, bottom}) {
    MoveToEx(dc, box.left + s(4), y, nullptr);
    LineTo(dc, box.right - s(4), y);
  }
  // The labels use the dialog font above the top line and below the bottom line.
  TSelectedObject small(dc, font_.Get());
  SetTextColor(dc, RGB(200, 0, 0));
  TextOutA(dc, box.left + s(4), top - s(13), "Ascent", 6);
  TextOutA(dc, box.left + s(4), bottom + s(2), "Descent", 7);
}

LRESULT TfrmFontProperties::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      // Reads the newly selected index and shows the matching page.
      if (header->idFrom == kTabsId && header->code == TCN_SELCHANGE) {
        int tab = static_cast<int>(SendMessageA(Control(kTabsId), TCM_GETCURSEL, 0, 0));
        ShowTab(tab);
      }
      if (header->idFrom == kDetailsId && header->code == NM_CUSTOMDRAW)
        return DrawDetail(*reinterpret_cast<NMLVCUSTOMDRAW*>(lParam));
      break;
    }
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item.CtlID == kIconId) DrawIcon(item);
      if (item.CtlID == kIllustrationId) DrawIllustration(item);
      // Every owner-drawn item reports itself handled.
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
        case IDCANCEL:
          // OK and Cancel both just destroy the window. Nothing is saved or returned.
          DestroyHandle();
          return 0;
        case kHelpId:
          if (OnHelp) OnHelp(HIDD_FONT_PROPERTIES);
          return 0;
      }
      break;
    case WM_HELP:
      // F1 in any of its controls, or the caption's help button and a click.
      if (OnHelp) OnHelp(HIDD_FONT_PROPERTIES);
      return TRUE;
    case WM_CLOSE:
      DestroyHandle();
      return 0;
  }
  return TWindow::HandleMessage(message, wParam, lParam);
}
