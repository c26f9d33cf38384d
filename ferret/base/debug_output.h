// The system debugger output (OutputDebugStringA on Windows).
#pragma once

class CDebugOutput {
 public:
  virtual ~CDebugOutput() = default;
  virtual void Send(const char* text) = 0;
};
