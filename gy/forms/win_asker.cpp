/*
 * Implements the Win32 side of the asker interface by filling in one modal system dialog per call:
 * a message box, an open or save file dialog, or the colour chooser. Each dialog is owned by the
 * window that Owner() returns, and its result is turned into the interface's own types. The
 * helpers below turn the enum choices into MB_ flags and the '|'-separated filter into the
 * zero-separated form.
 */
#include "forms/win_asker.h"

#include <commdlg.h>

#include <algorithm>
#include <array>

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
  // Reached only for a value outside the four enumerators, which then shows a plain OK box.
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

// "A|*.a|B|*.b" as the common dialogs want it: zero-separated, two zeros at the end.
std::string DialogFilter(const std::string& filter) {
  std::string result = filter;
  std::replace(result.begin(), result.end(), '|', '\0');
  // These two zeros come before std::string's own terminator, so "Text|*.txt" becomes "Text",
  // zero, "*.txt", zero, zero.
  result.append(2, '\0');
  return result;
}

}  // namespace

TAnswer TWinAsker::Ask(const std::string& text, const std::string& caption, TButtons buttons,
                       TIcon icon) {
  switch (
      MessageBoxA(Owner(), text.c_str(), caption.c_str(), ButtonFlags(buttons) | IconFlags(icon))) {
    case IDYES:
      return TAnswer::Yes;
    case IDNO:
      return TAnswer::No;
    case IDCANCEL:
      return TAnswer::Cancel;
    default:
      // IDOK and any other result, including 0 when the box could not be shown, become Ok.
      return TAnswer::Ok;
  }
}

std::optional<std::string> TWinAsker::ChooseFile(const TFileRequest& request) {
  std::array<char, 32768> path{};
  // copy writes no terminator, but the array is zero-filled and its last slot is never copied
  // into, so the name stays terminated; the dialog writes its answer into the same buffer.
  request.fileName.copy(path.data(), path.size() - 1);
  std::string filter = DialogFilter(request.filter);
  // The dialog wants the extension without its "*." or ".".
  std::string extension = request.defaultExtension;
  // "*.txt" and ".txt" both become "txt". For "*.*" find_first_not_of gives npos, so the whole
  // text is erased and lpstrDefExt stays null.
  extension.erase(0, extension.find_first_not_of("*."));
  OPENFILENAMEA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = Owner();
  dialog.lpstrFilter = filter.c_str();
  dialog.lpstrFile = path.data();
  dialog.nMaxFile = static_cast<DWORD>(path.size());
  dialog.lpstrTitle = request.title.c_str();
  dialog.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
  dialog.Flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_EXPLORER | OFN_PATHMUSTEXIST;
  if (request.save) {
    if (request.confirmOverwrite) dialog.Flags |= OFN_OVERWRITEPROMPT;
    if (!GetSaveFileNameA(&dialog)) return std::nullopt;
  } else {
    dialog.Flags |= OFN_FILEMUSTEXIST;
    if (!GetOpenFileNameA(&dialog)) return std::nullopt;
  }
  return std::string(path.data());
}

std::optional<std::uint32_t> TWinAsker::PickColor(const TColorRequest& request) {
  std::array<COLORREF, 16> custom{};
  std::copy_n(request.customColors.begin(), std::min(request.customColors.size(), custom.size()),
              custom.begin());
  CHOOSECOLORA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = Owner();
  dialog.rgbResult = request.color;
  dialog.lpCustColors = custom.data();
  dialog.Flags = CC_RGBINIT | CC_SOLIDCOLOR | CC_ANYCOLOR;
  if (!ChooseColorA(&dialog)) return std::nullopt;
  return dialog.rgbResult;
}

}  // namespace gy::forms
