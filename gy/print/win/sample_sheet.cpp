// The print methods.
#include "print/win/sample_sheet.h"

#include "print/sample_sheet_text.h"

namespace {

// Copies the face, size and styles; the other fields keep their defaults.
TPrintFont PrintFontOf(const TFontSetting& setting) {
  return {.face = setting.face,
          .points = setting.size,
          .bold = setting.bold,
          .italic = setting.italic,
          .underline = setting.underline,
          .strikeOut = setting.strikeOut};
}

// The font of the names: the chosen face at the size in its box; Arial 6 when either is
// missing.
TPrintFont NameFontOf(const TPrintSettings& settings) {
  // -1 is the fallback, so a size that cannot be read, or any negative size, takes the Arial 6
  // path below.
  int size = PointSizeOf(settings.fontNameSize, -1);
  if (settings.fontName.empty() || size < 0) return {.face = "Arial", .points = 6};
  return {.face = settings.fontName, .points = size};
}

}  // namespace

void SetUpSheetPrinter(TPagePrinter& prn) {
  // The unit is set first, because the margins that follow are read in MeasureUnit, so 10.0 means
  // 10 mm.
  prn.SetMeasureUnit(muMillimeters);
  prn.SetMarginTop(10.0);
  prn.SetMarginBottom(10.0);
  prn.SetMarginLeft(10.0);
  prn.SetMarginRight(10.0);
  // 16 and 11 pixels of a 96-dpi screen.
  prn.SetHeaderFont({.face = "Tahoma", .points = 12, .bold = true});
  prn.SetFooterFont({.face = "Tahoma", .points = 12});
  prn.SetHeaderFormat("<190.06");
  prn.SetFooterFormat("<190.06");
  prn.SetPageBorders(pbTop | pbBottom | pbLeft | pbRight);
  prn.SetTableGrid(true);
  prn.SetWordWrap(false);
  prn.SetTitle("Glyphary");
  prn.SetFont({.face = "Tahoma", .points = 8});
}

bool TSampleSheet::GeneratePages(const TPrintSettings& settings,
                                 const std::vector<TSheetEntry>& entries,
                                 const std::vector<std::string>& editLines) {
  // Only pointers are kept. The settings and entries must outlive the printing, since later steps
  // read them through settings_ and entries_. An unknown method returns false without printing,
  // but the pointers are still stored.
  settings_ = &settings;
  entries_ = &entries;
  singleLine_ = SingleLineSample(editLines);
  multipleLines_ = MultipleLineSample(editLines);
  switch (settings.printMethod) {
    case pmSingleLines:
      PrintSingleLines(settings.allFonts);
      return true;
    case pmMultipleLines:
      PrintMultipleLines(settings.allFonts);
      return true;
    case pmAnsiTables:
      PrintAnsiTables(settings.allFonts);
      return true;
    default:
      return false;
  }
}

void TSampleSheet::ApplyPageSetup() {
  // PageSetup holds thousandths of an inch or hundredths of a millimetre. Example: left = 2500
  // gives 2.5 inches or 25 mm.
  const double divisor = PageSetup.inches ? 1000.0 : 100.0;
  prn_.SetMeasureUnit(PageSetup.inches ? muInches : muMillimeters);
  prn_.SetMarginLeft(PageSetup.left / divisor);
  prn_.SetMarginTop(PageSetup.top / divisor);
  prn_.SetMarginRight(PageSetup.right / divisor);
  prn_.SetMarginBottom(PageSetup.bottom / divisor);
  // The bands are measured in the body font set to the band's face and size, as they print.
  auto bandHeight = [this](const TPrintFont& bandFont, const std::string& text) {
    TPrintFont font = prn_.Font();
    font.face = bandFont.face;
    font.points = bandFont.points;
    prn_.SetFont(font);
    // The text's height in printer pixels plus 25 pixels of gap, turned into MeasureUnit.
    return prn_.PixelsToUnitsY(prn_.TextHeight(text) + 25);
  };
  // Each call restarts from PageSetup's margins before adding the bands, so repeated calls do not
  // stack the band heights.
  if (!prn_.Header().empty())
    prn_.SetMarginTop(prn_.MarginTop() + bandHeight(prn_.HeaderFont(), prn_.Header()));
  if (!prn_.Footer().empty())
    prn_.SetMarginBottom(prn_.MarginBottom() + bandHeight(prn_.FooterFont(), prn_.Footer()));
}

void TSampleSheet::PrintSingleLines(bool allFonts) { PrintLines(allFonts, false); }
void TSampleSheet::PrintMultipleLines(bool allFonts) { PrintLines(allFonts, true); }

std::vector<const TSheetEntry*> TSampleSheet::FontsTaken(bool allFonts) const {
  std::vector<const TSheetEntry*> taken;
  // Without entries no fonts are taken. The result points into *entries_ and is valid only while
  // that vector is unchanged.
  if (!entries_) return taken;
  for (const TSheetEntry& entry : *entries_)
    if (allFonts || entry.selected) taken.push_back(&entry);
  return taken;
}

TPrintFont TSampleSheet::ListedFont(const TSheetEntry& entry) const {
  TPrintFont font = entry.font;
  // Keeps the entry's face and styles; the size comes from the settings' sample size, with 24 as
  // the fallback.
  font.points = PointSizeOf(settings_ ? settings_->fontSampleSize : "", 24);
  return font;
}

void TSampleSheet::ShowPage() {
  if (Hooks.ShowStatus)
    Hooks.ShowStatus("Generating Preview for Page " + std::to_string(prn_.PageNumber()) +
                     " - Press ESC to cancel...");
}

void TSampleSheet::SetHeaderAndFooter() {
  // Runs only when settings_ is set. The margins are applied after each band's font is set, so the
  // second pass measures the footer in its own font and the final margins hold both bands.
  const TPrintSettings& settings = *settings_;
  prn_.SetHeaderFont(PrintFontOf(settings.headerFont));
  prn_.SetFriendlyHeader(
      FriendlyBand(settings.headerLeft, settings.headerCenter, settings.headerRight));
  ApplyPageSetup();
  prn_.SetFooterFont(PrintFontOf(settings.footerFont));
  prn_.SetFriendlyFooter(
      FriendlyBand(settings.footerLeft, settings.footerCenter, settings.footerRight));
  ApplyPageSetup();
}

void TSampleSheet::PrintLines(bool allFonts, bool multiple) {
  if (Hooks.ShowStatus) Hooks.ShowStatus("Generating Preview - Press ESC to cancel...");
  std::vector<const TSheetEntry*> taken = FontsTaken(allFonts);
  if (Hooks.StartProgress) Hooks.StartProgress(static_cast<int>(taken.size()));
  if (settings_) SetHeaderAndFooter();
  // With no settings, the names use Arial 6, the same as NameFontOf's fallback.
  nameFont_ = settings_ ? NameFontOf(*settings_) : TPrintFont{.face = "Arial", .points = 6};

  prn_.SetPageBorders(pbTop | pbBottom | pbLeft | pbRight);
  if (multiple) {
    // WriteLines prints prn_.Lines, so the multi-line sample goes there. Word wrap is turned on
    // for it and turned off again after EndDoc.
    prn_.Lines = multipleLines_;
    prn_.SetWordWrap(true);
  }
  prn_.BeginDoc();
  for (const TSheetEntry* entry : taken) {
    // Checked before each font; breaking still reaches EndDoc, so the pages made so far are kept.
    if (Hooks.Cancelled && Hooks.Cancelled()) break;
    ShowPage();
    prn_.SetFont(nameFont_);
    // The name line and the sample take different spaceH values, 15 and 30, set before each write.
    prn_.SetSpaceH(15);
    prn_.WriteLine(entry->showsFile ? NameLine(entry->caption, &entry->fileName, &entry->path)
                                    : NameLine(entry->caption));
    prn_.SetFont(ListedFont(*entry));
    prn_.SetSpaceH(30);
    if (multiple)
      prn_.WriteLines(false);
    else
      prn_.WriteLine(singleLine_);
    // The rule parts this font from the next; on a page the font's last line has just ended,
    // the top border does that already, and a rule beside it would draw a double line.
    if (prn_.LineNumber() > 0) {
      // Five pixels of space on each side of a one-pixel rule.
      prn_.MoveDown(5);
      prn_.DrawHorizontalLine(1);
      prn_.MoveDown(5);
    }
    if (Hooks.FontDone) Hooks.FontDone();
  }
  prn_.EndDoc();
  if (multiple) prn_.SetWordWrap(false);
}

void TSampleSheet::PrintAnsiTables(bool allFonts) {
  if (Hooks.ShowStatus) Hooks.ShowStatus("Generating Preview - Press ESC to cancel...");
  std::vector<const TSheetEntry*> taken = FontsTaken(allFonts);
  if (Hooks.StartProgress) Hooks.StartProgress(static_cast<int>(taken.size()));
  nameFont_ = settings_ ? NameFontOf(*settings_) : TPrintFont{.face = "Arial", .points = 6};

  // A 25-pixel gap in MeasureUnit. The cell width shares the printable width with these gaps and
  // is fixed once for every table.
  double gap = prn_.PixelsToUnitsX(25);
  double cell = AnsiCellWidth(prn_.PrintableWidth(), gap);
  prn_.SetTableGrid(true);
  prn_.SetTokenSeparator(kTableSeparator);
  prn_.SetTableFormat(AnsiTableFormat(cell, gap, prn_.DecimalSeparator()));
  prn_.SetPageBorders(0);
  for (const TSheetEntry* entry : taken) {
    if (Hooks.Cancelled && Hooks.Cancelled()) break;
    // The header is set before NewPage or BeginDoc, so the new page carries this font's caption.
    prn_.SetFriendlyHeader("&c" + entry->caption);
    if (prn_.Printing()) {
      // Each font after the first starts its own page. The first opens the document, after the
      // header font is raised to 18 points and the margins are recomputed for it.
      prn_.NewPage();
    } else {
      TPrintFont header = prn_.HeaderFont();
      header.points = 18;
      prn_.SetHeaderFont(header);
      ApplyPageSetup();
      prn_.BeginDoc();
    }
    ShowPage();
    TPrintFont listed = ListedFont(*entry);
    // Each row is a label line in the name font, then the characters in the listed font, with 25
    // pixels of space before the next row.
    for (int row = 0; row < kAnsiTableRows; ++row) {
      prn_.SetFont(nameFont_);
      prn_.WriteTableLine(AnsiLabelRow(row));
      prn_.SetFont(listed);
      prn_.WriteTableLine(AnsiCharacterRow(row));
      prn_.MoveDown(25);
    }
    if (Hooks.FontDone) Hooks.FontDone();
  }
  // Closes the document once for all fonts, also after a cancel.
  prn_.EndDoc();
}
