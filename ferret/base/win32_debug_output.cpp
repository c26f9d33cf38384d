/*
 * Sends text to the attached debugger with OutputDebugStringA.
 */
#include "base/win32_debug_output.h"

#include <windows.h>

void CWin32DebugOutput::Send(const char* text) { OutputDebugStringA(text); }
