// The printer GY prints on and lists the fonts of: the default printer until the user
// chooses another. Owns the printer's device context.
#pragma once

#include <windows.h>

#include <string>

#include "forms/scoped_handles.h"

class TPrinterDC {
 public:
  TPrinterDC();  // the default printer; with none, Handle() is null
  HDC Handle() const { return dc_.Get(); }
  const std::string& Name() const { return name_; }
  // Takes the printer `name`; false (keeping the current one) when it cannot be opened.
  bool Select(const std::string& name);

 private:
  gy::forms::TCreatedDC dc_;
  std::string name_;
};
