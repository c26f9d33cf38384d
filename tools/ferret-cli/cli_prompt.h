// The prompt of the command-line front end: what the program would ask a user is answered
// from the command line. Questions are answered Yes or OK only with --yes; without it the
// question is printed and refused, as is every message the program would show.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "framework/prompt.h"

class CCommandLinePrompt : public CPrompt {
 public:
  CCommandLinePrompt(bool yes, std::FILE* messages) : m_yes(yes), m_messages(messages) {}

  // The answers to the dialogs a command goes through.
  std::optional<std::string> saveFile;
  std::optional<std::string> siteName;
  std::optional<SearchRequest> search;
  // Answers the dump conversion question of an old dump Yes (the relink command).
  bool convertOldDumps = false;

  // Whether the program showed an error or a question was refused.
  bool Refused() const { return m_refused; }

  PromptAnswer Message(const std::string& text, PromptButtons buttons, PromptIcon icon,
                       const std::string& caption) override;
  std::optional<std::string> ChooseOpenFile(const FileDialogRequest&) override {
    return std::nullopt;
  }
  std::optional<std::string> ChooseSaveFile(const FileDialogRequest&) override;
  std::optional<std::string> ChooseFolder(const std::string&) override { return std::nullopt; }
  std::optional<std::string> AskSiteName(const SiteNameRequest&) override { return siteName; }
  void ShowInformation(const InformationFacts&) override {}
  std::optional<SearchRequest> AskSearch(const SearchRequest&) override { return search; }

 private:
  bool m_yes;
  std::FILE* m_messages;
  bool m_refused = false;
};
