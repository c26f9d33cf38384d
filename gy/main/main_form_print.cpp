// TMainForm: the print preview and quick printing of the font list's samples.
#include <windows.h>

#include "main/main_form.h"

namespace {

// Whether the user's locale measures in inches: the page setup's margins are then in
// thousandths of an inch, else in hundredths of a millimetre.
bool LocaleMeasuresInInches() {
  // LOCALE_IMEASURE is "0" for metric and "1" for US measure; if the call fails, the buffer stays
  // empty and metric is assumed.
  char measure[4] = "";
  GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_IMEASURE, measure, sizeof measure);
  return measure[0] == '1';
}

}  // namespace

void TMainForm::CreatePrintWindows() {
  // The printer is made first because the preview and the print window both take its handle.
  printer_ = std::make_unique<TPrinterDC>();
  preview_ = std::make_unique<TfrmPrintPreview>(Handle(), asker_, printer_->Handle());
  // The saved margins are read in the unit that the locale's measure implies.
  preview_->PageSetup() = {LocaleMeasuresInInches(), settings_.MarginLeft, settings_.MarginTop,
                           settings_.MarginRight, settings_.MarginBottom};
  printForm_ = std::make_unique<TfrmPrint>(Handle(), settings_.PrintValues, printer_->Handle());
  printForm_->OnPreview = [this] { ShowPrintPreview(); };
  printForm_->OnPrint = [this] { DoQuickPrint(); };
  printForm_->OnPageSetup = [this] { PageSetup(); };
  printForm_->OnPrinterSetup = [this] { PrinterSetup(); };
  printForm_->OnHelp = [this](int context) { ShowHelpContext(context); };
  // Previews and prints read the print window's controls, saved or not.
  preview_->Settings = [this] { return printForm_->ControlSettings(); };
  preview_->Entries = [this] { return SheetEntries(); };
  preview_->EditLines = [this] { return sampleLines_; };
  // PageSetup writes the new margins into the preview itself, so the reference passed here is not
  // used; the result tells the preview whether the user confirmed.
  preview_->RunPageSetup = [this](TPageSetupMargins&) {
    PageSetup();
    return pageSetupConfirmed_;
  };
  preview_->ApplyPageSetup();
  // Page setup and printer setup run through these function members, which PageSetup and
  // PrinterSetup call.
  PageSetupDialog = [this](TPageSetupMargins& margins) {
    return RunPageSetupDialog(Handle(), margins);
  };
  PrinterSetupDialog = [this](std::string& printer) {
    return RunPrinterSetupDialog(Handle(), printer);
  };
}

void TMainForm::PageSetup() {
  // It is reset first, so a cancelled or failed dialog reports "not confirmed" to the preview's
  // RunPageSetup.
  pageSetupConfirmed_ = false;
  TPageSetupMargins margins = preview_->PageSetup();
  // The dialog edits a copy; the preview and settings get the margins only on Confirmed.
  TDialogResult result = PageSetupDialog(margins);
  if (result == TDialogResult::Failed) {
    asker_.ShowMessage("Problems running Page Setup Dialog (Error: #0968.8162)");
    return;
  }
  if (result != TDialogResult::Confirmed) return;
  pageSetupConfirmed_ = true;
  preview_->PageSetup() = margins;
  settings_.MarginLeft = margins.left;
  settings_.MarginTop = margins.top;
  settings_.MarginRight = margins.right;
  settings_.MarginBottom = margins.bottom;
  preview_->ApplyPageSetup();
}

void TMainForm::PrinterSetup() {
  std::string name = printer_->Name();
  TDialogResult result = PrinterSetupDialog(name);
  if (result == TDialogResult::Cancelled) return;
  // A printer name that cannot be selected is reported the same way as a failed dialog.
  if (result == TDialogResult::Failed || !printer_->Select(name)) {
    asker_.ShowMessage("Problems running Printer Setup Dialog (Error: #8493.8162)");
    return;
  }
  // The preview and the print window each hold the printer handle, so both are given the newly
  // selected one.
  preview_->Prn().SetPrinter(printer_->Handle());
  printForm_->SetPrinter(printer_->Handle());
  preview_->ApplyPageSetup();
  // The Printer view lists the printer's fonts, so it is reloaded for the new printer.
  if (viewType_ == TViewType::Printer) SetPrinterViewType();
}

// Every list row gives one entry, in list order, with unselected rows included and flagged; file
// name and path are filled only in the Folder and Installed views.
std::vector<TSheetEntry> TMainForm::SheetEntries() const {
  const gy::forms::TListView& list = fonts_.View();
  bool showsFile = viewType_ == TViewType::Folder || viewType_ == TViewType::Installed;
  std::vector<TSheetEntry> entries;
  for (int i = 0; i < list.Count(); ++i) {
    TSheetEntry entry;
    entry.caption = list.Caption(i);
    entry.selected = list.Selected(i);
    entry.showsFile = showsFile;
    if (showsFile) {
      entry.fileName = list.SubItem(i, 1);
      entry.path = list.SubItem(i, 2);
    }
    TSampleFace face = fonts_.SampleFace(i);
    entry.font.face = face.Face;
    // Bold, italic and underline combine the face's own style with the toolbar's style set;
    // strike-out comes from the face alone, since the style set only toggles the other three.
    entry.font.bold = face.Style.has(fsBold) || styleSet_.has(fsBold);
    entry.font.italic = face.Style.has(fsItalic) || styleSet_.has(fsItalic);
    entry.font.underline = face.Style.has(fsUnderline) || styleSet_.has(fsUnderline);
    entry.font.strikeOut = face.Style.has(fsStrikeOut);
    entries.push_back(entry);
  }
  return entries;
}

void TMainForm::FilePrint() { printForm_->ShowSettings(); }

void TMainForm::ShowPrintPreview() { preview_->ShowPreview(); }

// Pages are generated and printed straight away without showing the preview.
void TMainForm::DoQuickPrint() {
  preview_->GeneratePages();
  preview_->PrintPages();
}
