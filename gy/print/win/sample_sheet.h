// GY's print methods (Win32): the fonts of the font list laid out into a page printer as a
// sample sheet, one line or several lines of sample per font, or one ANSI table per page;
// and the page setup's margins with room for the header and footer bands.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "print/print_settings.h"
#include "print/win/page_printer.h"

// One entry of the font list as the print methods take it.
struct TSheetEntry {
  std::string caption;
  bool selected = false;
  // In the Folder and Installed views the name line carries the file too.
  bool showsFile = false;
  std::string fileName;
  std::string path;
  // The face and styles the entry prints its sample in; the size comes from the settings.
  TPrintFont font;
};

// The page setup's margins: thousandths of an inch, or hundredths of a millimetre.
struct TPageSetupMargins {
  bool inches = true;
  int left = 1000, top = 1000, right = 1000, bottom = 1000;
};

// Where the window running a generation hears of it.
struct TGenerationHooks {
  std::function<void(const std::string& text)> ShowStatus;
  std::function<void(int fonts)> StartProgress;
  // After each font: steps the bar and lets pending window messages (Esc) through.
  std::function<void()> FontDone;
  // Whether the remaining fonts are to be skipped.
  std::function<bool()> Cancelled;
};

// The page printer as the print methods expect it from the start: millimetres, 10 mm margins,
// Tahoma bands (bold header) in one left column, borders on all sides, table grid on, no word
// wrap, "Glyphary" as title.
void SetUpSheetPrinter(TPagePrinter& printer);

class TSampleSheet {
 public:
  // Writes into `printer`, which outlives this object.
  explicit TSampleSheet(TPagePrinter& printer) : prn_(printer) {}

  TPageSetupMargins PageSetup;
  TGenerationHooks Hooks;

  // Lays out `entries` with the settings' method; false (and no new pages) when the settings
  // name no method. The edit-mode lines give the samples.
  bool GeneratePages(const TPrintSettings& settings, const std::vector<TSheetEntry>& entries,
                     const std::vector<std::string>& editLines);
  // The page setup's margins into the printer, grown by the header's and footer's height.
  void ApplyPageSetup();

  void PrintSingleLines(bool allFonts);
  void PrintMultipleLines(bool allFonts);
  void PrintAnsiTables(bool allFonts);

 private:
  void PrintLines(bool allFonts, bool multiple);
  void SetHeaderAndFooter();
  std::vector<const TSheetEntry*> FontsTaken(bool allFonts) const;
  TPrintFont ListedFont(const TSheetEntry& entry) const;
  void ShowPage();

  TPagePrinter& prn_;
  const TPrintSettings* settings_ = nullptr;
  const std::vector<TSheetEntry>* entries_ = nullptr;
  std::string singleLine_;
  std::vector<std::string> multipleLines_;
  TPrintFont nameFont_;
};

// The message shown when the settings name no print method.
inline constexpr char kNoPrintMethodMessage[] =
    "Could not generate print. Use File->Print... to select method";
