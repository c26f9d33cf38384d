// The debugger output of Windows.
#pragma once

#include "debug_output.h"

class CWin32DebugOutput : public CDebugOutput {
 public:
  void Send(const char* text) override;
};
