#include "main/printer_dc.h"

#include <winspool.h>

TPrinterDC::TPrinterDC() {
  char name[512] = "";
  DWORD size = sizeof name;
  if (GetDefaultPrinterA(name, &size) && *name)
    dc_.Reset(CreateDCA(nullptr, name, nullptr, nullptr));
}
