// TMainForm: installing the selected fonts and deleting them.
#include <windows.h>

#include <map>

#include "forms/menu.h"
#include "install/font_installer.h"
#include "install/installed_info.h"
#include "main/main_form.h"

using namespace gy::forms;

void TMainForm::SetInstalledFontsKey(HKEY root, std::string key) {
  installedFontsRoot_ = root;
  installedFontsKey_ = std::move(key);
}

void TMainForm::popFontsInstallClick() {
  TFontInstaller installer(asker_, Handle(),
                           {fontsFolder_, installedFontsRoot_, installedFontsKey_});
  bool copy = ItemChecked(MainMenu(), IDM_COPY_TO_FONTS_FOLDER);
  std::vector<std::string> failed;
  // Every face of a collection is an entry of its own: its file is installed once.
  std::map<std::string, bool> installedFiles;
  int selected = 0, installed = 0;
  const TListView& view = fonts_.View();
  for (int i = view.FirstSelected(); i >= 0; i = view.NextSelected(i)) {
    ++selected;
    std::string path = fonts_.FilePath(i);
    auto [file, firstTime] = installedFiles.try_emplace(path, false);
    if (firstTime) {
      file->second = installer.InstallFontFile(path, copy);
      if (!file->second) failed.push_back(path);
    }
    if (file->second) ++installed;
  }
  SendMessageTimeoutA(HWND_BROADCAST, WM_FONTCHANGE, 0, 0, SMTO_ABORTIFHUNG, 1000, nullptr);
  TfmInstalledInfo summary(Handle(), selected, installed, failed);
  asker_.RunModal(summary);
}

void TMainForm::DeleteFonts() {
  TListView& view = fonts_.View();
  if (!ConfirmFontDelete(asker_, ItemChecked(MainMenu(), IDM_CONFIRM_DELETE), view.SelectedCount()))
    return;
  TFontInstaller installer(asker_, Handle(),
                           {fontsFolder_, installedFontsRoot_, installedFontsKey_});
  int deleted = 0;
  view.BeginUpdate();
  for (int i = view.Count() - 1; i >= 0; --i) {
    if (!view.Selected(i) || !installer.RemoveFontFile(fonts_.FilePath(i))) continue;
    view.SetSelected(i, false);  // drops its compare item
    fonts_.Delete(i);
    ++deleted;
  }
  // The entry `deleted` places before the first one still selected becomes the list's item.
  int first = view.FirstSelected();
  if (first >= 0 && first - deleted >= 0) {
    view.SetSelected(first - deleted, true);
    view.SetFocusedItem(first - deleted);
  }
  view.EndUpdate();
  UpdateSelectionCount();
}
