// The program's way of asking the user: real message boxes, the system's file and folder
// choosers, and FERRET's site name and Information dialogs.
#pragma once

#include <windows.h>

#include "framework/prompt.h"

class CWin32Prompt : public CPrompt {
 public:
  PromptAnswer Message(const std::string& text, PromptButtons buttons, PromptIcon icon,
                       const std::string& caption) override;
  std::optional<std::string> ChooseOpenFile(const FileDialogRequest& request) override;
  std::optional<std::string> ChooseSaveFile(const FileDialogRequest& request) override;
  std::optional<std::string> ChooseFolder(const std::string& heading) override;
  std::optional<std::string> AskSiteName(const SiteNameRequest& request) override;
  void ShowInformation(const InformationFacts& facts) override;
  std::optional<SearchRequest> AskSearch(const SearchRequest& initial) override;

 private:
  std::optional<std::string> ChooseFile(const FileDialogRequest& request, bool save);
};

// The window that owns the questions: the active window of the program, else its main frame.
HWND PromptOwner();
