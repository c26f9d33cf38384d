// A drop-down combo box: an edit field with a list of items under it. The owner hears of
// changes through the On... callbacks, wherever the control's notifications arrive.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "forms/window.h"

namespace gy::forms {

class TComboBox : public TNotifiedControl {
 public:
  // `bounds` is the edit field's place; its height is that of the field and the dropped-down
  // list together.
  void Create(HWND parent, int id, const RECT& bounds);
  HWND Handle() const { return handle_; }
  // Moves the control; `bounds` as for Create.
  void SetBounds(const RECT& bounds);
  void SetFont(HFONT font);

  // Items.
  void SetItems(const std::vector<std::string>& items);
  void AddItem(const std::string& item);
  int Count() const;
  std::string Item(int index) const;

  // The edit field's text, typed or chosen.
  std::string Text() const;
  void SetText(const std::string& text);
  // How many characters the edit field takes.
  void SetMaxLength(int length);
  // The chosen item, -1 when the text is no item or was typed.
  int ItemIndex() const;
  void SetItemIndex(int index);

  // The list under the field.
  bool DroppedDown() const;
  void SetDroppedDown(bool dropped);
  // How many items the dropped-down list shows without scrolling.
  void SetDropDownCount(int count);

  bool Enabled() const { return IsWindowEnabled(handle_) != FALSE; }
  void SetEnabled(bool enabled) { EnableWindow(handle_, enabled); }

  // The text was typed into (after the field shows it).
  std::function<void()> OnChange;
  // An item of the list became the choice (ItemIndex tells which).
  std::function<void()> OnSelect;
  // The list is about to drop down.
  std::function<void()> OnDropDown;
  // The box lost the keyboard focus.
  std::function<void()> OnExit;
  // A character typed into the edit field; true swallows it.
  std::function<bool(char key)> OnKeyPress;

  bool Notified(WORD code) override;

 private:
  static LRESULT CALLBACK EditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR id, DWORD_PTR self);
  HWND handle_ = nullptr;
};

}  // namespace gy::forms
