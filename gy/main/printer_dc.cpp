/*
 * Opens the default printer's device context when constructed; Select replaces the held context
 * and name only when the new one opens.
 */
#include "main/printer_dc.h"

#include <winspool.h>

TPrinterDC::TPrinterDC() {
  char name[512] = "";
  DWORD size = sizeof name;
  if (GetDefaultPrinterA(name, &size) && *name) Select(name);
}

bool TPrinterDC::Select(const std::string& name) {
  gy::forms::TCreatedDC dc(CreateDCA(nullptr, name.c_str(), nullptr, nullptr));
  if (!dc) return false;
  dc_ = std::move(dc);
  name_ = name;
  return true;
}
