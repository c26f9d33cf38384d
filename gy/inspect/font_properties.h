// TfrmFontProperties ("Properties for ..."): what the system and the font file tell about one
// font of the font list, in three tabs: General (names, file, type, pitch, family, scripts,
// styles), Details (the text metrics) and Names (the file's name strings). Each request opens
// a window of its own; closing it destroys it.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/asker.h"
#include "forms/scoped_handles.h"
#include "forms/window.h"
#include "inspect/font_details.h"

// What the TrueType reader made of an entry's font file.
struct TFontFileDescription {
  std::string path;
  std::string copyright, family, subfamily, fullName, version, trademark;
};

class TfrmFontProperties : public gy::forms::TWindow {
 public:
  TfrmFontProperties(HWND owner, gy::forms::TAsker& asker);

  // Filled in this order before the window shows: the entry's caption and file description,
  // the face whose metrics are shown, the file's names.
  void FillGeneral(const std::string& caption, const std::optional<TFontFileDescription>& file);
  void FillDetails(const std::string& face);
  void FillNames(const std::optional<TFontFileDescription>& file);
  // The program's help on a help context ("&Help", the caption's help button, F1).
  std::function<void(int context)> OnHelp;
  // Whether the registry lists a TrueType font of a full name (tests give their own).
  std::function<bool(const std::string& fullName)> IsInstalled;

  // The parts, for tests and screenshots.
  std::string Value(int id) const;
  bool Visible(int id) const;
  HWND Control(int id) const;
  std::vector<std::string> Items(int id) const;
  std::vector<std::pair<std::string, std::string>> DetailGrid() const;
  int TabCount() const;
  void SelectTab(int tab);
  int TypeImage() const { return typeImage_; }

  enum : int {
    kTabsId = 400,
    kIconId,
    kSampleId,
    kFullNameId,
    kFaceId,
    kFileNameId,
    kFolderId,
    kSizeId,
    kPitchId,
    kFamilyId,
    kTypeId,
    kScriptsId,
    kStylesId,
    kInstalledId,
    kDeviceId,
    kDetailsId,
    kIllustrationId,
    kNameId,
    kFamilyNameId,
    kVersionId,
    kCopyrightId,
    kTrademarkId,
    kHelpId,
    kFirstLabelId = 440,
  };

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  HWND Make(const char* className, const char* caption, DWORD style, int id, int tab,
            DWORD exStyle = 0);
  void CreateControls();
  void Layout();
  void ShowTab(int tab);
  LRESULT DrawDetail(NMLVCUSTOMDRAW& draw);
  void DrawIcon(const DRAWITEMSTRUCT& item) const;
  void DrawIllustration(const DRAWITEMSTRUCT& item) const;

  gy::forms::TAsker& asker_;
  UINT dpi_ = 96;
  gy::forms::TFontHandle font_, boldFont_, sampleFont_, faceFont_;
  std::array<std::unique_ptr<gy::forms::TWindow>, 3> pages_;
  std::vector<std::pair<HWND, int>> tabControls_;
  std::map<int, HWND> controls_;
  std::vector<TDetailRow> rows_;
  int typeImage_ = -1;
  bool namesShown_ = true;
};
