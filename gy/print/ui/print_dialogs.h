// The system's page-setup and printer-setup dialogs (Win32), over the page setup's margins
// and the printer's name.
#pragma once

#include <windows.h>

#include <string>

#include "print/win/sample_sheet.h"

enum class TDialogResult { Confirmed, Cancelled, Failed };

// Shows the page-setup dialog on `margins` (in their unit); on confirming they take the
// user's margins.
TDialogResult RunPageSetupDialog(HWND owner, TPageSetupMargins& margins);
// Shows the printer-setup dialog starting on `printer` ("" for the default); on confirming
// `printer` names the chosen one.
TDialogResult RunPrinterSetupDialog(HWND owner, std::string& printer);
