#include "forms/win_asker.h"

namespace gy::forms {

namespace {

UINT ButtonFlags(TButtons buttons) {
  switch (buttons) {
    case TButtons::Ok:
      return MB_OK;
    case TButtons::OkCancel:
      return MB_OKCANCEL;
    case TButtons::YesNo:
      return MB_YESNO;
    case TButtons::YesNoCancel:
      return MB_YESNOCANCEL;
  }
  return MB_OK;
}

UINT IconFlags(TIcon icon) {
  switch (icon) {
    case TIcon::None:
      return 0;
    case TIcon::Information:
      return MB_ICONINFORMATION;
    case TIcon::Warning:
      return MB_ICONWARNING;
    case TIcon::Error:
      return MB_ICONERROR;
    case TIcon::Question:
      return MB_ICONQUESTION;
  }
  return 0;
}

}  // namespace

TAnswer TWinAsker::Ask(const std::string& text, const std::string& caption, TButtons buttons,
                       TIcon icon) {
  HWND owner = owner_ && IsWindow(owner_) ? owner_ : nullptr;
  switch (
      MessageBoxA(owner, text.c_str(), caption.c_str(), ButtonFlags(buttons) | IconFlags(icon))) {
    case IDYES:
      return TAnswer::Yes;
    case IDNO:
      return TAnswer::No;
    case IDCANCEL:
      return TAnswer::Cancel;
    default:
      return TAnswer::Ok;
  }
}

}  // namespace gy::forms
