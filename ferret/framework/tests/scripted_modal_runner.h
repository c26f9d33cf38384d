// Runs FERRET's modal windows for tests: the real window is created modeless, a script
// works its controls (or nothing does, and the window is cancelled), and the result comes
// back without a nested loop waiting for a user. Windows only.
#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "framework/modal_runner.h"

class CScriptedModalRunner : public CModalRunner {
 public:
  using Script = std::function<void(HWND window)>;

  CScriptedModalRunner() : m_pPrevious(SetModalRunner(this)) {}
  ~CScriptedModalRunner() override { SetModalRunner(m_pPrevious); }
  CScriptedModalRunner(const CScriptedModalRunner&) = delete;
  CScriptedModalRunner& operator=(const CScriptedModalRunner&) = delete;

  // The script for the next modal window.
  void Queue(Script script) { m_scripts.push_back(std::move(script)); }
  // Captions of the windows run so far.
  const std::vector<std::string>& Captions() const { return m_captions; }

  INT_PTR Run(CModalWindow& window, HWND parent) override {
    if (!window.CreateModeless(parent)) return -1;
    char caption[256] = "";
    GetWindowTextA(window.GetWindow(), caption, sizeof caption);
    m_captions.push_back(caption);
    if (m_scripts.empty()) {
      window.Abandon();
    } else {
      Script script = std::move(m_scripts.front());
      m_scripts.pop_front();
      script(window.GetWindow());
    }
    // The script pressed a button; messages it posted still have to arrive.
    DWORD start = GetTickCount();
    while (!window.HasEnded() && GetTickCount() - start < 5000) {
      MSG message;
      while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
      }
      if (!window.HasEnded()) Sleep(1);
    }
    if (!window.HasEnded()) window.Abandon();
    return window.GetResult();
  }

 private:
  CModalRunner* m_pPrevious;
  std::deque<Script> m_scripts;
  std::vector<std::string> m_captions;
};

// Control helpers for scripts.
inline void SetControlText(HWND dialog, int id, const std::string& text) {
  SetDlgItemTextA(dialog, id, text.c_str());
}
inline std::string ControlText(HWND dialog, int id) {
  char text[1024] = "";
  GetDlgItemTextA(dialog, id, text, sizeof text);
  return text;
}
inline void PressButton(HWND dialog, int id) {
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}
