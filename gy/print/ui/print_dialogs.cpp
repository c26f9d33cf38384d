// The page-setup and printer-setup dialogs.
#include "print/ui/print_dialogs.h"

#include <commdlg.h>

namespace {

// The device name held in a DEVNAMES block.
std::string DeviceName(HGLOBAL names) {
  // A null handle gives an empty name.
  if (!names) return {};
  std::string name;
  if (auto* block = static_cast<DEVNAMES*>(GlobalLock(names))) {
    // wDeviceOffset is the byte offset from the block's start to the nul-terminated device name.
    name = reinterpret_cast<const char*>(block) + block->wDeviceOffset;
    GlobalUnlock(names);
  }
  return name;
}

// A DEVNAMES block naming `printer`, for a dialog to start on; null for the default.
HGLOBAL DeviceNames(const std::string& printer) {
  // An empty name hands the dialog no block, so it starts on the default printer.
  if (printer.empty()) return nullptr;
  // The header, then the name, its terminator and one nul each for the empty driver and output
  // strings, hence the 3.
  std::size_t size = sizeof(DEVNAMES) + printer.size() + 3;
  // GMEM_ZEROINIT leaves every byte after the copied name zero, which supplies all three
  // terminators.
  HGLOBAL names = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
  if (!names) return nullptr;
  if (auto* block = static_cast<DEVNAMES*>(GlobalLock(names))) {
    char* text = reinterpret_cast<char*>(block) + sizeof(DEVNAMES);
    // This points at the nul right after the name's terminator, an empty driver string.
    block->wDriverOffset = sizeof(DEVNAMES) + printer.size() + 1;  // ""
    block->wDeviceOffset = sizeof(DEVNAMES);
    block->wOutputOffset = sizeof(DEVNAMES) + printer.size() + 2;  // ""
    // copy writes no terminator; the zeroed memory provides it.
    printer.copy(text, printer.size());
    GlobalUnlock(names);
  }
  return names;
}

// The global blocks a dialog hands back are the caller's to free.
struct TDialogBlocks {
  HGLOBAL devMode = nullptr;
  HGLOBAL devNames = nullptr;
  ~TDialogBlocks() {
    if (devMode) GlobalFree(devMode);
    if (devNames) GlobalFree(devNames);
  }
};

// CommDlgExtendedError returns 0 when the user just closed the dialog; any other code means the
// dialog failed.
TDialogResult Failure() {
  return CommDlgExtendedError() == 0 ? TDialogResult::Cancelled : TDialogResult::Failed;
}

}  // namespace

TDialogResult RunPageSetupDialog(HWND owner, TPageSetupMargins& margins) {
  PAGESETUPDLGA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  // PSD_MARGINS makes rtMargin the starting margins, in the unit chosen by the second flag.
  dialog.Flags =
      PSD_MARGINS | (margins.inches ? PSD_INTHOUSANDTHSOFINCHES : PSD_INHUNDREDTHSOFMILLIMETERS);
  dialog.rtMargin = {margins.left, margins.top, margins.right, margins.bottom};
  TDialogBlocks blocks;
  BOOL confirmed = PageSetupDlgA(&dialog);
  // The handles are taken before the early return, so blocks frees them on cancel as well.
  blocks.devMode = dialog.hDevMode;
  blocks.devNames = dialog.hDevNames;
  if (!confirmed) return Failure();
  // The dialog reports in its Flags which unit the returned margins are in.
  margins.inches = (dialog.Flags & PSD_INTHOUSANDTHSOFINCHES) != 0;
  margins.left = dialog.rtMargin.left;
  margins.top = dialog.rtMargin.top;
  margins.right = dialog.rtMargin.right;
  margins.bottom = dialog.rtMargin.bottom;
  return TDialogResult::Confirmed;
}

TDialogResult RunPrinterSetupDialog(HWND owner, std::string& printer) {
  PRINTDLGA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.Flags = PD_PRINTSETUP;
  TDialogBlocks blocks;
  // The starting block is owned by blocks too, and is re-read after the call because the dialog
  // can hand back a different one.
  blocks.devNames = dialog.hDevNames = DeviceNames(printer);
  BOOL confirmed = PrintDlgA(&dialog);
  blocks.devMode = dialog.hDevMode;
  blocks.devNames = dialog.hDevNames;
  if (!confirmed) return Failure();
  // Read while blocks still holds the handle; it is freed on return.
  printer = DeviceName(dialog.hDevNames);
  return TDialogResult::Confirmed;
}
