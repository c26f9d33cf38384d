// Modal windows (FERRET's dialogs and the options sheet) run through a modal runner. The
// program's runner uses the system's modal loop; tests install a CScriptedModalRunner
// (testing/scripted_modal_runner.h) that creates the real window modeless, lets the test
// work its controls, and returns the result without waiting for a user.
#pragma once

#include <windows.h>

class CModalWindow {
 public:
  virtual ~CModalWindow() = default;
  // Runs the window in the system's modal loop; returns its result.
  virtual INT_PTR RunSystemModal(HWND parent) = 0;
  // Creates the window modeless and visible; false on failure.
  virtual bool CreateModeless(HWND parent) = 0;
  // Whether the user (or a test) has ended the modeless window, and with which result.
  virtual bool HasEnded() const = 0;
  virtual INT_PTR GetResult() const = 0;
  // Ends the modeless window as Cancel would.
  virtual void Abandon() = 0;
  virtual HWND GetWindow() const = 0;
};

class CModalRunner {
 public:
  virtual ~CModalRunner() = default;
  virtual INT_PTR Run(CModalWindow& window, HWND parent) = 0;
};

// The runner in use; until one is installed, the system's modal loop.
CModalRunner& ModalRunner();
// Installs `runner` (none: the system's) and returns the previous one.
CModalRunner* SetModalRunner(CModalRunner* runner);
