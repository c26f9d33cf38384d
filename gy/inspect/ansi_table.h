// TfmASCII ("ANSI Table for ..."): the 256 codes of one font in a grid of three layouts, the
// selected character with its Alt code, copying it and inserting it into the edit-mode text;
// it follows the main window's font. A tool window that lives as long as the program.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "forms/combo_box.h"
#include "forms/scoped_handles.h"
#include "forms/status_bar.h"
#include "forms/window.h"
#include "inspect/ansi_layout.h"

class TfmASCII : public gy::forms::TWindow {
 public:
  // `stored` is the ANSITable key's values, read here and written by SaveSettings; it
  // outlives the window.
  TfmASCII(HWND owner, std::map<std::string, std::string>& stored);
  ~TfmASCII() override;

  // The main window's side: its ANSI-table toggle (Close and Esc call it), whether it is in
  // edit mode, the edit-mode text's selection replaced, and a request to follow its font.
  std::function<void()> OnCloseTable;
  std::function<bool()> EditMode;
  std::function<void(const std::string& text)> InsertText;
  std::function<void()> OnFollowFont;
  // The program's help on a help context (the caption's help button, F1).
  std::function<void(int context)> OnHelp;

  // Shows the window (applying the size once and following the main window's font).
  void ShowTable();
  // The table's face and style and the window's caption.
  void SetTableFace(const std::string& face, bool bold, bool italic, const std::string& caption);
  const std::string& Face() const { return face_; }
  bool AutoUpdate() const;
  void SetAutoUpdate(bool on);
  bool StayOnTop() const;
  void SetStayOnTop(bool on);

  TAnsiGrid Grid() const { return grid_; }
  void SetGrid(TAnsiGrid grid);
  int SelectedCode() const { return selected_; }
  void SelectCell(int column, int row);
  void SelectCode(int code);
  int TableFontSize() const { return fontSize_; }
  gy::forms::TComboBox& SizeBox() { return sizeBox_; }
  // The size box's text changed: a number sets the table's size.
  void SizeChanged();
  // The grid's double click: the character into the edit-mode text.
  void GridDoubleClick();
  void CopyChar();
  void CloseTable();
  // The ANSITable key's values from the controls.
  void SaveSettings();

  std::string PanelText() const;
  std::string StatusText(int panel) const { return status_.Text(panel); }
  HWND GridHandle() const;
  HWND Control(int id) const { return GetDlgItem(Handle(), id); }
  HMENU GridMenu() const { return menu_.Get(); }
  RECT GridRect() const;

  enum : int {
    kAutoUpdateId = 500,
    kStayOnTopId,
    kSizeGroupId,
    kSizeId,
    kModesGroupId,
    kHorizontalId,
    kVerticalId,
    kStandardId,
    kPanelId,
    kControlGroupId,
    kCloseId,
    kStatusId,
    kMenuHorizontal,
    kMenuVertical,
    kMenuStandard,
    kMenuCopy,
  };

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  class TCharGrid;
  HWND Make(const char* className, const char* caption, DWORD style, int id, DWORD exStyle = 0);
  void CreateControls();
  void Arrange();
  void MakeTableFont();
  // The status bar's hint follows the control under the pointer.
  void TrackHintUnderPointer(HWND control);
  void ShowHint(const std::string& hint);
  // Esc pressed or released in the window or its grid.
  void EscapeKey(UINT message);

  std::map<std::string, std::string>& stored_;
  UINT dpi_ = 96;
  gy::forms::TFontHandle font_, panelFont_, tableFont_;
  std::unique_ptr<TCharGrid> gridWindow_;
  gy::forms::TComboBox sizeBox_;
  gy::forms::TStatusBar status_;
  gy::forms::TMenuHandle menu_;
  TAnsiGrid grid_ = TAnsiGrid::Vertical;
  int selected_ = 0;
  int fontSize_ = 10;
  std::string face_ = "MS Sans Serif";
  bool bold_ = false, italic_ = false;
  HWND hintControl_ = nullptr;
  bool escapePressed_ = false;
};
