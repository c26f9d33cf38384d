// TMainForm, GY's main window: the font list on the left, the edit area, the compare list
// or the folder panel on the right, two toolbars in the top dock, the status bar, the main
// menu and the pop-up menus.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "folder/folder_area.h"
#include "forms/asker.h"
#include "forms/combo_box.h"
#include "forms/dock.h"
#include "forms/dpi.h"
#include "forms/label.h"
#include "forms/list_box.h"
#include "forms/memo.h"
#include "forms/menu.h"
#include "forms/panel.h"
#include "forms/scoped_handles.h"
#include "forms/splitter.h"
#include "forms/status_bar.h"
#include "forms/tool_bar.h"
#include "forms/window.h"
#include "inspect/ansi_table.h"
#include "inspect/font_properties.h"
#include "main/command_hints.h"
#include "main/font_list.h"
#include "main/gdi_font.h"
#include "main/printer_dc.h"
#include "main/splash.h"
#include "main/view_type.h"
#include "print/ui/print_dialogs.h"
#include "print/ui/print_form.h"
#include "print/ui/print_preview.h"
#include "res/resource.h"
#include "settings/main_settings.h"
#include "settings/organize_favourites.h"

class TMainForm : public gy::forms::TWindow {
 public:
  // Creates the window and everything in it, reads the settings from `store` and loads the
  // stored view type. `splash`, when given, is the start-up splash window.
  TMainForm(gy::forms::TAsker& asker, TSettingsStore& store, const TfmSplash* splash = nullptr);
  ~TMainForm() override;

  // Shows the window, maximised when the settings say so.
  void ShowMain();
  // Called once, when the window is first shown.
  std::function<void()> OnFirstShow;
  // Ends the message loop when the window is destroyed (the program's own window).
  bool QuitOnDestroy = false;
  // Keyboard preview for the message loop: shortcuts, Esc, and Tab and Shift+Tab moving
  // between the controls. True when the message was used.
  bool PreviewMessage(MSG& message);
  // Whether `window` lies in another of GY's windows with a help button, whose keys are its
  // own: F1 asks for its help (the system sends it WM_HELP), Ctrl+P, Ctrl+D and Ctrl+T insert
  // field codes into the print settings' boxes, Ctrl+C copies in its fields.
  bool KeysOfItsOwn(HWND window) const;

  // Runs a command as its menu item, button or shortcut does; disabled commands do nothing.
  void Command(int command);

  // View types and display modes.
  void SetScreenViewType();
  void SetPrinterViewType();
  void SetFolderViewType();
  void SetInstalledViewType();
  void UpdateViewTypeControls(TViewType viewType);
  void ViewEditMode();
  void ViewCompareMode();
  // Puts a long hint into panel 0 of the status bar.
  void ShowMyHint(const std::string& hint);

  // The Folder view: reads the font files of `folder` into the font list and adds them to
  // the font table for as long as they are listed.
  void ReadFolderFonts(const std::string& folder);
  // Adds an entry for each readable face of the font file `path`; false when none was added.
  bool AddFolderFontItem(const std::string& path, const TInstalledFontsKey& installed);
  // Lets the user interface work off its pending messages, Esc among them (a stop request).
  void ProcessMessages();
  // Called at every such point of a long load, before the messages are worked off.
  std::function<void()> OnProcessMessages;

  // The sample display.
  int SampleSize() const { return sampleSize_; }
  void SetSampleSize(int size);
  // The size box's Enter key, its choice from the list and its losing the focus.
  void SizeBoxEnter();
  void SizeBoxChosen(const std::string& text);
  // A Bold, Italic or Underline toolbar toggle that has flipped itself.
  void StyleButtonClick(int command);
  void SetWordWrap(bool wordWrap);
  // Asks the user question `kind` (0: whether to use an imported file as the default text).
  gy::forms::TAnswer AskUser(int kind);
  // The external programs: a command line to start (ExecuteCommand) and a file to open with
  // the shell (its result as ShellExecute gives it). Tests put recorders here.
  std::function<bool(const std::string& commandLine, bool wait)> RunCommand;
  std::function<INT_PTR(const std::string& file)> ShellOpen;
  // A page of the help ("index.html") in the help viewer; tests put a recorder here.
  std::function<void(const std::string& page)> OpenHelp;
  // The page the help project beside the program gives a window's help context.
  void ShowHelpContext(int context);
  std::int32_t FontColor() const { return settings_.FontColor; }
  std::int32_t BackgroundColor() const { return settings_.BackgroundColor; }
  const std::string& DefaultTextSetting() const { return settings_.DefaultText; }

  // Installing the selected fonts (popFontsInstallClick) and deleting them (DeleteFonts).
  void popFontsInstallClick();
  void DeleteFonts();
  // Where fonts are installed: the registry key that lists them (tests give a scratch key).
  void SetInstalledFontsKey(HKEY root, std::string key);

  // The favourite folders and their menu.
  const std::vector<std::string>& FavouriteFolders() const { return favourites_; }
  void SetFavouriteFolders(std::vector<std::string> folders);
  void BuildFavouritesMenu();
  void AddFolderToFavourites();
  void FavouriteFolderClicked(int index);
  // The organiser window: the one open, or a new one.
  void OrganizeFavourites();
  TfrmOrganizeFavourites* Organizer() { return organizer_.get(); }

  // Printing: the print settings and preview windows (made at start, living as long as this
  // window), the font list as the print methods take it, and the ways to print.
  TfrmPrintPreview& PrintPreview() { return *preview_; }
  TfrmPrint& PrintForm() { return *printForm_; }
  void FilePrint();
  // A new properties window on the compare list's current entry (when it has the focus) or
  // the font list's selected one.
  void ShowFontProperties();
  // The ANSI table window: shown and hidden by its menu item, following the selected font.
  TfmASCII& AnsiTable() { return *ansiTable_; }
  void ToggleAnsiTable();
  void FollowAnsiTableFont();
  const std::vector<std::unique_ptr<TfrmFontProperties>>& PropertiesWindows() const {
    return propertiesWindows_;
  }
  std::vector<TSheetEntry> SheetEntries() const;
  void ShowPrintPreview();
  void DoQuickPrint();
  // Page Setup and Printer Setup, through the system's dialogs (tests put scripts here).
  void PageSetup();
  void PrinterSetup();
  std::function<TDialogResult(TPageSetupMargins& margins)> PageSetupDialog;
  std::function<TDialogResult(std::string& printer)> PrinterSetupDialog;
  // The printer printing uses and the Printer view lists.
  const TPrinterDC& Printer() const { return *printer_; }

  // State shared with the rest of the program.
  TViewType ViewType() const { return viewType_; }
  bool CompareMode() const { return compareMode_; }
  const std::string& FontsFolder() const { return fontsFolder_; }
  const std::string& HelpFile() const { return helpFile_; }
  // The help file, whose folder holds the help's pages in help\gy\ (tests point it elsewhere).
  void SetHelpFile(std::string file) { helpFile_ = std::move(file); }
  const std::string& SampleLine() const { return sampleLine_; }
  const std::vector<std::string>& SampleLines() const { return sampleLines_; }
  bool Stopped() const { return stopped_; }
  TFontStyles StyleSet() const { return styleSet_; }
  TSampleFace SampleFace(int index) const { return fonts_.SampleFace(index); }

  // Whether the window's logic wants a command enabled (the Install and Delete table, the
  // display modes); its menu items and buttons follow.
  bool CommandWanted(int command) const;
  bool CommandEnabled(int command) const { return CommandWanted(command); }

  // The parts of the window.
  TFontList& Fonts() { return fonts_; }
  gy::forms::TOwnerDrawListBox& CompareList() { return compareList_; }
  gy::forms::TMemo& EditArea() { return editArea_; }
  gy::forms::TStatusBar& StatusBar() { return statusBar_; }
  gy::forms::TProgressBar& Progress() { return progress_; }
  gy::forms::TToolBar& OperationToolbar() { return operationToolbar_; }
  gy::forms::TToolBar& TextToolbar() { return textToolbar_; }
  gy::forms::TDockableToolbar& OperationToolbarHolder() { return operationHolder_; }
  gy::forms::TDockableToolbar& TextToolbarHolder() { return textHolder_; }
  gy::forms::TDock& TopDock() { return topDock_; }
  gy::forms::TDock& LeftDock() { return leftDock_; }
  gy::forms::TComboBox& SizeBox() { return sizeBox_; }
  TFolderArea& FolderArea() { return folderArea_; }
  HWND SplitterHandle() const { return splitter_.Handle(); }
  HMENU MainMenu() const { return GetMenu(Handle()); }
  HMENU FontListPopup() const { return fontListPopup_.Menu(); }
  HMENU ViewTypesPopup() const { return viewTypesPopup_.Menu(); }
  HMENU DockPopup() const { return dockPopup_.Menu(); }
  HMENU TextPopup() const { return textPopup_.Menu(); }
  HMENU ComparePopup() const { return comparePopup_.Menu(); }
  HMENU FavouritesPopup() const { return favouritesPopup_.Menu(); }
  int FontListWidth() const { return fontListWidth_; }
  void SetFontListWidth(int width);

  // Prepares a pop-up menu as it is prepared when it opens.
  void PrepareFontListPopup();
  void PrepareComparePopup();

  // The DPI the window lays itself out for: its screen's, and after a move to a screen of
  // another scaling, the one the system announced.
  UINT Dpi() const { return dpi_; }

  // The height of a compare-list item: its label and its sample line, plus 8 pixels.
  int CompareItemHeight(const std::string& text, int fontIndex) const;
  // Measures every compare-list item again (after a change of sample size or style).
  void RefreshCompareList();

 protected:
  // The View Types button's glyph is the toolbar image kViewTypeGlyphs + view type.
  static constexpr int kViewTypeGlyphs = 13;

  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // The controls Tab visits, in order: the font list, the shown sample, compare or folder
  // controls, the size box; those hidden or disabled are left out.
  std::vector<HWND> TabStops() const;
  // Moves the focus to the next (or previous) tab stop after the one holding it.
  bool MoveFocus(HWND from, bool backwards);
  // Creation.
  void CreateControls();
  void CreateToolbars();
  void CreateFolderArea();
  void CreatePrintWindows();
  std::optional<int> PropertiesEntry();
  void CreateAnsiTable();
  void MainFontChanged();
  void DrawFavouriteBitmap(int imageSize);
  void ConnectSampleControls();
  void PlaceToolbar(gy::forms::TDockableToolbar& holder, const TToolbarPlacement& placement);
  TToolbarPlacement PlacementOf(const gy::forms::TDockableToolbar& holder) const;
  void ApplySettings();
  void ChooseFontFaces();
  void FillDefaultText();

  // What depends on the screen's scaling (main_form_dpi.cpp).
  int Scaled(int length) const { return gy::forms::ScaleTo(dpi_, length); }
  void ApplyDpi(UINT dpi);
  void CreateFonts();
  void LoadImages();
  void SizeToolbars();
  void PlaceSizeBox();
  void OnDpiChanged(UINT dpi, const RECT& suggested);

  // Layout and drawing.
  void Layout();
  void DrawStatusPanel(const DRAWITEMSTRUCT& item);
  void DrawCompareItem(const DRAWITEMSTRUCT& item);
  LRESULT OnNotify(const NMHDR& header);
  void OnControlCommand(int id, int code);
  void OnContextMenu(HWND control, POINT screen);
  void OnMenuSelect(int command, UINT flags, HMENU menu);
  void TrackPopup(const gy::forms::TPopupMenu& popup, TMenuKind kind, POINT screen);
  void TrackHintUnderPointer(HWND control);

  // Views.
  void BeginLoad(TViewType viewType, const std::vector<std::string>& columns);
  void FinishLoad(const char* focusError, const std::string& loadedText);
  void EmptyFontList();
  void ShowRightPanel(HWND panel);
  void FontListChanged(int index, bool stateChanged);
  void SyncCompareList();
  void AddCompareItem(int fontIndex);
  void ApplySampleFont(int index);
  void UpdateSelectionCount();
  void EditTextChanged();
  void SetSampleFont(const std::string& face, TFontStyles style);

  // Sample commands.
  void ToggleStyle(int command);
  void ChooseColor(bool foreground);
  void ImportText();
  void AnsiCharacters();
  void ExportSampleAsBitmap();
  void WindowsSample();
  void CharacterMap();

  // Commands.
  void SetCommandEnabled(int command, bool enabled);
  void SetCommandChecked(int command, bool checked);
  void SelectAll();
  void InvertSelection();
  void UnselectCompareItems();
  void Refresh();
  void ToggleFontList();
  void ToggleStatusBar();
  void ToggleToolbar(int command);
  void SaveSettings();

  gy::forms::TAsker& asker_;
  TSettingsStore& store_;
  const TfmSplash* splash_;
  TMainSettings settings_;

  TFontList fonts_;
  gy::forms::TOwnerDrawListBox compareList_;
  gy::forms::TMemo editArea_;
  gy::forms::TStatusBar statusBar_;
  gy::forms::TProgressBar progress_;
  gy::forms::TDock topDock_;
  gy::forms::TDock leftDock_;
  gy::forms::TDockableToolbar operationHolder_;
  gy::forms::TDockableToolbar textHolder_;
  gy::forms::TToolBar operationToolbar_;
  gy::forms::TToolBar textToolbar_;
  std::string sizeBeforeRebuild_;
  int sizeBoxGap_ = -1;
  gy::forms::TComboBox sizeBox_;
  TFolderArea folderArea_{asker_};
  gy::forms::TSplitter splitter_;
  gy::forms::TPopupMenu fontListPopup_{IDR_FONT_LIST_POPUP};
  gy::forms::TPopupMenu viewTypesPopup_{IDR_VIEW_TYPES_POPUP};
  gy::forms::TPopupMenu dockPopup_{IDR_DOCK_POPUP};
  gy::forms::TPopupMenu textPopup_{IDR_TEXT_POPUP};
  gy::forms::TPopupMenu comparePopup_{IDR_COMPARE_POPUP};
  gy::forms::TPopupMenu favouritesPopup_{IDR_FAVOURITES_POPUP};
  gy::forms::TBitmapHandle favouriteBitmap_;
  HACCEL accelerators_ = nullptr;
  gy::forms::TImageList toolbarImages_;
  gy::forms::TImageList menuImages_;
  gy::forms::TImageList symbolImages_;

  gy::forms::TFontHandle windowFont_;
  gy::forms::TFontHandle boldStatusFont_;
  gy::forms::TFontHandle listFont_;
  gy::forms::TFontHandle folderPathFont_;
  gy::forms::TFontHandle sampleFont_;
  // The window's font for its controls: Tahoma when installed, else the GUI font's face.
  std::string controlFontFace_;
  std::string listFontFace_;
  std::string appliedFace_;
  TFontStyles appliedStyle_;
  int appliedSize_ = 0;
  UINT appliedDpi_ = 0;
  gy::forms::TBrushHandle backgroundBrush_;

  UINT dpi_ = gy::forms::kDesignDpi;
  TViewType viewType_ = TViewType::Screen;
  bool compareMode_ = false;
  bool stopped_ = true;
  bool fontListVisible_ = true;
  bool shownOnce_ = false;
  bool settingsSaved_ = false;
  bool created_ = false;
  int fontListWidth_ = 170;
  int sampleSize_ = 14;
  TFontStyles styleSet_;
  std::string fontsFolder_;
  std::string helpFile_;
  std::string sampleLine_;
  std::vector<std::string> sampleLines_;
  std::map<int, bool> wanted_;
  std::vector<std::string> favourites_;
  std::unique_ptr<TfrmOrganizeFavourites> organizer_;
  std::unique_ptr<TPrinterDC> printer_;
  std::unique_ptr<TfrmPrintPreview> preview_;
  std::unique_ptr<TfrmPrint> printForm_;
  std::vector<std::unique_ptr<TfrmFontProperties>> propertiesWindows_;
  std::unique_ptr<TfmASCII> ansiTable_;
  bool pageSetupConfirmed_ = false;
  HKEY installedFontsRoot_ = HKEY_LOCAL_MACHINE;
  std::string installedFontsKey_ = InstalledFontsKey();
  // Counts the times the font list was emptied: a long load that finds it changed after
  // working off messages knows the list is no longer its own.
  unsigned listGeneration_ = 0;
  TMenuKind activeMenu_ = TMenuKind::Main;
  HWND hintControl_ = nullptr;
  std::string tipText_;
};
