// The asking seam: every question or message the program puts to the user, every file or
// colour it asks for and every window it shows modally goes through a TAsker, so that a test
// can script the answers and read back exactly what was asked.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gy::forms {

enum class TButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class TIcon { None, Information, Warning, Error, Question };
enum class TAnswer { Ok, Cancel, Yes, No };

// A file chooser's request: an open or a save dialog.
struct TFileRequest {
  bool save = false;
  std::string title;
  // "Text files (*.txt)|*.txt|All files (*.*)|*.*": description and pattern, in pairs.
  std::string filter;
  std::string defaultExtension;
  std::string fileName;
  // Save dialogs: ask before replacing an existing file.
  bool confirmOverwrite = false;
};

// A colour chooser's request: the colour to start from and the custom colours offered.
struct TColorRequest {
  std::uint32_t color = 0;  // a COLORREF: 0x00BBGGRR
  std::vector<std::uint32_t> customColors;
};

// A window that can be shown modally, or, for a test, shown and closed again without a
// modal loop of its own.
class TModalWindow {
 public:
  virtual ~TModalWindow() = default;
  // Shows the window and runs its modal loop until it closes.
  virtual void ShowModal() = 0;
  // Shows the window as ShowModal does, but returns at once; CloseShown closes it again.
  virtual void ShowWithoutLoop() = 0;
  virtual void CloseShown() = 0;
  virtual std::string Caption() const = 0;
};

class TAsker {
 public:
  virtual ~TAsker() = default;
  // Shows `text` under `caption` with the given buttons and icon; returns the button pressed.
  virtual TAnswer Ask(const std::string& text, const std::string& caption, TButtons buttons,
                      TIcon icon) = 0;
  // The chosen file's path, or none when the chooser was cancelled.
  virtual std::optional<std::string> ChooseFile(const TFileRequest& request) = 0;
  // The chosen colour, or none when the chooser was cancelled.
  virtual std::optional<std::uint32_t> PickColor(const TColorRequest& request) = 0;
  // Shows `window` modally and returns when it has closed.
  virtual void RunModal(TModalWindow& window) { window.ShowModal(); }

  // The plain message box with an OK button under the application title.
  void ShowMessage(const std::string& text) {
    Ask(text, ApplicationTitle(), TButtons::Ok, TIcon::None);
  }
  virtual std::string ApplicationTitle() const { return "Glyphary"; }
};

}  // namespace gy::forms
