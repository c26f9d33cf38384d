// The print settings window.
#include "print/ui/print_form.h"

#include <commctrl.h>
#include <commdlg.h>

#include <algorithm>
#include <set>

#include "fontproc/win/font_enum.h"
#include "forms/dpi.h"
#include "forms/modal_form.h"
#include "forms/tab_page.h"
#include "print/print_form_text.h"
#include "res/resource.h"

using namespace gy::forms;

namespace {

// Registered once by the constructor and used for the form's window.
constexpr char kPrintClass[] = "TfrmPrint";
// Lengths at 96 DPI.
constexpr int kWidth = 384, kHeight = 445;
// The page picture drawn for each method and the method list's column width, both in 96-DPI units.
constexpr int kPictureWidth = 68, kPictureHeight = 96, kMethodColumn = 100;

// The order gives the page index that Make, ShowTab and Layout use.
const char* const kTabs[] = {" Layout ", " Name and Sample ", " Header and Footer "};
// Indexed by the method list's selection; RefreshDescription joins the two texts with a line
// break.
const char* const kDescriptions[3][2] = {
    {"Every font prints a single line", "Many fonts per page"},
    {"Every font prints multiple lines", "Many fonts per page"},
    {"Every font prints it's ASCII table", "One font per page"},
};
// Both size lists are filled from this; the sample list leaves out "6".
const char* const kNameSizes[] = {"6",  "8",  "9",  "10", "11", "12", "14", "16", "18",
                                  "20", "22", "24", "26", "28", "36", "48", "72"};
// Parallel arrays for font menu items 0 to 3. The face is what gets stored; the item text adds the
// menu accelerator.
const char* const kMenuFaces[] = {"Arial", "Tahoma", "Trebuchet MS", "Verdana"};
const char* const kMenuFaceItems[] = {"&Arial", "&Tahoma", "Trebuchet &MS", "&Verdana"};
// Same order as the page, date and time code buttons and the codeIds in CreateControls.
const char* const kCodes[] = {"[Page #]", "[Date Printed]", "[Time Printed]"};

std::string FirstLine(const std::string& text) {
  // find_first_of gives npos with no line break, and substr then keeps the whole text; "a\r\nb"
  // gives "a".
  return text.substr(0, text.find_first_of("\r\n"));
}

LOGFONTA LogFontOf(const TFontSetting& font, int height) {
  LOGFONTA description{};
  description.lfHeight = height;
  description.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
  description.lfItalic = font.italic;
  description.lfUnderline = font.underline;
  description.lfStrikeOut = font.strikeOut;
  description.lfCharSet = DEFAULT_CHARSET;
  // lstrcpynA truncates a long face to LF_FACESIZE - 1 characters plus the terminator. The colour
  // is not part of a LOGFONT and is handled by the callers.
  lstrcpynA(description.lfFaceName, font.face.c_str(), LF_FACESIZE);
  return description;
}

int CALLBACK CollectFace(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM faces) {
  // Faces starting with '@' are the vertical-writing variants and are left out. The set drops the
  // repeats that enumeration over DEFAULT_CHARSET reports, once per character set.
  if (font->lfFaceName[0] != '@')
    reinterpret_cast<std::set<std::string>*>(faces)->insert(font->lfFaceName);
  // A nonzero return continues the enumeration.
  return 1;
}

// The font dialog of the system, screen and printer fonts, with effects.
bool SystemFontDialog(HWND owner, HDC printer, TFontSetting& font) {
  TWindowDC screen(nullptr);
  int dpi = GetDeviceCaps(screen.Get(), LOGPIXELSY);
  // The points become a negative height in screen pixels; 12 points at 96 DPI gives -MulDiv(12,
  // 96, 72) = -16.
  LOGFONTA description = LogFontOf(font, -MulDiv(font.size, dpi, 72));
  CHOOSEFONTA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.hDC = printer;
  dialog.lpLogFont = &description;
  // CF_BOTH lists screen and printer fonts and needs the printer DC, so without one only screen
  // fonts are offered. CF_EFFECTS adds underline, strikeout and colour.
  dialog.Flags = CF_INITTOLOGFONTSTRUCT | CF_EFFECTS | (printer ? CF_BOTH : CF_SCREENFONTS);
  // A colour setting that does not convert starts the dialog on black.
  dialog.rgbColors = ColorOfSetting(font.color).value_or(0);
  if (!ChooseFontA(&dialog)) return false;
  font.face = description.lfFaceName;
  // iPointSize is in tenths of a point, and the fraction is dropped: 105 gives 10.
  font.size = dialog.iPointSize / 10;
  // Only a weight of FW_BOLD or more counts as bold, so a semibold 600 does not.
  font.bold = description.lfWeight >= FW_BOLD;
  font.italic = description.lfItalic != 0;
  font.underline = description.lfUnderline != 0;
  font.strikeOut = description.lfStrikeOut != 0;
  font.color = SettingOfColor(dialog.rgbColors);
  return true;
}

}  // namespace

// Order matters: the window must exist before the fonts are used, and font_ must exist before
// CreateControls, because Make sends it to every control. Layout needs the controls, and
// LoadSettings needs the filled lists.
TfrmPrint::TfrmPrint(HWND owner, TPrintValues& stored, HDC printer)
    : stored_(stored), printer_(printer) {
  RegisterClassOnce(kPrintClass, 0, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  // All 96-DPI lengths are scaled by the owner's DPI.
  dpi_ = WindowDpi(owner);
  TPrintSettings settings = ReadPrintSettings(stored_);
  CreateHandle({.className = kPrintClass,
                .exStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTEXTHELP,
                .style = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN,
                .caption = "Print...",
                .x = settings.left,
                .y = settings.top,
                .width = ScaleTo(dpi_, kWidth),
                .height = ScaleTo(dpi_, kHeight),
                .parent = owner});
  // The Tahoma TrueType font where the system has it, else the dialog font.
  LOGFONTA tahoma{};
  tahoma.lfHeight = FontHeightForPoints(8, dpi_);
  tahoma.lfCharSet = DEFAULT_CHARSET;
  lstrcpynA(tahoma.lfFaceName, "Tahoma", LF_FACESIZE);
  font_ = HasTrueTypeFace("Tahoma") ? TFontHandle(CreateFontIndirectA(&tahoma)) : MessageFont(dpi_);
  LOGFONTA marlett{};
  // Marlett in the symbol character set draws the menu buttons' "6" captions as arrows.
  marlett.lfHeight = -ScaleTo(dpi_, 10);
  marlett.lfCharSet = SYMBOL_CHARSET;
  lstrcpynA(marlett.lfFaceName, "Marlett", LF_FACESIZE);
  arrowFont_.Reset(CreateFontIndirectA(&marlett));
  // A replaceable hook; FontMenuItem checks it before calling, so clearing it disables the
  // Other... choice.
  ChooseFontDialog = [this](TFontSetting& font) {
    return SystemFontDialog(Handle(), printer_, font);
  };
  CreateControls();
  Layout();
  LoadSettings();
}

// Gives null for an unknown id, including any control made with id 0, which is never put in the
// map.
HWND TfrmPrint::Control(int id) const {
  auto found = controls_.find(id);
  return found == controls_.end() ? nullptr : found->second;
}

HWND TfrmPrint::Make(const char* className, const char* caption, DWORD style, int id, int tab,
                     DWORD exStyle) {
  // A tab of -1 places the control on the form itself rather than on a page.
  HWND parent = tab >= 0 ? pages_[static_cast<std::size_t>(tab)]->Handle() : Handle();
  HWND control = CreateControl({.className = className,
                                .exStyle = exStyle,
                                .style = WS_CHILD | WS_VISIBLE | style,
                                .caption = caption ? caption : "",
                                .parent = parent,
                                .id = id});
  SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), FALSE);
  // Every control is recorded in creation order, and Layout walks this list to place them.
  tabControls_.push_back({control, tab});
  if (id) controls_[id] = control;
  return control;
}

void TfrmPrint::CreateControls() {
  // Made first, so it is entry 0 of tabControls_, which Layout skips. The pages are made next,
  // before the first Make for a tab needs them.
  HWND tabs = Make(WC_TABCONTROLA, nullptr, WS_CLIPSIBLINGS | WS_TABSTOP, kTabsId, -1);
  for (auto& page : pages_) page = std::make_unique<TTabPage>(Handle());
  for (int i = 0; i < 3; ++i) {
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>(kTabs[i]);
    SendMessageA(tabs, TCM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
  }
  const DWORD group = BS_GROUPBOX;
  // " Layout "
  Make("BUTTON", " &Method ", group, 0, 0);
  HWND methods =
      Make("LISTBOX", nullptr,
           WS_TABSTOP | LBS_OWNERDRAWFIXED | LBS_MULTICOLUMN | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
           kMethodsId, 0, WS_EX_CLIENTEDGE);
  // Three empty items; DrawMethod draws each one from its index alone.
  for (int i = 0; i < 3; ++i) SendMessageA(methods, LB_ADDSTRING, 0, 0);
  Make("STATIC", nullptr, SS_LEFT, kDescriptionId, 0);
  Make("BUTTON", " &Range ", group, 0, 0);
  // WS_GROUP starts the radio group that All fonts joins; the WS_GROUP on Page Setup ends it.
  Make("BUTTON", "Selected fonts", WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, kSelectedFontsId, 0);
  Make("BUTTON", "All fonts", BS_AUTORADIOBUTTON, kAllFontsId, 0);
  Make("BUTTON", "Page &Setup", WS_TABSTOP | WS_GROUP, kPageSetupId, 0);
  Make("BUTTON", "Prin&ter Setup", WS_TABSTOP, kPrinterSetupId, 0);
  // " Name and Sample "
  Make("BUTTON", " When printing &Name of font, use ", group, 0, 1);
  // CBS_SORT orders the faces within the control, so NameFaces and SelectNameFace work in the
  // list's own order.
  Make("COMBOBOX", nullptr,
       WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | CBS_SORT,
       kNameFaceId, 1);
  Make("STATIC", "Si&ze:", SS_LEFT, 0, 1);
  // Made outside Make, so the two size boxes are appended to tabControls_ only after the page's
  // other controls.
  nameSize_.Create(pages_[1]->Handle(), kNameSizeId, {0, 0, 60, 200});
  Make("BUTTON", " When printing &Sample, use ", group, 0, 1);
  Make("EDIT", "Sampled Font", ES_READONLY | WS_BORDER, kSampleFieldId, 1);
  Make("STATIC", "Size:", SS_LEFT, 0, 1);
  sampleSize_.Create(pages_[1]->Handle(), kSampleSizeId, {0, 0, 60, 200});
  for (TComboBox* box : {&nameSize_, &sampleSize_}) {
    box->SetFont(font_.Get());
    // Three characters cover every listed size and typed sizes up to 999.
    box->SetMaxLength(3);
    tabControls_.push_back({box->Handle(), 1});
  }
  for (const char* size : kNameSizes) {
    nameSize_.AddItem(size);
    if (std::string(size) != "6") sampleSize_.AddItem(size);
  }
  // " Header and Footer "
  const char* bands[2][3] = {{" &Header ", "H&eader Font ", ""},
                             {" &Footer ", "F&ooter Font ", ""}};
  const int fieldIds[2] = {kHeaderFieldId, kFooterFieldId};
  const int fontIds[2] = {kHeaderFontId, kFooterFontId};
  const int menuIds[2] = {kHeaderMenuId, kFooterMenuId};
  // The three boxes of a band hold its left, centre and right parts.
  const DWORD alignments[3] = {ES_LEFT, ES_CENTER, ES_RIGHT};
  for (int band = 0; band < 2; ++band) {
    Make("BUTTON", bands[band][0], group, 0, 2);
    Make("EDIT", nullptr, ES_READONLY | ES_AUTOHSCROLL, fieldIds[band], 2, WS_EX_CLIENTEDGE);
    Make("BUTTON", bands[band][1], WS_TABSTOP, fontIds[band], 2);
    Make("BUTTON", "6", WS_TABSTOP, menuIds[band], 2);  // Marlett's down arrow
    for (int i = 0; i < 3; ++i) {
      HWND box = Make("EDIT", nullptr, WS_TABSTOP | ES_AUTOHSCROLL | alignments[i],
                      kFirstBoxId + band * 3 + i, 2, WS_EX_CLIENTEDGE);
      boxes_[static_cast<std::size_t>(band * 3 + i)] = box;
      // The form pointer goes in as reference data, so BoxProc can reach it.
      SetWindowSubclass(box, BoxProc, 0, reinterpret_cast<DWORD_PTR>(this));
    }
  }
  Make("BUTTON", " Field codes ", group, 0, 2);
  const int codeIds[3] = {kPageCodeId, kDateCodeId, kTimeCodeId};
  // Disabled until a header or footer box takes the focus (BoxFocus).
  for (int i = 0; i < 3; ++i) Make("BUTTON", kCodes[i], WS_DISABLED, codeIds[i], 2);
  // The button row.
  Make("BUTTON", "&Print", WS_TABSTOP, kPrintId, -1);
  Make("BUTTON", "Pre&view", WS_TABSTOP, kPreviewId, -1);
  Make("BUTTON", "&OK", WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK, -1);
  Make("BUTTON", "&Cancel", WS_TABSTOP, IDCANCEL, -1);
  // The pages are siblings made after the tab control; putting the tab control at the bottom keeps
  // them drawn above it.
  SetWindowPos(tabs, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void TfrmPrint::Layout() {
  auto s = [this](int length) { return ScaleTo(dpi_, length); };
  RECT client{};
  GetClientRect(Handle(), &client);
  HWND tabs = Control(kTabsId);
  // A row of 25-unit buttons 8 units above the client bottom.
  int buttonsTop = client.bottom - s(8 + 25);
  MoveWindow(tabs, s(8), s(8), client.right - s(16), buttonsTop - s(16), TRUE);
  RECT page{};
  GetClientRect(tabs, &page);
  // FALSE turns the tab control's client rectangle into its display area below the tabs.
  TabCtrl_AdjustRect(tabs, FALSE, &page);
  for (auto& tabPage : pages_)
    MoveWindow(tabPage->Handle(), s(8) + page.left, s(8) + page.top, page.right - page.left,
               page.bottom - page.top, TRUE);
  // Controls are children of the pages, so they are placed in page coordinates.
  int ox = 0, oy = 0;
  int width = page.right - page.left;
  auto place = [&](HWND control, int x, int y, int w, int h) {
    MoveWindow(control, ox + s(x), oy + s(y), s(w), s(h), TRUE);
  };
  // Dividing by one scaled unit takes the page width back to 96-DPI units; 16 removes an 8-unit
  // margin on each side.
  int inner = width / ScaleTo(dpi_, 1) - 16;  // the groups' width at 96 DPI
  // Controls are found in creation order.
  std::size_t next = 1;
  // Each place call must take its control in the same order CreateControls made them.
  auto take = [&] { return tabControls_[next++].first; };
  // " Layout "
  place(take(), 8, 4, inner, 186);
  HWND methods = take();
  place(methods, 18, 24, 3 * kMethodColumn + 4, 116);
  // Columns 100 units wide show the three methods side by side in a list 3 × 100 + 4 wide.
  SendMessageA(methods, LB_SETCOLUMNWIDTH, s(kMethodColumn), 0);
  RECT listClient{};
  GetClientRect(methods, &listClient);
  // The item height becomes the list's full client height, so each column shows exactly one item.
  // The floor of 1 avoids a zero height.
  SendMessageA(methods, LB_SETITEMHEIGHT, 0, std::max<LONG>(1, listClient.bottom));
  place(take(), 18, 146, inner - 20, 36);
  place(take(), 8, 196, 160, 70);
  place(take(), 20, 216, 140, 20);
  place(take(), 20, 238, 140, 20);
  place(take(), 184, 204, 120, 25);
  place(take(), 184, 236, 120, 25);
  // " Name and Sample "
  place(take(), 8, 4, inner, 64);
  HWND face = take();
  place(face, 18, 28, 200, 240);
  // Index -1 sets the selection field's height, and 0 the fixed height of the list items.
  SendMessageA(face, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), s(18));
  SendMessageA(face, CB_SETITEMHEIGHT, 0, s(18));
  place(take(), 232, 32, 36, 16);
  place(nameSize_.Handle(), 270, 28, 52, 240);
  place(take(), 8, 78, inner, 64);
  place(take(), 18, 102, 200, 22);
  place(take(), 232, 106, 36, 16);
  place(sampleSize_.Handle(), 270, 102, 52, 240);
  next += 2;  // the size boxes, listed after the tab's other controls
  // " Header and Footer "
  for (int band = 0; band < 2; ++band) {
    // The header group starts at 4 and the footer group at 110.
    int top = 4 + band * 106;
    place(take(), 8, top, inner, 98);
    place(take(), 18, top + 20, 180, 24);
    place(take(), 204, top + 20, 90, 24);
    HWND menu = take();
    place(menu, 294, top + 20, 20, 24);
    SendMessageA(menu, WM_SETFONT, reinterpret_cast<WPARAM>(arrowFont_.Get()), FALSE);
    // The three boxes share the inner width less the 20-unit indent and two 4-unit gaps; an inner
    // width of 344 gives (344 - 28) / 3 = 105.
    int boxWidth = (inner - 20 - 8) / 3;
    for (int i = 0; i < 3; ++i) place(take(), 18 + i * (boxWidth + 4), top + 56, boxWidth, 26);
  }
  place(take(), 8, 216, inner, 54);
  int codeWidth = (inner - 20 - 8) / 3;
  for (int i = 0; i < 3; ++i) place(take(), 18 + i * (codeWidth + 4), 238, codeWidth, 24);
  // The button row, right-aligned.
  int x = client.right - s(8) - 4 * s(75) - 3 * s(6);
  for (int i = 0; i < 4; ++i) {
    MoveWindow(take(), x, buttonsTop, s(75), s(25), TRUE);
    x += s(75) + s(6);
  }
}

// Any index that matches no page, such as -1, hides every page.
void TfrmPrint::ShowTab(int tab) {
  for (std::size_t i = 0; i < pages_.size(); ++i)
    ShowWindow(pages_[i]->Handle(), static_cast<int>(i) == tab ? SW_SHOW : SW_HIDE);
}

void TfrmPrint::SelectTab(int tab) {
  // TCM_SETCURSEL sends no TCN_SELCHANGE, so the pages are switched here directly.
  SendMessageA(Control(kTabsId), TCM_SETCURSEL, tab, 0);
  ShowTab(tab);
}

int TfrmPrint::ActiveTab() const {
  return static_cast<int>(SendMessageA(Control(kTabsId), TCM_GETCURSEL, 0, 0));
}

void TfrmPrint::FillNameFaces() {
  std::set<std::string> faces;
  LOGFONTA all{};
  all.lfCharSet = DEFAULT_CHARSET;
  TWindowDC screen(nullptr);
  // Fonts come from the printer when there is one, otherwise from the screen.
  EnumFontFamiliesExA(printer_ ? printer_ : screen.Get(), &all, CollectFace,
                      reinterpret_cast<LPARAM>(&faces), 0);
  HWND list = Control(kNameFaceId);
  // Emptied first, because LoadSettings refills the list on every call.
  SendMessageA(list, CB_RESETCONTENT, 0, 0);
  for (const std::string& face : faces)
    SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(face.c_str()));
}

std::vector<std::string> TfrmPrint::NameFaces() const {
  HWND list = Control(kNameFaceId);
  std::vector<std::string> faces;
  int count = static_cast<int>(SendMessageA(list, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    // A text that would not fit the buffer is left empty, but still pushed, so indices keep
    // matching the list.
    char text[LF_FACESIZE + 1] = "";
    if (SendMessageA(list, CB_GETLBTEXTLEN, i, 0) < static_cast<LRESULT>(sizeof text))
      SendMessageA(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
    faces.push_back(text);
  }
  return faces;
}

void TfrmPrint::SelectNameFace(const std::string& face) {
  int index = ChosenNameFace(NameFaces(), face);
  // The index is in the list's sorted order, the same order NameFaces reads.
  SendMessageA(Control(kNameFaceId), CB_SETCURSEL, index, 0);
}

void TfrmPrint::SetMethod(int method) {
  SendMessageA(Control(kMethodsId), LB_SETCURSEL, method, 0);
  // LB_SETCURSEL sends no LBN_SELCHANGE, so the description is refreshed here.
  RefreshDescription();
}

void TfrmPrint::SetAllFonts(bool all) {
  // Both buttons are set explicitly, since BM_SETCHECK on one does not clear the other.
  SendMessageA(Control(kAllFontsId), BM_SETCHECK, all ? BST_CHECKED : BST_UNCHECKED, 0);
  SendMessageA(Control(kSelectedFontsId), BM_SETCHECK, all ? BST_UNCHECKED : BST_CHECKED, 0);
}

// Everything is re-read from stored_, so each call also throws away any edits not saved.
void TfrmPrint::LoadSettings() {
  TPrintSettings settings = ReadPrintSettings(stored_);
  // Filled before SelectNameFace looks up the stored face.
  FillNameFaces();
  for (HWND box : boxes_) SetWindowTextA(box, "");
  SetMethod(settings.printMethod);
  SetAllFonts(settings.allFonts);
  SelectNameFace(settings.fontName);
  nameSize_.SetText(settings.fontNameSize);
  sampleSize_.SetText(settings.fontSampleSize);
  headerFont_ = settings.headerFont;
  footerFont_ = settings.footerFont;
  const std::string* texts[6] = {&settings.headerLeft,   &settings.headerCenter,
                                 &settings.headerRight,  &settings.footerLeft,
                                 &settings.footerCenter, &settings.footerRight};
  // boxes_ runs header left, centre, right, then footer left, centre, right, matching texts. Only
  // a first line goes in, since the boxes are single-line.
  for (std::size_t i = 0; i < boxes_.size(); ++i)
    SetWindowTextA(boxes_[i], FirstLine(*texts[i]).c_str());
  // Kept so ControlSettings can write this position back while the window is hidden.
  left_ = settings.left;
  top_ = settings.top;
  RefreshBands();
  // false takes the whole style from the setting, not just the face.
  SetBoxFonts(true, false);
  SetBoxFonts(false, false);
  SelectTab(0);
}

TPrintSettings TfrmPrint::ControlSettings() const {
  TPrintSettings settings;
  // With no selection this is LB_ERR (-1), and it is stored as it is.
  settings.printMethod = static_cast<int>(SendMessageA(Control(kMethodsId), LB_GETCURSEL, 0, 0));
  settings.allFonts = SendMessageA(Control(kAllFontsId), BM_GETCHECK, 0, 0) == BST_CHECKED;
  HWND face = Control(kNameFaceId);
  int chosen = static_cast<int>(SendMessageA(face, CB_GETCURSEL, 0, 0));
  std::vector<std::string> faces = NameFaces();
  // No selection, or an index past the read faces, stores an empty name.
  settings.fontName = chosen >= 0 && chosen < static_cast<int>(faces.size())
                          ? faces[static_cast<std::size_t>(chosen)]
                          : "";
  // The combo boxes' Text is not const, hence the casts.
  settings.fontNameSize = const_cast<TfrmPrint*>(this)->nameSize_.Text();
  settings.fontSampleSize = const_cast<TfrmPrint*>(this)->sampleSize_.Text();
  settings.headerFont = headerFont_;
  settings.footerFont = footerFont_;
  std::string* texts[6] = {&settings.headerLeft, &settings.headerCenter, &settings.headerRight,
                           &settings.footerLeft, &settings.footerCenter, &settings.footerRight};
  for (std::size_t i = 0; i < boxes_.size(); ++i) *texts[i] = WindowText(boxes_[i]);
  RECT window{};
  GetWindowRect(Handle(), &window);
  // While hidden, the position loaded from the settings is written back instead of the window
  // rectangle.
  settings.left = IsWindowVisible(Handle()) ? window.left : left_;
  settings.top = IsWindowVisible(Handle()) ? window.top : top_;
  return settings;
}

// stored_ refers to the caller's values, so this writes through to them.
void TfrmPrint::SaveSettings() { stored_ = WritePrintSettings(ControlSettings()); }

void TfrmPrint::ShowSettings() {
  LoadSettings();
  Show(SW_SHOW);
  SetForegroundWindow(Handle());
}

void TfrmPrint::OkClick() {
  SaveSettings();
  // CancelClick hides the form and reloads, which now reads the values just saved.
  CancelClick();
}

void TfrmPrint::CancelClick() {
  Show(SW_HIDE);
  LoadSettings();  // unsaved changes go
}

void TfrmPrint::PrintClick() {
  // OnPrint runs before OkClick saves the controls and hides the form.
  if (OnPrint) OnPrint();
  OkClick();
}

void TfrmPrint::PreviewClick() {
  if (OnPreview) OnPreview();
}

void TfrmPrint::RefreshDescription() {
  int method = static_cast<int>(SendMessageA(Control(kMethodsId), LB_GETCURSEL, 0, 0));
  std::string text;
  // Any other index, such as -1 for no selection, clears the description.
  if (method >= 0 && method < 3)
    text = std::string(kDescriptions[method][0]) + "\n" + kDescriptions[method][1];
  SetWindowTextA(Control(kDescriptionId), text.c_str());
}

void TfrmPrint::RefreshBands() {
  // Each call makes new 8-point fonts from the band settings for the two read-only fields.
  int height = FontHeightForPoints(8, dpi_);
  LOGFONTA header = LogFontOf(headerFont_, height);
  LOGFONTA footer = LogFontOf(footerFont_, height);
  headerShown_.Reset(CreateFontIndirectA(&header));
  footerShown_.Reset(CreateFontIndirectA(&footer));
  SetWindowTextA(Control(kHeaderFieldId), FontDisplayText(headerFont_).c_str());
  SetWindowTextA(Control(kFooterFieldId), FontDisplayText(footerFont_).c_str());
  SendMessageA(Control(kHeaderFieldId), WM_SETFONT, reinterpret_cast<WPARAM>(headerShown_.Get()),
               TRUE);
  SendMessageA(Control(kFooterFieldId), WM_SETFONT, reinterpret_cast<WPARAM>(footerShown_.Get()),
               TRUE);
}

void TfrmPrint::FontMenuItem(bool header, int item) {
  TFontSetting& font = header ? headerFont_ : footerFont_;
  // Items 0 to 3 set only the face. Item 4 copies the other band's whole setting, colour included.
  // Item 5 opens the font dialog. Any other item does nothing.
  bool faceOnly = item >= 0 && item < 4;
  if (faceOnly) {
    font.face = kMenuFaces[item];
  } else if (item == 4) {
    font = header ? footerFont_ : headerFont_;
  } else if (item == 5) {
    // The dialog works on a copy, so a cancelled dialog leaves the band unchanged.
    TFontSetting chosen = font;
    if (!ChooseFontDialog || !ChooseFontDialog(chosen)) return;
    font = chosen;
  } else {
    return;
  }
  RefreshBands();
  // The boxes take the face, and the style too unless only the face was chosen.
  SetBoxFonts(header, faceOnly);
}

void TfrmPrint::SetBoxFonts(bool header, bool faceOnly) {
  const TFontSetting& font = header ? headerFont_ : footerFont_;
  TFontHandle& boxesFont = header ? headerBoxes_ : footerBoxes_;
  LOGFONTA wanted = LogFontOf(font, FontHeightForPoints(8, dpi_));
  // For a face-only change, the boxes' current font, with its height and style, is kept, and only
  // the face name is swapped. Without a current font, the whole setting is used.
  if (faceOnly && boxesFont) {
    GetObjectA(boxesFont.Get(), sizeof wanted, &wanted);
    lstrcpynA(wanted.lfFaceName, font.face.c_str(), LF_FACESIZE);
  }
  TFontHandle made(CreateFontIndirectA(&wanted));
  for (int i = 0; i < 3; ++i)
    SendMessageA(boxes_[static_cast<std::size_t>((header ? 0 : 3) + i)], WM_SETFONT,
                 reinterpret_cast<WPARAM>(made.Get()), TRUE);
  boxesFont = std::move(made);  // the old font is out of the boxes before it goes
}

void TfrmPrint::ChooseBandFont(bool header) {
  // Set so item 4's menu text refers to the other band, then goes straight to the font dialog.
  menuUsed_ = header ? 1 : 2;
  FontMenuItem(header, 5);
}

std::string TfrmPrint::FontMenuText(int item) const {
  if (item >= 0 && item < 4) return kMenuFaceItems[item];
  if (item == 5) return "Other...";
  // menuUsed_ 1 is the header menu, whose item 4 copies the footer.
  if (menuUsed_ == 1) return "Same as &Footer Font";
  if (menuUsed_ == 2) return "Same as &Header Font";
  return "Same As Header/Footer";
}

void TfrmPrint::OpenFontMenu(bool header) {
  // Must be set before the item texts are built below.
  menuUsed_ = header ? 1 : 2;
  TMenuHandle menu(CreatePopupMenu());
  for (int item = 0; item < 6; ++item) {
    if (item == 4) AppendMenuA(menu.Get(), MF_SEPARATOR, 0, nullptr);
    // Command ids are item + 1, because TrackPopupMenu with TPM_RETURNCMD returns 0 when nothing
    // is chosen. A separator goes before item 4.
    AppendMenuA(menu.Get(), MF_STRING, static_cast<UINT_PTR>(item + 1), FontMenuText(item).c_str());
  }
  // Command 6, the Other... item, is shown as the default.
  SetMenuDefaultItem(menu.Get(), 6, FALSE);
  RECT button{};
  GetWindowRect(Control(header ? kHeaderMenuId : kFooterMenuId), &button);
  // The menu's right edge lines up with the arrow button's right edge, just below it.
  int chosen = static_cast<int>(TrackPopupMenu(menu.Get(), TPM_RETURNCMD | TPM_RIGHTALIGN,
                                               button.right, button.bottom, 0, Handle(), nullptr));
  if (chosen > 0) FontMenuItem(header, chosen - 1);
}

void TfrmPrint::InsertCode(const std::string& code) {
  HWND box = lastBox_;
  // lastBox_ is null unless a box had the focus or a code button was reached from one.
  if (!box) return;
  DWORD start = 0, end = 0;
  SendMessageA(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  // The code goes in at the selection's start; InsertFieldCode gives the new text and the caret
  // position.
  TInsertedCode inserted = InsertFieldCode(WindowText(box), start, code);
  SetWindowTextA(box, inserted.text.c_str());
  // Focus returns to the box, and BoxFocus then enables the code buttons again.
  SetFocus(box);
  SendMessageA(box, EM_SETSEL, inserted.caret, inserted.caret);
}

void TfrmPrint::BoxFocus(HWND box, bool entering) {
  HWND focus = GetFocus();
  // During EN_KILLFOCUS, GetFocus names the window taking the focus. A click on a code button
  // keeps the buttons enabled and the box remembered, so InsertCode can use it.
  bool toCode = focus == Control(kPageCodeId) || focus == Control(kDateCodeId) ||
                focus == Control(kTimeCodeId);
  if (entering) lastBox_ = box;
  bool enabled = entering || toCode;
  if (!enabled) lastBox_ = nullptr;
  for (int id : {kPageCodeId, kDateCodeId, kTimeCodeId}) EnableWindow(Control(id), enabled);
}

LRESULT CALLBACK TfrmPrint::BoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                    DWORD_PTR self) {
  auto* form = reinterpret_cast<TfrmPrint*>(self);
  if (message == WM_CHAR) {
    switch (wParam) {
      // Ctrl+D, Ctrl+P and Ctrl+T arrive as character codes 4, 16 and 20. lastBox_ is set because
      // InsertCode reads it.
      case 'D' - '@':
        form->lastBox_ = box;
        form->InsertCode("[Date Printed]");
        return 0;
      case 'P' - '@':
        form->lastBox_ = box;
        form->InsertCode("[Page #]");
        return 0;
      case 'T' - '@':
        form->lastBox_ = box;
        form->InsertCode("[Time Printed]");
        return 0;
      case '\r': {
        auto at = std::find(form->boxes_.begin(), form->boxes_.end(), box);
        // Enter moves to the next box, wrapping from the footer's right box (index 5) to the
        // header's left one (0). Returning 0 swallows the character.
        std::size_t next = (static_cast<std::size_t>(at - form->boxes_.begin()) + 1) % 6;
        SetFocus(form->boxes_[next]);
        return 0;
      }
    }
  }
  if (message == WM_GETDLGCODE)
    return DLGC_WANTALLKEYS | DefSubclassProc(box, message, wParam, lParam);
  // The subclass is removed as the box goes, and the message still reaches the default procedure.
  if (message == WM_NCDESTROY) RemoveWindowSubclass(box, BoxProc, 0);
  return DefSubclassProc(box, message, wParam, lParam);
}

void TfrmPrint::DrawMethod(const DRAWITEMSTRUCT& item) {
  // An itemID of -1 is drawn for an empty list; there is nothing to draw.
  if (item.itemID == static_cast<UINT>(-1)) return;
  HDC dc = item.hDC;
  bool selected = (item.itemState & ODS_SELECTED) != 0;
  FillRect(dc, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  auto s = [this](int length) { return ScaleTo(dpi_, length); };
  int width = s(kPictureWidth), height = s(kPictureHeight);
  // The picture is centred in the item; an item from 0 to 100 and a width of 68 gives left = 16.
  int left = (item.rcItem.left + item.rcItem.right - width) / 2;
  int top = (item.rcItem.top + item.rcItem.bottom - height) / 2;
  // A page with its text area: the method's layout drawn in bars and boxes.
  RECT page{left, top, left + width, top + height};
  FillRect(dc, &page, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  FrameRect(dc, &page, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
  HBRUSH ink = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  HBRUSH light = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
  auto bar = [&](int x, int y, int w, int h, HBRUSH brush) {
    RECT r{left + s(x), top + s(y), left + s(x + w), top + s(y + h)};
    FillRect(dc, &r, brush);
  };
  bar(8, 5, 20, 2, light);  // the header
  bar(44, 5, 16, 2, light);
  switch (item.itemID) {
    case 0:
      for (int row = 0; row < 8; ++row) {
        bar(8, 13 + row * 9, 22, 1, light);
        // Line widths of 44 + (row × 7) % 9 give ragged ends: 44, 51, 49, 47, …
        bar(8, 15 + row * 9, 44 + (row * 7) % 9, 4, ink);
      }
      break;
    case 1:
      for (int block = 0; block < 3; ++block) {
        int y = 13 + block * 25;
        bar(8, y, 22, 1, light);
        // Each sample block has three lines shrinking by 6: 50, 44 and 38.
        for (int line = 0; line < 3; ++line) bar(8, y + 3 + line * 6, 50 - line * 6, 4, ink);
      }
      break;
    default:
      // Any other method draws a title bar over a 9 × 6 grid of 7 × 6 cells on a pitch of 9 × 8.
      bar(22, 11, 24, 3, ink);
      for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 6; ++column) {
          RECT cell{left + s(7 + column * 9), top + s(19 + row * 8), left + s(14 + column * 9),
                    top + s(25 + row * 8)};
          FrameRect(dc, &cell, ink);
        }
      break;
  }
  bar(44, 90, 16, 2, light);  // the footer
  // The focus rectangle is drawn last, over the whole item.
  if (item.itemState & ODS_FOCUS) DrawFocusRect(dc, &item.rcItem);
}

void TfrmPrint::DrawNameFace(const DRAWITEMSTRUCT& item) {
  HDC dc = item.hDC;
  bool selected = (item.itemState & ODS_SELECTED) != 0;
  // The background is filled before the -1 check, so an empty selection field is still cleared.
  FillRect(dc, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  if (item.itemID == static_cast<UINT>(-1)) return;
  char face[LF_FACESIZE + 1] = "";
  if (SendMessageA(item.hwndItem, CB_GETLBTEXTLEN, item.itemID, 0) <
      static_cast<LRESULT>(sizeof face))
    SendMessageA(item.hwndItem, CB_GETLBTEXT, item.itemID, reinterpret_cast<LPARAM>(face));
  LOGFONTA description{};
  description.lfHeight = -ScaleTo(dpi_, 14);
  description.lfCharSet = DEFAULT_CHARSET;
  lstrcpynA(description.lfFaceName, face, LF_FACESIZE);
  // Each face is drawn in its own face at 14 scaled pixels. selectedFont is declared after font,
  // so it is destroyed before it.
  TFontHandle font(CreateFontIndirectA(&description));
  TSelectedObject selectedFont(dc, font.Get());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  TextOutA(dc, item.rcItem.left + ScaleTo(dpi_, 4), item.rcItem.top + ScaleTo(dpi_, 1), face,
           lstrlenA(face));
}

LRESULT TfrmPrint::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      // Tab clicks by the user arrive here; SelectTab covers changes made in code.
      if (header->idFrom == kTabsId && header->code == TCN_SELCHANGE) ShowTab(ActiveTab());
      break;
    }
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item.CtlID == kMethodsId) DrawMethod(item);
      if (item.CtlID == kNameFaceId) DrawNameFace(item);
      // TRUE is returned for every owner-drawn item.
      return TRUE;
    }
    case WM_MEASUREITEM: {
      auto& item = *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      // These are the starting heights; Layout later sets the method list's item height to its
      // full client height.
      item.itemHeight = static_cast<UINT>(ScaleTo(dpi_, item.CtlID == kMethodsId ? 112 : 18));
      return TRUE;
    }
    case WM_CTLCOLORSTATIC: {
      HWND control = reinterpret_cast<HWND>(lParam);
      bool header = control == Control(kHeaderFieldId);
      // The read-only header and footer fields send this message. Their text takes the band's
      // colour, black if the colour does not convert, on the window background, with the system
      // brush that must not be deleted.
      if (header || control == Control(kFooterFieldId)) {
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, ColorOfSetting((header ? headerFont_ : footerFont_).color).value_or(0));
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
      }
      break;
    }
    case WM_COMMAND: {
      // Controls that handle their own notifications, such as the size combo boxes, get the first
      // chance at them.
      if (TNotifiedControl* control = NotifiedControlOf(reinterpret_cast<HWND>(lParam)))
        if (control->Notified(HIWORD(wParam))) return 0;
      int id = LOWORD(wParam);
      WORD code = HIWORD(wParam);
      // The six header and footer boxes, by their id range.
      if (id >= kFirstBoxId && id < kFirstBoxId + 6) {
        if (code == EN_SETFOCUS) BoxFocus(reinterpret_cast<HWND>(lParam), true);
        if (code == EN_KILLFOCUS) BoxFocus(reinterpret_cast<HWND>(lParam), false);
        return 0;
      }
      switch (id) {
        case kMethodsId:
          if (code == LBN_SELCHANGE) RefreshDescription();
          return 0;
        case kPageSetupId:
          if (OnPageSetup) OnPageSetup();
          return 0;
        case kPrinterSetupId:
          if (OnPrinterSetup) OnPrinterSetup();
          return 0;
        case kHeaderFontId:
        case kFooterFontId:
          ChooseBandFont(id == kHeaderFontId);
          return 0;
        case kHeaderMenuId:
        case kFooterMenuId:
          OpenFontMenu(id == kHeaderMenuId);
          return 0;
        case kPageCodeId:
          InsertCode(kCodes[0]);
          return 0;
        case kDateCodeId:
          InsertCode(kCodes[1]);
          return 0;
        case kTimeCodeId:
          InsertCode(kCodes[2]);
          return 0;
        case kPrintId:
          PrintClick();
          return 0;
        case kPreviewId:
          PreviewClick();
          return 0;
        case IDOK:
          OkClick();
          return 0;
        case IDCANCEL:
          CancelClick();
          return 0;
      }
      break;
    }
    case WM_HELP:
      // F1 in any of its controls, or the caption's help button and a click.
      if (OnHelp) OnHelp(HIDD_PRINT_SETTINGS);
      return TRUE;
    // Closing acts as Cancel: the form is hidden, not destroyed, and unsaved edits are dropped.
    case WM_CLOSE:
      CancelClick();
      return 0;
  }
  // All other messages go to the base window's handling.
  return TWindow::HandleMessage(message, wParam, lParam);
}
