// The main window's settings: one object, read when the window is created and written when
// it is destroyed, through a store. Colours are kept as the stored colour numbers: a number
// with the top bit set names a system colour (its low byte is the COLOR_ index).
#pragma once

#include <cstdint>
#include <string>

constexpr std::int32_t kWindowTextColor = static_cast<std::int32_t>(0x80000008u);
constexpr std::int32_t kWindowColor = static_cast<std::int32_t>(0x80000005u);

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
  bool OperationToolbarVisible = true;
  bool TextToolbarVisible = true;
};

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
