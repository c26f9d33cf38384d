// Resource identifiers of GY.
#pragma once

#define IDI_MAINICON 1

// Menus and accelerators.
#define IDR_MAIN_MENU 100
#define IDR_FONT_LIST_POPUP 101
#define IDR_VIEW_TYPES_POPUP 102
#define IDR_DOCK_POPUP 103
#define IDR_TEXT_POPUP 104
#define IDR_COMPARE_POPUP 105
#define IDR_ACCELERATORS 110

// Image strips: toolbar glyphs, the menu image list, the symbol image list; each for screens
// at 100% (16-pixel images), 150% (24) and 200% (32).
#define IDB_TOOLBAR 120
#define IDB_MENU_IMAGES 121
#define IDB_SYMBOLS 122
#define IDB_TOOLBAR_150 123
#define IDB_MENU_IMAGES_150 124
#define IDB_SYMBOLS_150 125
#define IDB_TOOLBAR_200 126
#define IDB_MENU_IMAGES_200 127
#define IDB_SYMBOLS_200 128

#define IDD_ABOUT 130

// Controls of the main window.
#define IDC_FONT_LIST 200
#define IDC_COMPARE_LIST 201
#define IDC_EDIT_AREA 202
#define IDC_STATUS_BAR 203
#define IDC_REBAR 204
#define IDC_OPERATION_TOOLBAR 205
#define IDC_TEXT_TOOLBAR 206
#define IDC_SIZE_BOX 207

// Commands: File.
#define IDM_IMPORT_TEXT 1001
#define IDM_EXPORT_BITMAP 1002
#define IDM_PAGE_SETUP 1003
#define IDM_PRINTER_SETUP 1004
#define IDM_PRINT_PREVIEW 1005
#define IDM_PRINT_SETTINGS 1006
#define IDM_PRINT_NOW 1007
#define IDM_EXIT 1008
// Edit.
#define IDM_CUT 1101
#define IDM_COPY 1102
#define IDM_PASTE 1103
#define IDM_SELECT_ALL 1104
#define IDM_INSTALL 1105
#define IDM_DELETE 1106
// View; the four view types are consecutive (a radio group).
#define IDM_VIEW_SCREEN 1201
#define IDM_VIEW_PRINTER 1202
#define IDM_VIEW_FOLDER 1203
#define IDM_VIEW_INSTALLED 1204
#define IDM_VIEW_TYPES 1205
#define IDM_MODE_EDIT 1206
#define IDM_MODE_COMPARE 1207
#define IDM_ANSI_TABLE 1208
#define IDM_FONT_PROPERTIES 1209
#define IDM_WINDOWS_SAMPLE 1210
#define IDM_OPERATION_TOOLBAR 1211
#define IDM_TEXT_TOOLBAR 1212
#define IDM_FONT_LIST 1213
#define IDM_STATUS_BAR 1214
#define IDM_REFRESH 1215
// Options.
#define IDM_FOREGROUND_COLOR 1301
#define IDM_BACKGROUND_COLOR 1302
#define IDM_BOLD 1303
#define IDM_ITALIC 1304
#define IDM_UNDERLINE 1305
#define IDM_CLEAR_ALL 1306
#define IDM_DEFAULT_TEXT 1307
#define IDM_ANSI_CHARACTERS 1308
#define IDM_STANDARD_TEXT 1309
#define IDM_WORD_WRAP 1310
#define IDM_CONFIRM_DELETE 1311
#define IDM_COPY_TO_FONTS_FOLDER 1312
// Tools and Help.
#define IDM_OPEN_FONTS_FOLDER 1401
#define IDM_CHARACTER_MAP 1402
#define IDM_HELP_CONTENTS 1501
#define IDM_HELP_ON_HELP 1502
#define IDM_ABOUT 1503
// Pop-up menus and toolbar-only commands.
#define IDM_UNSELECT 1601
#define IDM_INVERT_SELECTION 1602
#define IDM_TEXT_SAMPLES 1603
// Favourite folders: the favourites menu and its items, one command per favourite.
#define IDR_FAVOURITES_POPUP 106
#define IDM_ADD_FAVOURITE 1701
#define IDM_ORGANIZE_FAVOURITES 1702
#define IDM_FAVOURITE_FIRST 1710
#define IDM_FAVOURITE_LAST 1999

// The Folder view's area.
#define IDC_FOLDER_AREA 220
#define IDC_FOLDER_TREE 221
#define IDC_SEARCH_SUB_FOLDERS 222
#define IDC_AUTO_RETRIEVE 223
#define IDC_INCLUDE_OPENTYPE 224
#define IDC_FOLDER_REFRESH 225
#define IDC_FAVOURITES_BUTTON 226

// Help contexts: the windows with a help button send these on it and on F1; the help project
// (docs/help/gy/gy.hhp) gives each, by the same name, its page.
#define HIDD_PRINT_SETTINGS 1160
#define HIDD_ANSI_TABLE 1170
#define HIDD_FONT_PROPERTIES 1180
