/*
 * Keeps the installed runner in a file-local pointer; while that pointer is null, ModalRunner()
 * returns a runner that calls the window's own RunSystemModal.
 */
#include "framework/modal_runner.h"

namespace {

class CSystemModalRunner : public CModalRunner {
 public:
  INT_PTR Run(CModalWindow& window, HWND parent) override { return window.RunSystemModal(parent); }
};

CSystemModalRunner gSystemRunner;
CModalRunner* gRunner = nullptr;

}  // namespace

CModalRunner& ModalRunner() { return gRunner ? *gRunner : gSystemRunner; }

CModalRunner* SetModalRunner(CModalRunner* runner) {
  CModalRunner* previous = gRunner;
  gRunner = runner;
  return previous;
}
