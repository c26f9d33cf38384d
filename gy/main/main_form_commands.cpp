// TMainForm: the command table, enabling and checking commands, pop-up menus and hints.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <fstream>

#include "forms/hint.h"
#include "main/help_map.h"
#include "main/main_form.h"

using namespace gy::forms;

namespace {

// The About box's dialog procedure: returning TRUE on WM_INITDIALOG lets the system give the
// default control the focus. OK and Cancel (Esc or the close box) both end the dialog, and FALSE
// leaves every other message to the default handling.
INT_PTR CALLBACK AboutProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) return TRUE;
  if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    EndDialog(dialog, 0);
    return TRUE;
  }
  return FALSE;
}

}  // namespace

// A command never passed to SetCommandEnabled counts as wanted, so wanted_ holds entries only for
// commands that have been switched; IDM_UNSELECT, for one, stays wanted until PrepareComparePopup
// first finds nothing selected in the compare list.
bool TMainForm::CommandWanted(int command) const {
  auto found = wanted_.find(command);
  return found == wanted_.end() || found->second;
}

// The wish is recorded first, so Command's check agrees with what is shown. Then the item is
// greyed in each listed menu that carries it (the favourites pop-up is not among them) and on both
// toolbars.
void TMainForm::SetCommandEnabled(int command, bool enabled) {
  wanted_[command] = enabled;
  for (HMENU menu :
       {MainMenu(), FontListPopup(), ViewTypesPopup(), DockPopup(), TextPopup(), ComparePopup()})
    if (HasItem(menu, command)) EnableItem(menu, command, enabled);
  operationToolbar_.SetEnabled(command, enabled);
  textToolbar_.SetEnabled(command, enabled);
}

// The main menu is always ticked; the dock pop-up only when it has the item. Both toolbars follow,
// so a toggle button's pressed state matches the menu tick that the toggles read back.
void TMainForm::SetCommandChecked(int command, bool checked) {
  CheckItem(MainMenu(), command, checked);
  if (HasItem(DockPopup(), command)) CheckItem(DockPopup(), command, checked);
  operationToolbar_.SetChecked(command, checked);
  textToolbar_.SetChecked(command, checked);
}

// Menus, buttons, shortcuts and the compare list's double-click all come through here, so a
// disabled command arriving by any route does nothing.
void TMainForm::Command(int command) {
  if (!CommandEnabled(command)) return;
  switch (command) {
    case IDM_EXIT:
      Close();
      break;
    case IDM_PAGE_SETUP:
      PageSetup();
      break;
    case IDM_PRINTER_SETUP:
      PrinterSetup();
      break;
    case IDM_ANSI_TABLE:
      ToggleAnsiTable();
      break;
    case IDM_FONT_PROPERTIES:
      ShowFontProperties();
      break;
    case IDM_PRINT_SETTINGS:
      FilePrint();
      break;
    case IDM_PRINT_PREVIEW:
      ShowPrintPreview();
      break;
    case IDM_PRINT_NOW:
      DoQuickPrint();
      break;
    case IDM_CUT:
      editArea_.Cut();
      break;
    case IDM_COPY:
      editArea_.Copy();
      break;
    case IDM_PASTE:
      editArea_.Paste();
      break;
    case IDM_SELECT_ALL:
      SelectAll();
      break;
    case IDM_INVERT_SELECTION:
      InvertSelection();
      break;
    case IDM_UNSELECT:
      UnselectCompareItems();
      break;
    case IDM_VIEW_SCREEN:
      SetScreenViewType();
      break;
    case IDM_VIEW_PRINTER:
      SetPrinterViewType();
      break;
    case IDM_VIEW_FOLDER:
      SetFolderViewType();
      break;
    case IDM_VIEW_INSTALLED:
      SetInstalledViewType();
      break;
    case IDM_VIEW_TYPES:
      // The button part reloads the current view type.
      Command(IDM_VIEW_SCREEN + static_cast<int>(viewType_));
      break;
    case IDM_MODE_EDIT:
      ViewEditMode();
      break;
    case IDM_MODE_COMPARE:
      ViewCompareMode();
      break;
    case IDM_OPERATION_TOOLBAR:
    case IDM_TEXT_TOOLBAR:
      ToggleToolbar(command);
      break;
    case IDM_FONT_LIST:
      ToggleFontList();
      break;
    case IDM_STATUS_BAR:
      ToggleStatusBar();
      break;
    case IDM_REFRESH:
      Refresh();
      break;
    case IDM_CONFIRM_DELETE:
    case IDM_COPY_TO_FONTS_FOLDER:
      // For these two options the main menu's tick is their only state here, so flipping it is the
      // whole command.
      CheckItem(MainMenu(), command, !ItemChecked(MainMenu(), command));
      break;
    case IDM_OPEN_FONTS_FOLDER:
      ShellExecuteA(Handle(), "open", fontsFolder_.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
      break;
    case IDM_HELP_CONTENTS:
      OpenHelp("index.html");
      break;
    case IDM_HELP_ON_HELP:
      OpenHelp("using_help.html");
      break;
    case IDM_ABOUT:
      DialogBoxParamA(ModuleInstance(), MAKEINTRESOURCEA(IDD_ABOUT), Handle(), AboutProc, 0);
      break;
    case IDM_ADD_FAVOURITE:
      AddFolderToFavourites();
      break;
    case IDM_ORGANIZE_FAVOURITES:
      OrganizeFavourites();
      break;
    case IDM_INSTALL:
      popFontsInstallClick();
      break;
    case IDM_BOLD:
    case IDM_ITALIC:
    case IDM_UNDERLINE:
      ToggleStyle(command);
      break;
    case IDM_FOREGROUND_COLOR:
      ChooseColor(true);
      break;
    case IDM_BACKGROUND_COLOR:
      ChooseColor(false);
      break;
    case IDM_WORD_WRAP:
      // The current wrap state is read from the menu tick, so SetWordWrap has to keep that tick in
      // step.
      SetWordWrap(!ItemChecked(MainMenu(), IDM_WORD_WRAP));
      break;
    case IDM_CLEAR_ALL:
      editArea_.SetText("");
      break;
    case IDM_DEFAULT_TEXT:
      FillDefaultText();
      break;
    case IDM_STANDARD_TEXT:
      // The setting is put back to ".Default" before filling, so FillDefaultText works from that
      // value rather than from an imported file.
      settings_.DefaultText = ".Default";
      FillDefaultText();
      break;
    case IDM_ANSI_CHARACTERS:
      AnsiCharacters();
      break;
    case IDM_IMPORT_TEXT:
      ImportText();
      break;
    case IDM_EXPORT_BITMAP:
      ExportSampleAsBitmap();
      break;
    case IDM_WINDOWS_SAMPLE:
      WindowsSample();
      break;
    case IDM_CHARACTER_MAP:
      CharacterMap();
      break;
    case IDM_DELETE:
      DeleteFonts();
      break;
    default:
      // Favourite folders use a range of ids whose offset is the folder's index:
      // IDM_FAVOURITE_FIRST + 2 opens the third folder.
      if (command >= IDM_FAVOURITE_FIRST && command <= IDM_FAVOURITE_LAST)
        FavouriteFolderClicked(command - IDM_FAVOURITE_FIRST);
      break;
  }
}

void TMainForm::OnControlCommand(int id, int code) {
  if (id == IDC_EDIT_AREA && code == EN_CHANGE) EditTextChanged();
  // The double-click goes through Command, so it does nothing while Font Properties is disabled.
  if (id == IDC_COMPARE_LIST && code == LBN_DBLCLK) Command(IDM_FONT_PROPERTIES);
  if (id == IDC_COMPARE_LIST && code == LBN_SELCHANGE) MainFontChanged();
}

// What gets selected depends on the focus. With the font list focused, every font is selected.
// Otherwise the edit area's text is selected when the area is visible, and with neither, nothing
// happens.
void TMainForm::SelectAll() {
  if (GetFocus() == fonts_.View().Handle()) {
    // Updates are batched in both lists, because the compare list follows the font list's
    // selection and would otherwise be redrawn once per font. The Begin calls are undone in
    // reverse order.
    fonts_.View().BeginUpdate();
    compareList_.BeginUpdate();
    fonts_.View().SelectAll(true);
    compareList_.EndUpdate();
    fonts_.View().EndUpdate();
  } else if (IsWindowVisible(editArea_.Handle())) {
    editArea_.SelectAll();
  }
}

void TMainForm::InvertSelection() {
  fonts_.View().BeginUpdate();
  fonts_.View().InvertSelection();
  fonts_.View().EndUpdate();
}

// Each compare item stores its font-list index as its object, so deselecting the font unselects
// the item. The walk runs from the last index back so that, if a deselection removes a compare
// item, the lower indices still to be read stay valid.
void TMainForm::UnselectCompareItems() {
  std::vector<int> selected = compareList_.SelectedIndices();
  for (auto item = selected.rbegin(); item != selected.rend(); ++item)
    fonts_.View().SetSelected(static_cast<int>(compareList_.Object(*item)), false);
}

void TMainForm::Refresh() {
  // The window, its frame and all its children are repainted at once rather than when next idle.
  RedrawWindow(Handle(), nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
  // The compare list is rebuilt only in compare mode with at least one font selected.
  if (fonts_.View().SelectedCount() > 0 && compareMode_) SyncCompareList();
}

void TMainForm::ToggleFontList() {
  // Each toggle reads the current state from the main menu's tick, sets every tick and button
  // through SetCommandChecked, then calls Layout to share out the space that was freed or taken.
  fontListVisible_ = !ItemChecked(MainMenu(), IDM_FONT_LIST);
  SetCommandChecked(IDM_FONT_LIST, fontListVisible_);
  ShowWindow(fonts_.View().Handle(), fontListVisible_ ? SW_SHOW : SW_HIDE);
  splitter_.Show(fontListVisible_ ? SW_SHOW : SW_HIDE);
  Layout();
}

void TMainForm::ToggleStatusBar() {
  bool visible = !ItemChecked(MainMenu(), IDM_STATUS_BAR);
  SetCommandChecked(IDM_STATUS_BAR, visible);
  statusBar_.SetVisible(visible);
  Layout();
}

void TMainForm::ToggleToolbar(int command) {
  bool visible = !ItemChecked(MainMenu(), command);
  SetCommandChecked(command, visible);
  (command == IDM_OPERATION_TOOLBAR ? operationHolder_ : textHolder_).SetVisible(visible);
  Layout();
}

void TMainForm::PrepareFontListPopup() {
  // The captions turn plural at two or more selected fonts; one selected font keeps the singular.
  bool several = fonts_.View().SelectedCount() >= 2;
  SetItemCaption(FontListPopup(), IDM_INSTALL, several ? "I&nstall Fonts" : "I&nstall Font");
  SetItemCaption(FontListPopup(), IDM_DELETE, several ? "&Delete Fonts" : "&Delete Font");
  // Moving the focus to the font list matters because SelectAll chooses its target by the focus.
  SetFocus(fonts_.View().Handle());
}

void TMainForm::PrepareComparePopup() {
  // Going through SetCommandEnabled means Command also refuses Unselect while nothing in the
  // compare list is selected.
  SetCommandEnabled(IDM_UNSELECT, compareList_.SelectedCount() > 0);
}

void TMainForm::TrackPopup(const TPopupMenu& popup, TMenuKind kind, POINT screen) {
  // While the pop-up is tracked, activeMenu_ tells OnMenuSelect whose hints to show. It returns to
  // Main once Track returns.
  activeMenu_ = kind;
  popup.Track(Handle(), screen);
  activeMenu_ = TMenuKind::Main;
}

void TMainForm::OnContextMenu(HWND control, POINT screen) {
  if (screen.x == -1 && screen.y == -1) {  // from the keyboard: at the control's corner
    RECT rect{};
    GetWindowRect(control, &rect);
    // The menu opens 8 design pixels inside the control's top-left corner, scaled for the window's
    // DPI.
    screen = {rect.left + Scaled(8), rect.top + Scaled(8)};
  }
  if (control == fonts_.View().Handle()) {
    PrepareFontListPopup();
    TrackPopup(fontListPopup_, TMenuKind::FontListPopup, screen);
  } else if (control == compareList_.Handle()) {
    PrepareComparePopup();
    TrackPopup(comparePopup_, TMenuKind::ComparePopup, screen);
  } else if (control == topDock_.Handle() || control == leftDock_.Handle() ||
             control == operationToolbar_.Handle() || control == textToolbar_.Handle() ||
             control == operationHolder_.Handle() || control == textHolder_.Handle()) {
    TrackPopup(dockPopup_, TMenuKind::DockPopup, screen);
  }
}

void TMainForm::ShowHelpContext(int context) {
  // The map lies with the pages beside the program, as the help viewer finds them.
  std::string folder = helpFile_.substr(0, helpFile_.find_last_of("\\/") + 1);
  std::ifstream project(folder + "help\\gy\\gy.hhp");
  OpenHelp(THelpMap::Read(project).PageFor(static_cast<std::uint32_t>(context)));
}

void TMainForm::OnMenuSelect(int command, UINT flags, HMENU menu) {
  // WM_MENUSELECT sends flags 0xFFFF with no menu when the menu closes, so the hint is cleared.
  if (flags == 0xFFFF && menu == nullptr) {  // the menu closed
    ShowMyHint("");
    return;
  }
  int favourite = command - IDM_FAVOURITE_FIRST;
  // Ids below the range give a negative index, and ids past the listed folders fail the size
  // check; both fall through to the menu's own hints.
  if (!(flags & MF_POPUP) && favourite >= 0 && favourite < static_cast<int>(favourites_.size())) {
    ShowMyHint(FavouriteFolderHint(favourites_[static_cast<size_t>(favourite)]));
    return;
  }
  // For a submenu entry the system passes a position instead of a command id, so it gets no hint.
  ShowMyHint((flags & MF_POPUP) ? std::string() : MenuHint(activeMenu_, command));
}

void TMainForm::ShowMyHint(const std::string& hint) { statusBar_.SetText(0, hint); }

LRESULT TMainForm::OnNotify(const NMHDR& header) {
  if (header.hwndFrom == fonts_.View().Handle()) {
    if (header.code == LVN_ITEMCHANGED) {
      const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
      if (change.uChanged & LVIF_STATE)
        FontListChanged(change.iItem, ((change.uOldState ^ change.uNewState) & LVIS_SELECTED) != 0);
    } else if (header.code == NM_DBLCLK) {
      Command(IDM_FONT_PROPERTIES);
    }
    return 0;
  }
  switch (header.code) {
    case TTN_GETDISPINFOA: {
      auto& info = const_cast<NMTTDISPINFOA&>(reinterpret_cast<const NMTTDISPINFOA&>(header));
      // With TTF_IDISHWND, idFrom is a control's handle on the text toolbar; otherwise it is a
      // button's command id.
      std::string hint = (info.uFlags & TTF_IDISHWND)
                             ? textToolbar_.ControlHint(reinterpret_cast<HWND>(header.idFrom))
                             : ToolbarHint(static_cast<int>(header.idFrom));
      // tipText_ keeps the string alive after the return, because lpszText points into it.
      tipText_ = ShortHint(hint);
      info.lpszText = tipText_.data();
      return 0;
    }
    case TBN_HOTITEMCHANGE: {
      const auto& hot = reinterpret_cast<const NMTBHOTITEM&>(header);
      // When the pointer leaves the toolbar the hint is cleared; otherwise the long form of the
      // button's hint goes to the status bar.
      ShowMyHint((hot.dwFlags & HICF_LEAVING) ? std::string() : LongHint(ToolbarHint(hot.idNew)));
      return 0;
    }
    case TBN_DROPDOWN: {
      const auto& button = reinterpret_cast<const NMTOOLBARA&>(header);
      RECT rect{};
      SendMessageA(header.hwndFrom, TB_GETRECT, button.iItem, reinterpret_cast<LPARAM>(&rect));
      POINT corner{rect.left, rect.bottom};
      ClientToScreen(header.hwndFrom, &corner);
      // The menu drops from the button's bottom-left corner. The text samples menu opens only when
      // its command is enabled, because this path does not pass through Command.
      if (button.iItem == IDM_VIEW_TYPES)
        TrackPopup(viewTypesPopup_, TMenuKind::ViewTypesPopup, corner);
      else if (button.iItem == IDM_TEXT_SAMPLES && CommandEnabled(IDM_TEXT_SAMPLES))
        TrackPopup(textPopup_, TMenuKind::TextPopup, corner);
      return TBDDRET_DEFAULT;
    }
    case RBN_HEIGHTCHANGE:
      // When the top dock's rows change height, everything below it has to move.
      Layout();
      return 0;
  }
  return 0;
}
