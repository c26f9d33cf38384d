// The asking seam: every question or message the program puts to the user goes through a
// TAsker, so that a test can script the answers and read back exactly what was asked.
#pragma once

#include <string>

namespace gy::forms {

enum class TButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class TIcon { None, Information, Warning, Error, Question };
enum class TAnswer { Ok, Cancel, Yes, No };

class TAsker {
 public:
  virtual ~TAsker() = default;
  // Shows `text` under `caption` with the given buttons and icon; returns the button pressed.
  virtual TAnswer Ask(const std::string& text, const std::string& caption, TButtons buttons,
                      TIcon icon) = 0;

  // The plain message box with an OK button under the application title.
  void ShowMessage(const std::string& text) {
    Ask(text, ApplicationTitle(), TButtons::Ok, TIcon::None);
  }
  virtual std::string ApplicationTitle() const { return "Glyphary"; }
};

}  // namespace gy::forms
