/*
 * Maps command ids to hint text, with one table per menu or pop-up and one for the toolbar. Each
 * table is a function-local static map, built on first use and shared by every later call.
 * MenuHint picks a table by menu kind and ToolbarHint always uses the toolbar's. Both go through
 * Find, so an id missing from the chosen table gives an empty string. One id can carry different
 * wording in different tables, as IDM_VIEW_FOLDER does.
 */
#include "main/command_hints.h"

#include <map>

#include "res/resource.h"

namespace {

using THints = std::map<int, std::string>;

// Hints shown for main-menu items. Ids absent here, such as IDM_PRINT_NOW or IDM_INVERT_SELECTION,
// get no hint in the main menu, even though pop-up tables list them.
const THints& MainMenuHints() {
  // A function-local static is built once, on the first call, with initialization the language
  // makes thread-safe; the returned reference stays valid for the rest of the program.
  static const THints hints = {
      {IDM_IMPORT_TEXT, "Uses extern text as sample text."},
      {IDM_EXPORT_BITMAP, "Creates bitmap with sample rendered using selected font."},
      {IDM_PAGE_SETUP, "Changes Page Layout, e.g. margins, orientation and metrics."},
      {IDM_PRINTER_SETUP, "Opens Printer Setup Dialog."},
      {IDM_PRINT_PREVIEW, "Shows Print Preview using current settings."},
      {IDM_PRINT_SETTINGS, "Opens Print Settings Dialog."},
      {IDM_EXIT, "Exits Glyphary."},
      {IDM_CUT, "Cuts text and place it in Clipboard."},
      {IDM_COPY, "Copies text to clipboard."},
      {IDM_PASTE, "Pastes text from clipboard."},
      {IDM_SELECT_ALL, "Selects all texts or fonts."},
      {IDM_INSTALL, "Installs selected font(s) on your system."},
      {IDM_DELETE, "Deletes selected font(s) from your system."},
      {IDM_VIEW_SCREEN, "Views Screen fonts."},
      {IDM_VIEW_PRINTER, "Views Printer fonts."},
      {IDM_VIEW_FOLDER, "Views fonts in a Folder. e.g. Uninstalled fonts."},
      {IDM_VIEW_INSTALLED, "View fonts from your Fonts-folder."},
      {IDM_MODE_EDIT, "View single font."},
      {IDM_MODE_COMPARE, "View multiple fonts."},
      {IDM_ANSI_TABLE, "Opens ANSI-table."},
      {IDM_FONT_PROPERTIES, "Shows properties of selected font."},
      {IDM_WINDOWS_SAMPLE, "Opens standard Windows 95 font sample."},
      {IDM_OPERATION_TOOLBAR, "Shows Operation toolbar."},
      {IDM_TEXT_TOOLBAR, "Shows Text toolbar."},
      {IDM_FONT_LIST, "Shows listview with fonts."},
      {IDM_STATUS_BAR, "Shows Status Bar."},
      {IDM_REFRESH, "Repaints window."},
      {IDM_FOREGROUND_COLOR, "Changes foreground color."},
      {IDM_BACKGROUND_COLOR, "Changes background color."},
      {IDM_BOLD, "Bold font."},
      {IDM_ITALIC, "Italic font."},
      {IDM_UNDERLINE, "Underline font."},
      {IDM_CLEAR_ALL, "Clears all text from Text Window."},
      {IDM_DEFAULT_TEXT, "Inserts default text in textwindow."},
      {IDM_ANSI_CHARACTERS, "Shows all ANSI-codes in text-window."},
      {IDM_STANDARD_TEXT, "Uses Glyphary's standard-text (abcABC123)."},
      {IDM_WORD_WRAP, "Sets wordwrap on/off in Text Window."},
      {IDM_CONFIRM_DELETE, "Confirms a font delete."},
      {IDM_COPY_TO_FONTS_FOLDER, "Copies installed fonts to Fonts Folder."},
      {IDM_OPEN_FONTS_FOLDER, "Opens up the Windows Fonts Folder."},
      {IDM_CHARACTER_MAP, "Opens Windows Character Map"},
      {IDM_HELP_CONTENTS, "Opens helpfile for Glyphary."},
      {IDM_HELP_ON_HELP, "Opens the Windows helpfile."},
      {IDM_ABOUT, "Shows information about Glyphary."},
  };
  return hints;
}

// Hints for the font list's pop-up menu. Ids it shares with the main menu, like IDM_INSTALL or
// IDM_SELECT_ALL, get their own wording here.
const THints& FontListPopupHints() {
  static const THints hints = {
      {IDM_WINDOWS_SAMPLE, "View standard Windows 95 font-sample."},
      {IDM_INSTALL, "Install the selected font(s)."},
      {IDM_DELETE, "Delete the selected font(s)."},
      {IDM_SELECT_ALL, "Select all fonts in list."},
      {IDM_INVERT_SELECTION, "Invert Selection."},
      {IDM_PRINT_NOW, "Prints selection using current settings."},
      {IDM_FONT_PROPERTIES, "Shows properties of selected font."},
  };
  return hints;
}

// Hints for the view-types pop-up: the same four view commands as the main menu, worded
// separately.
const THints& ViewTypesPopupHints() {
  static const THints hints = {
      {IDM_VIEW_SCREEN, "View Screen-fonts."},
      {IDM_VIEW_PRINTER, "View Printer-fonts."},
      {IDM_VIEW_FOLDER, "View fonts in a folder. These do not have to be installed."},
      {IDM_VIEW_INSTALLED, "View fonts from your Fonts-folder."},
  };
  return hints;
}

// Hints for the pop-up that toggles the toolbars, the font list and the status bar.
const THints& DockPopupHints() {
  static const THints hints = {
      {IDM_OPERATION_TOOLBAR, "Shows Operation Toolbar."},
      {IDM_TEXT_TOOLBAR, "Shows Text Toolbar."},
      {IDM_FONT_LIST, "Shows Fontlist."},
      {IDM_STATUS_BAR, "Shows Statusbar."},
  };
  return hints;
}

// Hints for the text area's pop-up; the ANSI item's text spells out the range 0-255.
const THints& TextPopupHints() {
  static const THints hints = {
      {IDM_CLEAR_ALL, "Clears all text from text area."},
      {IDM_DEFAULT_TEXT, "Fills text area with default sample."},
      {IDM_ANSI_CHARACTERS, "Fills text area with all ANSI Characters (0-255)."},
  };
  return hints;
}

// Hints for the Compare list's pop-up; IDM_UNSELECT appears in no other table.
const THints& ComparePopupHints() {
  static const THints hints = {
      {IDM_UNSELECT, "Unselects fonts from the Compare list."},
      {IDM_FONT_PROPERTIES, "Shows properties of selected font."},
  };
  return hints;
}

// Each toolbar entry holds two parts split by '|': the short hint before it and the long one
// after. IDC_SIZE_BOX, a control rather than a menu command, sits in the same map.
const THints& ToolbarHints() {
  static const THints hints = {
      {IDM_REFRESH, "Refresh (F5)|Refreshes all open windows and current list of fonts."},
      {IDM_PRINT_PREVIEW, "Print Preview|Shows Print Preview using current settings."},
      {IDM_PRINT_NOW, "Print|Prints selection using current settings."},
      {IDM_MODE_EDIT, "Edit Mode|Switches to one-font-at-a-time Edit mode."},
      {IDM_MODE_COMPARE, "Compare Mode|Switches to multiple-fonts-at-a-time Compare mode."},
      {IDM_ANSI_TABLE, "ANSI Table|Shows all ANSI Characters of selected font."},
      {IDM_FONT_PROPERTIES, "Font Properties|Shows detailed information about selected font."},
      {IDM_INSTALL, "Install fonts|Installs all selected fonts to your system."},
      {IDM_DELETE, "Delete fonts (Ctrl-D)|Deletes all selected fonts from your system."},
      {IDM_VIEW_TYPES,
       "View Types|Changes current type of view (Screen, Printer, Folder or Installed)."},
      {IDC_SIZE_BOX, "Font Size|Adjusts size of font used in samples."},
      {IDM_TEXT_SAMPLES, "Text Samples|Changes text samples used in Edit Mode."},
      {IDM_BOLD, "Bold (Ctrl+B)|Applies Bold to current style."},
      {IDM_ITALIC, "Italic (Ctrl+I)|Applies Italic to current style."},
      {IDM_UNDERLINE, "Underline (Ctrl+U)|Applies Underline to current style."},
  };
  return hints;
}

// Uses find rather than operator[]: operator[] is not available on a const map, and on a non-const
// one it would insert an empty entry for every unknown id.
std::string Find(const THints& hints, int command) {
  auto found = hints.find(command);
  return found == hints.end() ? std::string() : found->second;
}

}  // namespace

// Dispatches on the menu kind to that menu's table. For example, IDM_VIEW_FOLDER gives "Views
// fonts in a Folder. e.g. Uninstalled fonts." for Main but "...These do not have to be installed."
// for ViewTypesPopup.
std::string MenuHint(TMenuKind menu, int command) {
  switch (menu) {
    case TMenuKind::Main:
      return Find(MainMenuHints(), command);
    case TMenuKind::FontListPopup:
      return Find(FontListPopupHints(), command);
    case TMenuKind::ViewTypesPopup:
      return Find(ViewTypesPopupHints(), command);
    case TMenuKind::DockPopup:
      return Find(DockPopupHints(), command);
    case TMenuKind::TextPopup:
      return Find(TextPopupHints(), command);
    case TMenuKind::ComparePopup:
      return Find(ComparePopupHints(), command);
    case TMenuKind::FavouritesPopup:
      return {};  // the favourites' hints name their folders
  }
  // Reached only for a value outside the enumerators, such as an int cast to TMenuKind; that value
  // gets no hint.
  return {};
}

// Toolbar hints do not depend on a menu kind: one table serves every button and control.
std::string ToolbarHint(int command) { return Find(ToolbarHints(), command); }
