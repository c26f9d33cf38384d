// The main window's settings: one object, read when the window is created and written when
// it is destroyed, through a store. Colours are kept as the stored colour numbers: a number
// with the top bit set names a system colour (its low byte is the COLOR_ index).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "settings/settings_values.h"

constexpr std::int32_t kWindowTextColor = static_cast<std::int32_t>(0x80000008u);
constexpr std::int32_t kWindowColor = static_cast<std::int32_t>(0x80000005u);

// Where a docking toolbar was left: the dock it lay in ("" while floating), its row and its
// place in that row, and the top-left corner of its floating window.
struct TToolbarPlacement {
  bool Visible = true;
  std::string DockedTo = "dckTop";
  int DockRow = 0;
  int DockPos = 0;
  int FloatLeft = 0;
  int FloatTop = 0;
  bool operator==(const TToolbarPlacement&) const = default;
};

// Values of a key whose meaning belongs to another window: kept as read and written back.
using TReservedValues = std::map<std::string, std::string>;

struct TMainSettings {
  bool Maximized = false;
  int Height = 380;
  int Width = 540;
  int Left = 50;
  int Top = 50;
  int FontListWidth = 170;
  std::string FontSize = "14";
  bool Bold = false, Italic = false, Underline = false;  // written only, never read
  bool WordWrap = true;
  std::int32_t FontColor = kWindowTextColor;
  std::int32_t BackgroundColor = kWindowColor;
  bool FontListVisible = true;
  bool StatusBarVisible = true;
  bool CompareList = false;
  bool ConfirmFontDelete = true;
  bool ToFontsFolder = true;
  bool ANSITable = false;
  std::string DefaultText = ".Default";
  std::string ViewType = "Screen";
  int MarginLeft = 2000, MarginTop = 1500, MarginRight = 1500, MarginBottom = 1500;
  // Window-state values.
  bool OperationToolbarVisible = true;
  bool TextToolbarVisible = true;
  bool SearchSubFolders = false;
  bool AutoRetrieve = true;
  bool IncludeOpenType = true;
  // The favourite folders, in order.
  std::vector<std::string> FavouriteFolders;
  // The docking toolbars, by name ("tobTools", "tobTextTools").
  std::map<std::string, TToolbarPlacement> Toolbars;
  // The ANSI table window's and the print settings' keys.
  TReservedValues ANSITableValues;
  TReservedValues PrintValues;

  bool operator==(const TMainSettings&) const = default;
};

// The keys below the program's root key.
inline constexpr char kToolbarsKey[] = "Toolbars";
inline constexpr char kFavouriteFoldersKey[] = "FavouriteFolders";
inline constexpr char kANSITableKey[] = "ANSITable";
inline constexpr char kPrintKey[] = "Print";
// The docking toolbars' names.
inline constexpr char kOperationToolbarName[] = "tobTools";
inline constexpr char kTextToolbarName[] = "tobTextTools";

// Reads every setting from `values` into `settings`; missing values and texts that are no
// numbers keep what `settings` holds (the defaults).
void ReadMainSettings(TSettingsValues& values, TMainSettings& settings);
// Writes every setting. The size values are left as they are while the window is maximised;
// the favourites key is rewritten from scratch.
void WriteMainSettings(TSettingsValues& values, const TMainSettings& settings);

// The favourite folders: "FavouriteFolder_0", "FavouriteFolder_1", ... up to the first gap.
std::vector<std::string> LoadFavouriteFolders(TSettingsValues& values);
void SaveFavouriteFolders(TSettingsValues& values, const std::vector<std::string>& folders);

// Where the settings live between runs.
class TSettingsStore {
 public:
  virtual ~TSettingsStore() = default;
  // Fills what the store holds into `settings`; missing values keep what `settings` has.
  virtual void Read(TMainSettings& settings) = 0;
  virtual void Write(const TMainSettings& settings) = 0;
};

// A store that keeps nothing: every run starts from the defaults.
class TDefaultSettingsStore : public TSettingsStore {
 public:
  void Read(TMainSettings&) override {}
  void Write(const TMainSettings&) override {}
};

// A store over settings values (the registry, or memory in tests).
class TValuesSettingsStore : public TSettingsStore {
 public:
  explicit TValuesSettingsStore(TSettingsValues& values) : values_(values) {}
  void Read(TMainSettings& settings) override { ReadMainSettings(values_, settings); }
  void Write(const TMainSettings& settings) override { WriteMainSettings(values_, settings); }

 private:
  TSettingsValues& values_;
};
