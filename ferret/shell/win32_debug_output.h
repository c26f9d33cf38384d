// The debugger output of Windows.
#pragma once

#include "shell/debug_output.h"

class CWin32DebugOutput : public CDebugOutput {
 public:
  void Send(const char* text) override;
};
