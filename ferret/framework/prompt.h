// Asking the user: message boxes, file and folder choosers and FERRET's small input
// dialogs. Portable code asks through Prompt(); the program installs the Win32 prompt
// (real message boxes and dialogs), tests install a CScriptedPrompt that answers from a
// script and records every question.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

enum class PromptButtons { kOk, kOkCancel, kYesNo, kYesNoCancel };
enum class PromptIcon { kNone, kInformation, kWarning, kError, kQuestion };
enum class PromptAnswer { kOk, kCancel, kYes, kNo };

struct FileDialogRequest {
  std::string title;             // empty: the system's own title
  std::string fileName;          // proposed file name or path
  std::string initialDirectory;  // empty: the system's choice
  // "Name (*.x)|*.x|All Files (*.*)|*.*||"; empty: no filter
  std::string filter;
  std::string defaultExtension;  // appended when the user types none; without the dot
  bool overwritePrompt = false;  // save: ask before replacing an existing file
  bool fileMustExist = false;    // open: the file and its folder must exist
  bool hideReadOnly = true;
};

// The "Remove site" and "Dump site" dialog: a caption, the "Site name:" edit and a note.
struct SiteNameRequest {
  std::string caption;
  std::string note;
  std::string initialText;
};

// The "Information" dialog of an entry document.
struct InformationFacts {
  std::string source;
  std::uint32_t pageFiles = 0;
  std::uint32_t imageFiles = 0;
  std::uint32_t otherFiles = 0;
  std::uint32_t totalSize = 0;
};

// The "Search" dialog of entry documents: the words to look for and the three options.
struct SearchRequest {
  std::string words;
  bool allWords = false;
  bool matchCase = false;
  bool wholeWord = false;
};

class CPrompt {
 public:
  virtual ~CPrompt() = default;

  // A message box; an empty caption means the application title.
  virtual PromptAnswer Message(const std::string& text, PromptButtons buttons = PromptButtons::kOk,
                               PromptIcon icon = PromptIcon::kNone,
                               const std::string& caption = "") = 0;
  // File choosers: the chosen path, or nothing when the user cancelled.
  virtual std::optional<std::string> ChooseOpenFile(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> ChooseSaveFile(const FileDialogRequest& request) = 0;
  // Folder chooser headed by `heading`: the folder, or nothing when cancelled.
  virtual std::optional<std::string> ChooseFolder(const std::string& heading) = 0;
  // Site name dialog: the text on OK (possibly empty), nothing on Cancel.
  virtual std::optional<std::string> AskSiteName(const SiteNameRequest& request) = 0;
  // Shows the Information dialog until the user closes it.
  virtual void ShowInformation(const InformationFacts& facts) = 0;
  // The Search dialog filled from `initial`: the user's choice on OK, nothing on Cancel.
  virtual std::optional<SearchRequest> AskSearch(const SearchRequest& initial) {
    (void)initial;
    return std::nullopt;
  }
};

// The prompt in use. Until one is installed, a silent prompt answers every question with
// its cautious answer (OK for a plain message, No or Cancel otherwise, nothing chosen).
CPrompt& Prompt();
// Installs `prompt` (none: the silent one) and returns the previous one.
CPrompt* SetPrompt(CPrompt* prompt);

// Installs a prompt for the lifetime of this object.
class CScopedPrompt {
 public:
  explicit CScopedPrompt(CPrompt& prompt) : m_pPrevious(SetPrompt(&prompt)) {}
  ~CScopedPrompt() { SetPrompt(m_pPrevious); }
  CScopedPrompt(const CScopedPrompt&) = delete;
  CScopedPrompt& operator=(const CScopedPrompt&) = delete;

 private:
  CPrompt* m_pPrevious;
};

// The cautious answer to a message with `buttons`: OK, No or Cancel.
PromptAnswer CautiousAnswer(PromptButtons buttons);
