/*
 * Answers the program's questions with Win32 calls: message boxes, the common open and save
 * dialogs, the shell's folder browser, and the program's own site name, Information and search
 * dialogs. Each of these is owned by PromptOwner(), so it sits over whatever window is active. The
 * choosers and dialogs return std::nullopt when the user backs out, and Message maps any button
 * other than Yes, No or OK to kCancel, so a closed window counts as a refusal. ChooseOpenFile and
 * ChooseSaveFile both go through ChooseFile, which differs only in the save flag.
 */
#include "shell/win32_prompt.h"

#include <commdlg.h>
#include <shlobj.h>

#include <vector>

#include "entries/entry_dialogs.h"
#include "framework/mdi_frame.h"
#include "framework/win_app.h"
#include "res/resource.h"
#include "tools/search_dlg.h"

// Returns null when there is no active window and no application or main frame, so the question
// then has no owner.
HWND PromptOwner() {
  HWND active = GetActiveWindow();
  if (active) return active;
  CWinApp* app = AfxGetApp();
  return app && app->GetMainFrame() ? app->GetMainFrame()->GetSafeHwnd() : nullptr;
}

PromptAnswer CWin32Prompt::Message(const std::string& text, PromptButtons buttons, PromptIcon icon,
                                   const std::string& caption) {
  // MB_OK is also the style for any value the switch does not list.
  UINT style = MB_OK;
  switch (buttons) {
    case PromptButtons::kOk:
      style = MB_OK;
      break;
    case PromptButtons::kOkCancel:
      style = MB_OKCANCEL;
      break;
    case PromptButtons::kYesNo:
      style = MB_YESNO;
      break;
    case PromptButtons::kYesNoCancel:
      style = MB_YESNOCANCEL;
      break;
  }
  switch (icon) {
    case PromptIcon::kNone:
      break;
    case PromptIcon::kInformation:
      style |= MB_ICONINFORMATION;
      break;
    case PromptIcon::kWarning:
      style |= MB_ICONEXCLAMATION;
      break;
    case PromptIcon::kError:
      style |= MB_ICONSTOP;
      break;
    case PromptIcon::kQuestion:
      style |= MB_ICONQUESTION;
      break;
  }
  // An empty caption gives the program's title.
  std::string title = caption.empty() ? AfxLoadString(IDS_APP_TITLE) : caption;
  switch (MessageBoxA(PromptOwner(), text.c_str(), title.c_str(), style)) {
    case IDYES:
      return PromptAnswer::kYes;
    case IDNO:
      return PromptAnswer::kNo;
    case IDOK:
      return PromptAnswer::kOk;
    // IDCANCEL, and any other result such as a failed call returning 0, count as a cancel.
    default:
      return PromptAnswer::kCancel;
  }
}

std::optional<std::string> CWin32Prompt::ChooseFile(const FileDialogRequest& request, bool save) {
  // The filter's "|" separators become the zeros the dialog expects.
  std::vector<char> filter(request.filter.begin(), request.filter.end());
  for (char& c : filter)
    if (c == '|') c = '\0';
  filter.push_back('\0');
  filter.push_back('\0');
  std::vector<char> file(MAX_PATH, '\0');
  // Names longer than the buffer are cut to fit, and the copy always ends with a zero.
  lstrcpynA(file.data(), request.fileName.c_str(), MAX_PATH);
  OPENFILENAMEA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = PromptOwner();
  // An empty filter means the dialog shows no file types.
  dialog.lpstrFilter = request.filter.empty() ? nullptr : filter.data();
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = MAX_PATH;
  // A save dialog with no folder of its own starts in the user's documents, not in whatever
  // folder (a browser's cache, say) the program last looked at.
  std::string initialDirectory = request.initialDirectory;
  char documents[MAX_PATH] = "";
  if (initialDirectory.empty() && save &&
      SUCCEEDED(SHGetFolderPathA(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, documents)))
    initialDirectory = documents;
  dialog.lpstrInitialDir = initialDirectory.empty() ? nullptr : initialDirectory.c_str();
  dialog.lpstrTitle = request.title.empty() ? nullptr : request.title.c_str();
  dialog.lpstrDefExt =
      request.defaultExtension.empty() ? nullptr : request.defaultExtension.c_str();
  // OFN_NOCHANGEDIR keeps the process's current folder unchanged whatever folder is chosen.
  dialog.Flags = OFN_EXPLORER | OFN_NOCHANGEDIR;
  if (request.hideReadOnly) dialog.Flags |= OFN_HIDEREADONLY;
  if (request.fileMustExist) dialog.Flags |= OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;
  if (request.overwritePrompt) dialog.Flags |= OFN_OVERWRITEPROMPT;
  BOOL chosen = save ? GetSaveFileNameA(&dialog) : GetOpenFileNameA(&dialog);
  // Cancel and a failed dialog both give no file.
  if (!chosen) return std::nullopt;
  return std::string(file.data());
}

std::optional<std::string> CWin32Prompt::ChooseOpenFile(const FileDialogRequest& request) {
  return ChooseFile(request, false);
}

std::optional<std::string> CWin32Prompt::ChooseSaveFile(const FileDialogRequest& request) {
  return ChooseFile(request, true);
}

std::optional<std::string> CWin32Prompt::ChooseFolder(const std::string& heading) {
  BROWSEINFOA browse{};
  browse.hwndOwner = PromptOwner();
  browse.lpszTitle = heading.c_str();
  browse.ulFlags = BIF_RETURNONLYFSDIRS;
  LPITEMIDLIST chosen = SHBrowseForFolderA(&browse);
  if (!chosen) return std::nullopt;
  char path[MAX_PATH] = "";
  // The shell's ID list is freed whether or not it could be turned into a path.
  bool ok = SHGetPathFromIDListA(chosen, path);
  CoTaskMemFree(chosen);
  // Choices that have no file system path, and empty paths, count as no choice.
  if (!ok || !path[0]) return std::nullopt;
  return std::string(path);
}

std::optional<std::string> CWin32Prompt::AskSiteName(const SiteNameRequest& request) {
  CSiteNameDlg dialog(request);
  // The dialog runs modally over PromptOwner(); any result but IDOK means no name.
  if (dialog.DoModal(PromptOwner()) != IDOK) return std::nullopt;
  return dialog.GetSiteName();
}

void CWin32Prompt::ShowInformation(const InformationFacts& facts) {
  CInformationDlg dialog(facts);
  dialog.DoModal(PromptOwner());
}

std::optional<SearchRequest> CWin32Prompt::AskSearch(const SearchRequest& initial) {
  CSearchDlg dialog(initial);
  // Any close other than OK means no search is asked for.
  if (dialog.DoModal(PromptOwner()) != IDOK) return std::nullopt;
  return dialog.GetRequest();
}
