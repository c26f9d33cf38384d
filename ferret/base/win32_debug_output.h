// The debugger output of Windows.
#pragma once

#include "base/debug_output.h"

class CWin32DebugOutput : public CDebugOutput {
 public:
  void Send(const char* text) override;
};
