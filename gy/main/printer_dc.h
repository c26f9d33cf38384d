// The current (default) printer's device context, owned for as long as the object lives.
#pragma once

#include <windows.h>

class TPrinterDC {
 public:
  TPrinterDC();  // no printer: Handle() is null
  ~TPrinterDC();
  TPrinterDC(const TPrinterDC&) = delete;
  TPrinterDC& operator=(const TPrinterDC&) = delete;
  HDC Handle() const { return dc_; }

 private:
  HDC dc_ = nullptr;
};
