// The current (default) printer's device context, owned for as long as the object lives.
#pragma once

#include <windows.h>

#include "forms/scoped_handles.h"

class TPrinterDC {
 public:
  TPrinterDC();  // no printer: Handle() is null
  HDC Handle() const { return dc_.Get(); }

 private:
  gy::forms::TCreatedDC dc_;
};
