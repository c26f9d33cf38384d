// TMainForm: creation, settings, layout, drawing and message handling.
#include "main/main_form.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

#include "fontproc/win/font_enum.h"
#include "forms/hint.h"
#include "install/error_messenger.h"
#include "main/fonts_folder.h"
#include "main/help_viewer.h"
#include "main/sample_text.h"

using namespace gy::forms;

namespace {

constexpr char kMainClass[] = "TMainForm";
// Posted when the window first shows: floating toolbars come up above it once it is up.
constexpr UINT kRaiseFloatingToolbars = WM_APP + 10;
// The sizes offered in the size box; each has at most two characters, within the box's limit of
// three.
const std::vector<std::string> kSizes = {"8",  "9",  "10", "11", "12", "14", "16", "18",
                                         "20", "22", "24", "26", "28", "36", "48", "72"};

// The designed size of the window and the font list's width are lengths at 96 DPI. With
// nothing stored the window opens centred on two thirds of the main screen's work area, and
// never below its designed size (as far as the screen allows). Stored values replace these
// as they were stored, in pixels of the screen they were taken on.
TMainSettings DesignedSettingsAt(UINT dpi) {
  TMainSettings settings;
  // Each of the five lengths is scaled in place from 96 DPI to `dpi` before the work area is
  // considered.
  for (int* length :
       {&settings.Left, &settings.Top, &settings.Width, &settings.Height, &settings.FontListWidth})
    *length = ScaleTo(dpi, *length);
  RECT work{};
  // Without a work area, the scaled designed values stand as they are, including Left and Top.
  if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0)) return settings;
  const int workWidth = work.right - work.left, workHeight = work.bottom - work.top;
  // Example: with a 1920-pixel-wide work area and a scaled width of 900, max(1280, 900) = 1280,
  // then min(1920, 1280) = 1280. A designed width wider than the screen is capped at the work
  // area.
  settings.Width = std::min(workWidth, std::max(workWidth * 2 / 3, settings.Width));
  settings.Height = std::min(workHeight, std::max(workHeight * 2 / 3, settings.Height));
  // Centres the window in the work area: with work.left 0, width 1920 and Width 1280, Left = 0 +
  // 640 / 2 = 320.
  settings.Left = work.left + (workWidth - settings.Width) / 2;
  settings.Top = work.top + (workHeight - settings.Height) / 2;
  return settings;
}

bool IsStyleCommand(int command) {
  return command == IDM_BOLD || command == IDM_ITALIC || command == IDM_UNDERLINE;
}

std::string ProgramFolder() {
  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, sizeof path);
  std::string folder = path;
  // When the path has no backslash, find_last_of gives npos and the whole path is kept.
  return folder.substr(0, folder.find_last_of('\\'));
}

}  // namespace

// The order of steps matters. Settings are computed and read before the window is created at their
// position and size. Controls exist before ApplyDpi sizes them and before ApplySettings writes
// into them. created_ is set just before ApplySettings, so Layout, which returns early until then,
// never moves controls that do not exist yet.
TMainForm::TMainForm(TAsker& asker, TSettingsStore& store, const TfmSplash* splash)
    : asker_(asker), store_(store), splash_(splash) {
  INITCOMMONCONTROLSEX init{sizeof init, ICC_WIN95_CLASSES | ICC_COOL_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&init);
  // The window is not there yet: the designed sizes are for the screen's DPI.
  dpi_ = WindowDpi(nullptr);
  settings_ = DesignedSettingsAt(dpi_);
  store_.Read(settings_);

  RegisterClassOnce(kMainClass, 0, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1),
                    LoadIconA(ModuleInstance(), MAKEINTRESOURCEA(IDI_MAINICON)));
  HMENU menu = LoadMenuA(ModuleInstance(), MAKEINTRESOURCEA(IDR_MAIN_MENU));
  CreateHandle({.className = kMainClass,
                .style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                .caption = "Glyphary",
                .x = settings_.Left,
                .y = settings_.Top,
                .width = settings_.Width,
                .height = settings_.Height,
                .menu = menu});
  accelerators_ = LoadAcceleratorsA(ModuleInstance(), MAKEINTRESOURCEA(IDR_ACCELERATORS));

  ChooseFontFaces();
  helpFile_ = ProgramFolder() + "\\gy.hlp";
  // The lambda reads helpFile_ each time it is called, not once when it is made.
  OpenHelp = [this](const std::string& page) {
    gy::forms::OpenHelpPage(Handle(), helpFile_, page);
  };
  TSampleText designed = SampleTextOf(DefaultSampleText());
  sampleLine_ = designed.Line;
  sampleLines_ = designed.Lines;
  fontsFolder_ = ReadFontsFolder();

  CreateControls();
  CreatePrintWindows();
  CreateAnsiTable();
  // The DPI is read again from the created window, which can differ from the screen DPI used for
  // the designed settings.
  ApplyDpi(WindowDpi(Handle()));
  ConnectSampleControls();
  created_ = true;
  ApplySettings();
  FillDefaultText();
  Layout();

  // When ViewTypeToLoad yields nothing, no view type is set here. Any type other than Printer and
  // Installed selects the screen view.
  if (auto viewType = ViewTypeToLoad(settings_.ViewType)) {
    switch (*viewType) {
      case TViewType::Printer:
        SetPrinterViewType();
        break;
      case TViewType::Installed:
        SetInstalledViewType();
        break;
      default:
        SetScreenViewType();
        break;
    }
  }
}

TMainForm::~TMainForm() {
  // Destroyed here, while this object can still answer its window's last messages and before
  // the fonts, brushes and images its controls use go.
  DestroyHandle();
}

// The controls are made here; their fonts, images and sizes follow the DPI (ApplyDpi).
void TMainForm::CreateControls() {
  CreateToolbars();

  fonts_.View().Create(Handle(), IDC_FONT_LIST);
  fonts_.View().SetColumns({"Font Name"});

  splitter_.Create(Handle());
  splitter_.OnMoved = [this](int width) { SetFontListWidth(width); };

  editArea_.Create(Handle(), IDC_EDIT_AREA, settings_.WordWrap);
  compareList_.Create(Handle(), IDC_COMPARE_LIST);

  CreateFolderArea();

  statusBar_.Create(Handle(), IDC_STATUS_BAR);
  // Five panels, all starting at zero width. Panel 1 centres its text, and panels 2 and 3 are
  // drawn by DrawStatusPanel through WM_DRAWITEM.
  statusBar_.SetPanelWidths({0, 0, 0, 0, 0});
  statusBar_.SetCentred(1);
  statusBar_.SetOwnerDraw(2);
  statusBar_.SetOwnerDraw(3);
  // The progress bar is a child of the status bar, so DrawStatusPanel compares and sets its bounds
  // in status-bar client coordinates.
  progress_.Create(statusBar_.Handle(), false);
}

void TMainForm::CreateToolbars() {
  topDock_.Create(Handle(), TDockSide::Top, "dckTop");
  leftDock_.Create(Handle(), TDockSide::Left, "dckLeft");
  // Both docks share one handler: any change in a dock's size re-runs Layout, which places
  // everything else from the docks' thicknesses.
  topDock_.OnResized = leftDock_.OnResized = [this] { Layout(); };
  operationHolder_.Create(Handle(), "Operation Toolbar");
  textHolder_.Create(Handle(), "Text Toolbar");

  operationToolbar_.Create(operationHolder_.Handle(), IDC_OPERATION_TOOLBAR, nullptr);
  auto& ops = operationToolbar_;
  ops.AddButton(IDM_REFRESH, 0, TButtonKind::Plain, ToolbarHint(IDM_REFRESH));
  ops.AddSeparator();
  ops.AddButton(IDM_PRINT_PREVIEW, 1, TButtonKind::Plain, ToolbarHint(IDM_PRINT_PREVIEW));
  ops.AddButton(IDM_PRINT_NOW, 2, TButtonKind::Plain, ToolbarHint(IDM_PRINT_NOW));
  ops.AddSeparator();
  ops.AddButton(IDM_MODE_EDIT, 3, TButtonKind::GroupCheck, ToolbarHint(IDM_MODE_EDIT));
  ops.AddButton(IDM_MODE_COMPARE, 4, TButtonKind::GroupCheck, ToolbarHint(IDM_MODE_COMPARE));
  ops.AddSeparator();
  ops.AddButton(IDM_ANSI_TABLE, 5, TButtonKind::Check, ToolbarHint(IDM_ANSI_TABLE));
  ops.AddButton(IDM_FONT_PROPERTIES, 6, TButtonKind::Plain, ToolbarHint(IDM_FONT_PROPERTIES));
  ops.AddSeparator();
  ops.AddButton(IDM_INSTALL, 7, TButtonKind::Plain, ToolbarHint(IDM_INSTALL));
  ops.AddButton(IDM_DELETE, 8, TButtonKind::Plain, ToolbarHint(IDM_DELETE));
  ops.AddSeparator();
  ops.AddButton(IDM_VIEW_TYPES, kViewTypeGlyphs, TButtonKind::DropDown,
                ToolbarHint(IDM_VIEW_TYPES));
  operationHolder_.SetContent(ops.Handle());

  textToolbar_.Create(textHolder_.Handle(), IDC_TEXT_TOOLBAR, nullptr);
  auto& text = textToolbar_;
  sizeBoxGap_ = text.AddGap(0);
  sizeBox_.Create(text.Handle(), IDC_SIZE_BOX, {});
  sizeBox_.SetItems(kSizes);
  // Three characters, matching the three kept when the size is saved and when the toolbar is
  // rebuilt.
  sizeBox_.SetMaxLength(3);
  sizeBox_.SetDropDownCount(5);
  text.AddControlHint(sizeBox_.Handle(), ToolbarHint(IDC_SIZE_BOX));
  text.AddButton(IDM_TEXT_SAMPLES, 9, TButtonKind::WholeDropDown, ToolbarHint(IDM_TEXT_SAMPLES));
  text.AddSeparator();
  text.AddButton(IDM_BOLD, 10, TButtonKind::Check, ToolbarHint(IDM_BOLD));
  text.AddButton(IDM_ITALIC, 11, TButtonKind::Check, ToolbarHint(IDM_ITALIC));
  text.AddButton(IDM_UNDERLINE, 12, TButtonKind::Check, ToolbarHint(IDM_UNDERLINE));
  textHolder_.SetContent(text.Handle());

  for (TDockableToolbar* holder : {&operationHolder_, &textHolder_})
    holder->SetDocks({&topDock_, &leftDock_});
  // The Text toolbar's controls are rebuilt whenever it changes its place.
  textHolder_.BeforeRebuild = [this] {
    // Keeps at most three characters of the typed size; an empty box is restored as "12".
    sizeBeforeRebuild_ = sizeBox_.Text().substr(0, 3);
    if (sizeBeforeRebuild_.empty()) sizeBeforeRebuild_ = "12";
  };
  textHolder_.AfterRebuild = [this] {
    // The list is refilled first and the kept text set afterwards, so a typed size survives even
    // when it is not one of kSizes.
    sizeBox_.SetItems(kSizes);
    sizeBox_.SetText(sizeBeforeRebuild_);
    PlaceSizeBox();
  };
  // Closing a toolbar unchecks its menu command and re-runs Layout so the controls take up the
  // changed dock thickness.
  operationHolder_.OnClosed = [this] {
    SetCommandChecked(IDM_OPERATION_TOOLBAR, false);
    Layout();
  };
  textHolder_.OnClosed = [this] {
    SetCommandChecked(IDM_TEXT_TOOLBAR, false);
    Layout();
  };
}

void TMainForm::PlaceToolbar(TDockableToolbar& holder, const TToolbarPlacement& placement) {
  // An empty dock name means floating at the stored point. A name equal to the left dock's name
  // docks there; any other name, including an unknown one, docks to the top dock.
  if (placement.DockedTo.empty())
    holder.Float({placement.FloatLeft, placement.FloatTop});
  else
    holder.DockTo(placement.DockedTo == leftDock_.Name() ? &leftDock_ : &topDock_,
                  placement.DockRow, placement.DockPos);
}

TToolbarPlacement TMainForm::PlacementOf(const TDockableToolbar& holder) const {
  POINT floating = holder.FloatPosition();
  // The values follow TToolbarPlacement's member order: visibility, dock name (empty when
  // floating), row, position, then the float point. The float point is stored even while docked.
  return {holder.Visible(), holder.Floating() ? std::string() : holder.Dock()->Name(),
          holder.Row(),     holder.Position(),
          floating.x,       floating.y};
}

void TMainForm::ChooseFontFaces() {
  // Tahoma is the window's font when that TrueType font is installed.
  if (IsTrueTypeFontInstalled("Tahoma")) {
    controlFontFace_ = "Tahoma";
  } else {
    LOGFONTA gui{};
    // Without a TrueType Tahoma, the face of the stock GUI font is used.
    GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof gui, &gui);
    controlFontFace_ = gui.lfFaceName;
  }
  // The list face tries Tahoma, then Arial, and falls back to "MS Sans Serif" without checking
  // whether it is installed.
  listFontFace_ = IsTrueTypeFontInstalled("Tahoma")  ? "Tahoma"
                  : IsTrueTypeFontInstalled("Arial") ? "Arial"
                                                     : "MS Sans Serif";
}

void TMainForm::ApplySettings() {
  fontListWidth_ = settings_.FontListWidth;
  sizeBox_.SetText(settings_.FontSize);
  try {
    // stoi reads leading digits, so "12x" gives 12. Text with no leading number, or one out of int
    // range, throws, and sampleSize_ keeps its value.
    sampleSize_ = std::stoi(settings_.FontSize);
  } catch (const std::exception&) {
    // Not a number: the edit area keeps its size.
  }
  // This brush is what WM_CTLCOLOREDIT and WM_CTLCOLORLISTBOX hand back for the edit area and
  // compare list; Reset replaces the previous brush.
  backgroundBrush_.Reset(CreateSolidBrush(ColorOf(settings_.BackgroundColor)));

  HMENU menu = MainMenu();
  CheckItem(menu, IDM_WORD_WRAP, editArea_.WordWrap());
  CheckItem(menu, IDM_CONFIRM_DELETE, settings_.ConfirmFontDelete);
  CheckItem(menu, IDM_COPY_TO_FONTS_FOLDER, settings_.ToFontsFolder);
  SetCommandChecked(IDM_ANSI_TABLE, settings_.ANSITable);
  SetCommandChecked(IDM_FONT_LIST, settings_.FontListVisible);
  SetCommandChecked(IDM_STATUS_BAR, settings_.StatusBarVisible);
  SetCommandChecked(IDM_OPERATION_TOOLBAR, settings_.OperationToolbarVisible);
  SetCommandChecked(IDM_TEXT_TOOLBAR, settings_.TextToolbarVisible);
  // Layout reads fontListVisible_, while SaveSettings later stores the menu check, so the two
  // start out equal here.
  fontListVisible_ = settings_.FontListVisible;
  ShowWindow(fonts_.View().Handle(), fontListVisible_ ? SW_SHOW : SW_HIDE);
  splitter_.Show(fontListVisible_ ? SW_SHOW : SW_HIDE);
  statusBar_.SetVisible(settings_.StatusBarVisible);
  PlaceToolbar(operationHolder_, settings_.Toolbars[kOperationToolbarName]);
  PlaceToolbar(textHolder_, settings_.Toolbars[kTextToolbarName]);
  operationHolder_.SetVisible(settings_.OperationToolbarVisible);
  textHolder_.SetVisible(settings_.TextToolbarVisible);

  folderArea_.SetChecks(settings_.SearchSubFolders, settings_.AutoRetrieve,
                        settings_.IncludeOpenType);
  SetFavouriteFolders(settings_.FavouriteFolders);

  if (settings_.CompareList)
    ViewCompareMode();
  else
    ViewEditMode();
}

void TMainForm::FillDefaultText() {
  // A default-text file that cannot be read falls back to the built-in text.
  std::string text = DefaultSampleText();
  // ".Default" marks the built-in text; any other value is taken as a file path.
  if (settings_.DefaultText != ".Default") {
    TKernelHandle file(CreateFileA(settings_.DefaultText.c_str(), GENERIC_READ, FILE_SHARE_READ,
                                   nullptr, OPEN_EXISTING, 0, nullptr));
    if (!file) {
      ShowErrorMessage(asker_, Handle(), settings_.DefaultText,
                       "Glyphary could not find the file used as sample text. It has been delete "
                       "or moved. Using default text instead.");
      // Switching to ".Default" means SaveSettings stores the built-in marker rather than the
      // missing path.
      settings_.DefaultText = ".Default";
    } else {
      std::string content;
      char buffer[4096];
      DWORD read = 0;
      // Reads in 4096-byte chunks until ReadFile fails or reports zero bytes at end of file; a
      // read error keeps whatever was read so far.
      while (ReadFile(file.Get(), buffer, sizeof buffer, &read, nullptr) && read > 0)
        content.append(buffer, read);
      // The file's bytes are used as they are, with no conversion of encoding or line ends.
      text = content;
    }
  }
  editArea_.SetText(text);
}

void TMainForm::ShowMain() {
  Show(settings_.Maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
  // The ANSI table appears after the main window, following the menu check that ApplySettings set
  // from the stored value.
  if (ItemChecked(MainMenu(), IDM_ANSI_TABLE)) ansiTable_->ShowTable();
}

bool TMainForm::PreviewMessage(MSG& message) {
  // Escape is consumed only when stopped_ is not yet set; while stopped_ is set, Escape goes on to
  // the accelerators and the focused window.
  if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE && !stopped_) {
    stopped_ = true;
    return true;
  }
  // Plain Tab and Shift+Tab cycle focus among the main window's stops; a negative GetKeyState
  // means the key is down. If the focus is in none of the stops, Tab is handled as usual.
  if (message.message == WM_KEYDOWN && message.wParam == VK_TAB && GetKeyState(VK_CONTROL) >= 0 &&
      GetKeyState(VK_MENU) >= 0 && MoveFocus(message.hwnd, GetKeyState(VK_SHIFT) < 0))
    return true;
  // The shortcuts are the main window's; the windows with keys of their own keep them.
  if (KeysOfItsOwn(message.hwnd)) return false;
  return accelerators_ && TranslateAcceleratorA(Handle(), accelerators_, &message);
}

bool TMainForm::KeysOfItsOwn(HWND window) const {
  HWND root = GetAncestor(window, GA_ROOT);
  // A top-level window other than the main one that carries the context-help extended style keeps
  // its own keys, so the main accelerators are not applied to it.
  return root && root != Handle() && (GetWindowLongPtrA(root, GWL_EXSTYLE) & WS_EX_CONTEXTHELP);
}

std::vector<HWND> TMainForm::TabStops() const {
  std::vector<HWND> stops;
  const HWND candidates[] = {fonts_.View().Handle(), editArea_.Handle(), compareList_.Handle(),
                             folderArea_.TreeHandle(), sizeBox_.Handle()};
  // Controls that are missing, hidden or disabled are skipped, so the cycle covers only the
  // windows that can take focus now.
  for (HWND control : candidates)
    if (control && IsWindowVisible(control) && IsWindowEnabled(control)) stops.push_back(control);
  return stops;
}

bool TMainForm::MoveFocus(HWND from, bool backwards) {
  std::vector<HWND> stops = TabStops();
  // The focus may be in a part of a stop (the size box's edit field).
  for (HWND window = from; window && window != Handle(); window = GetParent(window)) {
    auto found = std::find(stops.begin(), stops.end(), window);
    if (found == stops.end()) continue;
    const std::size_t at = static_cast<std::size_t>(found - stops.begin());
    // Wraps in both directions: with 4 stops, going backwards from 0 gives (0 + 3) % 4 = 3, and
    // going forwards from 3 gives 0. Adding size - 1 keeps the unsigned index from going below
    // zero.
    const std::size_t next =
        backwards ? (at + stops.size() - 1) % stops.size() : (at + 1) % stops.size();
    SetFocus(stops[next]);
    return true;
  }
  return false;
}

void TMainForm::SetFontListWidth(int width) {
  fontListWidth_ = width;
  Layout();
}

void TMainForm::Layout() {
  // WM_SIZE can arrive while the window is being created, before every control exists.
  if (!created_) return;
  RECT client{};
  GetClientRect(Handle(), &client);
  topDock_.Place(0, 0, client.right);
  // The status bar is sent WM_SIZE so it fits the new client width before its height is read
  // below.
  SendMessageA(statusBar_.Handle(), WM_SIZE, 0, 0);
  statusBar_.Resize();
  int top = topDock_.Thickness();
  int bottom = client.bottom - statusBar_.Height();
  // Example: a client area 800 tall with a 30-pixel top dock and a 20-pixel status bar gives top
  // 30, bottom 780 and height 750. The height never drops below 0.
  int height = std::max(0, bottom - top);
  leftDock_.Place(0, top, height);
  int left = leftDock_.Thickness();
  int right = left;
  if (fontListVisible_) {
    // The splitter clamps the stored list width against the width left beside the left dock.
    int width = splitter_.ClampedWidth(fontListWidth_, client.right - left);
    MoveWindow(fonts_.View().Handle(), left, top, width, height, TRUE);
    MoveWindow(splitter_.Handle(), left + width, top, splitter_.Width(), height, TRUE);
    right = left + width + splitter_.Width();
  }
  int width = std::max(0, static_cast<int>(client.right) - right);
  // The edit area, compare list and folder area all get the same rectangle, to the right of the
  // list and splitter.
  MoveWindow(editArea_.Handle(), right, top, width, height, TRUE);
  MoveWindow(compareList_.Handle(), right, top, width, height, TRUE);
  folderArea_.SetBounds(right, top, width, height);
}

void TMainForm::DrawStatusPanel(const DRAWITEMSTRUCT& item) {
  HDC dc = item.hDC;
  RECT rect = item.rcItem;
  FillRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE));
  int viewType = static_cast<int>(viewType_);
  // Panel 2 draws the image whose index is the view type's number. The other owner-drawn panel (3)
  // writes the view type's name in bold and keeps the progress bar over it.
  if (item.itemID == 2) {
    ImageList_Draw(menuImages_.Get(), viewType, dc, rect.left, rect.top - Scaled(1),
                   ILD_TRANSPARENT);
    return;
  }
  {
    TSelectedObject bold(dc, boldStatusFont_.Get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    std::string name = ViewTypeStatusName(viewType_);
    TextOutA(dc, rect.left + Scaled(2), rect.top + Scaled(1), name.c_str(),
             static_cast<int>(name.size()));
  }
  RECT bar = rect;
  // The bar extends one scaled pixel beyond the panel on every side.
  InflateRect(&bar, Scaled(1), Scaled(1));
  // Moving the bar repaints the panel under it: move it only when the panel has moved.
  RECT current{};
  GetWindowRect(progress_.Handle(), &current);
  // Maps the bar's two corners from screen coordinates into status-bar client coordinates, so they
  // can be compared with the panel rectangle.
  MapWindowPoints(nullptr, statusBar_.Handle(), reinterpret_cast<POINT*>(&current), 2);
  if (!EqualRect(&current, &bar)) progress_.SetBounds(bar);
}

LRESULT TMainForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      // Control notifications carry both a window handle and a non-zero code; accelerators have no
      // handle, and menu items and toolbar buttons carry code 0, so all of those fall through.
      if (lParam != 0 && HIWORD(wParam) != 0) {
        OnControlCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
      }
      // Bold, Italic and Underline clicked on the text toolbar go to StyleButtonClick; the same
      // commands from the menu or the keyboard go to Command.
      if (reinterpret_cast<HWND>(lParam) == textToolbar_.Handle() &&
          IsStyleCommand(LOWORD(wParam))) {
        StyleButtonClick(LOWORD(wParam));
        return 0;
      }
      Command(LOWORD(wParam));
      return 0;
    case WM_NOTIFY:
      return OnNotify(*reinterpret_cast<NMHDR*>(lParam));
    case WM_SIZE:
      Layout();
      return 0;
    case kDpiChangedMessage:
      OnDpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_GETMINMAXINFO: {
      auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
      // Only the minimum tracking size is set: 320 by 240 at 96 DPI, scaled to the window's DPI.
      info->ptMinTrackSize = {Scaled(320), Scaled(240)};
      return 0;
    }
    case WM_SHOWWINDOW:
      // Runs on the first show only. Posting the raise message lets the floating toolbars come up
      // above the window after the show completes; the font list takes the focus, and then the
      // OnFirstShow hook is called.
      if (wParam && !shownOnce_) {
        shownOnce_ = true;
        PostMessageA(Handle(), kRaiseFloatingToolbars, 0, 0);
        if (fontListVisible_) SetFocus(fonts_.View().Handle());
        if (OnFirstShow) OnFirstShow();
      }
      break;
    case WM_MEASUREITEM: {
      auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (item->CtlID == IDC_COMPARE_LIST) {
        // The real height is set once the item knows its font (AddCompareItem).
        item->itemHeight = static_cast<UINT>(TextHeight(listFont_.Get(), "Ag") + Scaled(8));
        return TRUE;
      }
      break;
    }
    case WM_DRAWITEM: {
      auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
      if (item->CtlID == IDC_STATUS_BAR) {
        DrawStatusPanel(*item);
        return TRUE;
      }
      if (item->CtlID == IDC_COMPARE_LIST) {
        DrawCompareItem(*item);
        return TRUE;
      }
      break;
    }
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
      // Both controls draw in the stored font and background colours; the returned brush paints
      // the rest of their background.
      if (reinterpret_cast<HWND>(lParam) == editArea_.Handle() ||
          reinterpret_cast<HWND>(lParam) == compareList_.Handle()) {
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, ColorOf(settings_.FontColor));
        SetBkColor(dc, ColorOf(settings_.BackgroundColor));
        return reinterpret_cast<LRESULT>(backgroundBrush_.Get());
      }
      break;
    case WM_CONTEXTMENU:
      OnContextMenu(reinterpret_cast<HWND>(wParam), {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return 0;
    case WM_MENUSELECT:
      OnMenuSelect(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HMENU>(lParam));
      return 0;
    case WM_EXITMENULOOP:
      activeMenu_ = TMenuKind::Main;
      break;
    case WM_SETCURSOR:
      // A child under the pointer gets its hint tracked; over the main window itself the hint is
      // cleared and default handling goes on.
      if (reinterpret_cast<HWND>(wParam) != Handle()) {
        TrackHintUnderPointer(reinterpret_cast<HWND>(wParam));
        return FALSE;
      }
      TrackHintUnderPointer(nullptr);
      break;
    case kRaiseFloatingToolbars:
      operationHolder_.Raise();
      textHolder_.Raise();
      return 0;
    case WM_CLOSE:
      // Closing destroys the window directly; the WM_DESTROY that follows saves the settings.
      DestroyHandle();
      return 0;
    case WM_DESTROY:
      // Settings are saved while the controls still exist, because SaveSettings reads their state.
      SaveSettings();
      EmptyFontList();
      // Only a form with QuitOnDestroy set ends the message loop.
      if (QuitOnDestroy) PostQuitMessage(0);
      return 0;
  }
  return TWindow::HandleMessage(message, wParam, lParam);
}

void TMainForm::TrackHintUnderPointer(HWND control) {
  // Acts only when the pointer has moved to a different window, so the hint is not redone on every
  // WM_SETCURSOR.
  if (control == hintControl_) return;
  hintControl_ = control;
  std::string hint;
  if (control && control == splitter_.Handle())
    hint = SplitterHint();
  else if (control && (control == sizeBox_.Handle() || GetParent(control) == sizeBox_.Handle()))
    hint = LongHint(textToolbar_.ControlHint(sizeBox_.Handle()));
  // Toolbar buttons report their own hints as the pointer moves over them.
  if (control == operationToolbar_.Handle() || control == textToolbar_.Handle()) return;
  // Any other window shows an empty hint.
  ShowMyHint(hint);
}

void TMainForm::SaveSettings() {
  // A second call returns at once, so the store is written only once.
  if (settingsSaved_) return;
  settingsSaved_ = true;
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  GetWindowPlacement(Handle(), &placement);
  settings_.Maximized = placement.showCmd == SW_SHOWMAXIMIZED;
  // When maximized, Left, Top, Width and Height keep the values they already held.
  if (!settings_.Maximized) {
    const RECT& normal = placement.rcNormalPosition;
    settings_.Left = normal.left;
    settings_.Top = normal.top;
    settings_.Width = normal.right - normal.left;
    settings_.Height = normal.bottom - normal.top;
  }
  settings_.FontListWidth = fontListWidth_;
  // Three characters, as the box allows. An empty box saves an empty size, which the stoi in
  // ApplySettings then ignores on the next start.
  settings_.FontSize = sizeBox_.Text().substr(0, 3);
  HMENU menu = MainMenu();
  settings_.Bold = ItemChecked(menu, IDM_BOLD);
  settings_.Italic = ItemChecked(menu, IDM_ITALIC);
  settings_.Underline = ItemChecked(menu, IDM_UNDERLINE);
  settings_.WordWrap = editArea_.WordWrap();
  settings_.FontListVisible = ItemChecked(menu, IDM_FONT_LIST);
  settings_.StatusBarVisible = ItemChecked(menu, IDM_STATUS_BAR);
  settings_.CompareList = compareMode_;
  settings_.ConfirmFontDelete = ItemChecked(menu, IDM_CONFIRM_DELETE);
  settings_.ToFontsFolder = ItemChecked(menu, IDM_COPY_TO_FONTS_FOLDER);
  settings_.ANSITable = ItemChecked(menu, IDM_ANSI_TABLE);
  ansiTable_->SaveSettings();
  settings_.ViewType = StoredViewTypeName(viewType_);
  settings_.OperationToolbarVisible = ItemChecked(menu, IDM_OPERATION_TOOLBAR);
  settings_.TextToolbarVisible = ItemChecked(menu, IDM_TEXT_TOOLBAR);
  settings_.Toolbars[kOperationToolbarName] = PlacementOf(operationHolder_);
  settings_.Toolbars[kTextToolbarName] = PlacementOf(textHolder_);
  settings_.SearchSubFolders = folderArea_.SearchSubFolders();
  settings_.AutoRetrieve = folderArea_.AutoRetrieve();
  settings_.IncludeOpenType = folderArea_.IncludeOpenType();
  settings_.FavouriteFolders = favourites_;
  // Every collected value is written in a single call, at the end.
  store_.Write(settings_);
}
