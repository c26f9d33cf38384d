// Flat toolbars in a rebar at the top of a form. Buttons carry two-part hints
// ("short|long"): the short part is the tool tip, the long part the status-bar hint.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <map>
#include <string>

namespace gy::forms {

enum class TButtonKind { Plain, Check, GroupCheck, DropDown, WholeDropDown };

class TToolBar {
 public:
  void Create(HWND parent, int id, HIMAGELIST images);
  HWND Handle() const { return handle_; }
  // The buttons' images; the buttons take the images' size. The caller keeps the list.
  void SetImageList(HIMAGELIST images);

  void AddButton(int command, int image, TButtonKind kind, const std::string& hint);
  void AddSeparator();
  // A gap of `width` pixels for a control placed over it; returns the gap's index.
  int AddGap(int width);
  void SetGapWidth(int index, int width);
  // The rectangle of the button, separator or gap at `index`.
  RECT ItemRect(int index) const;
  // Registers the hint of a control lying on the toolbar (a tool tip of its own).
  void AddControlHint(HWND control, const std::string& hint);

  void SetEnabled(int command, bool enabled);
  bool Enabled(int command) const;
  void SetChecked(int command, bool checked);
  bool Checked(int command) const;
  void SetImage(int command, int image);
  int Image(int command) const;
  RECT ButtonRect(int command) const;
  SIZE IdealSize() const;

  // The hint registered for a button command or control, "" when none.
  std::string Hint(int command) const;
  std::string ControlHint(HWND control) const;

 private:
  HWND handle_ = nullptr;
  std::map<int, std::string> hints_;
  std::map<HWND, std::string> controlHints_;
};

// A rebar holding toolbars as bands, one band per row.
class TReBar {
 public:
  void Create(HWND parent, int id);
  HWND Handle() const { return handle_; }
  // Adds `child` as a band on its own row and returns the band's identifier.
  int AddBand(HWND child, SIZE size);
  // The size the band's child needs, when it changes.
  void SetBandChildSize(int bandId, SIZE size);
  void ShowBand(int bandId, bool visible);
  bool BandVisible(int bandId) const;
  int Height() const;

 private:
  int BandIndex(int bandId) const;
  HWND handle_ = nullptr;
  int nextId_ = 1;
};

}  // namespace gy::forms
