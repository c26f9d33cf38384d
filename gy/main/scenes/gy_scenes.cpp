// Sets GY's windows up in one of a few states and leaves them open, for a screenshot:
//   gy_scenes folder FOLDER | edit | compare | messenger | summary | organiser | docks |
//             preview METHOD [100] | print TAB | properties TAB | ansi H|V|S
// Windows that GY shows modally are shown here without their loop. Run by scripts/gy-scenes.
#include <windows.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "forms/win_asker.h"
#include "install/error_messenger.h"
#include "install/installed_info.h"
#include "main/main_form.h"

namespace {

// Shows modal windows and leaves them open.
class TOpenAsker : public gy::forms::TWinAsker {
 public:
  // Shows the window and returns at once, so the later steps of the scene run and the loop at the
  // end of main keeps the window open.
  void RunModal(gy::forms::TModalWindow& window) override { window.ShowWithoutLoop(); }
};

// Every Read hands out the settings main set up and every write is dropped, so a scene starts from
// those settings whatever a real store would hold.
class TGivenStore : public TSettingsStore {
 public:
  // The whole object is replaced, so the fields main leaves alone keep their defaults.
  void Read(TMainSettings& settings) override { settings = Given; }
  void Write(const TMainSettings&) override {}
  TMainSettings Given;
};

// Clears the selection, then selects each entry whose caption matches one of `captions`; a caption
// that matches no entry is passed over.
void SelectByCaption(TMainForm& form, std::initializer_list<const char*> captions) {
  auto& list = form.Fonts().View();
  list.SelectAll(false);
  for (const char* caption : captions)
    for (int i = 0; i < list.Count(); ++i)
      if (list.Caption(i) == caption) list.SetSelected(i, true);
}

}  // namespace

int main(int argc, char** argv) {
  // Without an argument the edit scene is set up.
  std::string scene = argc > 1 ? argv[1] : "edit";
  TOpenAsker asker;
  TGivenStore store;
  store.Given.Width = 820;
  store.Given.Height = 560;
  store.Given.Left = 20;
  store.Given.Top = 20;
  store.Given.FontListWidth = 230;
  store.Given.FavouriteFolders = {"C:\\windows\\Fonts\\", "Z:\\usr\\share\\fonts\\"};
  if (scene == "docks") {
    store.Given.Toolbars[kOperationToolbarName] = {true, "dckLeft", 0, 0, 0, 0};
    store.Given.Toolbars[kTextToolbarName] = {true, "", 0, 0, 420, 380};
  }
  if (scene == "compare") store.Given.CompareList = true;
  if (scene == "preview") {
    // The method comes from the second argument, 0 without one; method 2 gets a sample size of 16
    // instead of 24.
    store.Given.PrintValues["PrintMethod"] = argc > 2 ? argv[2] : "0";
    store.Given.PrintValues["FontNameSize"] = "9";
    store.Given.PrintValues["FontSampleSize"] =
        argc > 2 && std::string(argv[2]) == "2" ? "16" : "24";
  }
  store.Given.FontSize = scene == "compare" ? "20" : "28";
  TMainForm form(asker, store);
  // The asker can only be given its owner once the form's window exists.
  asker.SetOwner(form.Handle());
  form.ShowMain();
  // Held outside the branches, so these windows live on through the message loop.
  std::unique_ptr<TfmErrorMsg> messenger;
  std::unique_ptr<TfmInstalledInfo> summary;

  // The folder scene without a folder argument only shows the main window.
  if (scene == "folder" && argc > 2) {
    form.Command(IDM_VIEW_FOLDER);
    form.FolderArea().SetChecks(true, true, true);
    form.FolderArea().Tree().SelectPath(argv[2]);
  } else if (scene == "edit") {
    SelectByCaption(form, {"DejaVu Serif"});
    form.Command(IDM_ITALIC);
  } else if (scene == "compare") {
    SelectByCaption(form, {"DejaVu Sans", "DejaVu Serif", "Liberation Mono", "Liberation Serif",
                           "Tahoma", "DejaVu Sans Mono"});
    form.Command(IDM_BOLD);
  } else if (scene == "messenger") {
    messenger = std::make_unique<TfmErrorMsg>(form.Handle());
    messenger->SetErrorName("Gy Sans Bold (C:\\windows\\Fonts\\gysansb.ttf)");
    messenger->SetMessage(
        "The font could not be deleted from the drive. You may need to delete it manually.");
    messenger->SetSolution("Make sure you're not using the font in another program.");
    messenger->ShowWithoutLoop();
  } else if (scene == "summary") {
    summary = std::make_unique<TfmInstalledInfo>(
        form.Handle(), 5, 3,
        std::vector<std::string>{
            "Z:\\usr\\share\\fonts\\truetype\\broken\\NotReallyAFont-Regular.ttf",
            "C:\\Users\\Public\\Downloads\\fonts\\Refused.ttf"});
    summary->ShowWithoutLoop();
    summary->ToggleDetails();
  } else if (scene == "organiser") {
    form.Command(IDM_ORGANIZE_FAVOURITES);
  } else if (scene == "ansi") {
    SelectByCaption(form, {"DejaVu Serif"});
    form.Command(IDM_ANSI_TABLE);
    TfmASCII& table = form.AnsiTable();
    std::string grid = argc > 2 ? argv[2] : "V";
    // H and S pick their grids; any other letter, or none, gives the vertical one.
    table.SetGrid(grid == "H"   ? TAnsiGrid::Horizontal
                  : grid == "S" ? TAnsiGrid::Standard
                                : TAnsiGrid::Vertical);
    table.SelectCode(65);
    // Topmost, so the table stays above the main window; SWP_NOSIZE keeps its size.
    SetWindowPos(table.Handle(), HWND_TOPMOST, 380, 60, 0, 0, SWP_NOSIZE);
  } else if (scene == "properties") {
    form.Command(IDM_VIEW_INSTALLED);
    auto& list = form.Fonts().View();
    list.SelectAll(false);
    int chosen = 0;
    // The last entry captioned Tahoma wins; with none, entry 0 is chosen.
    for (int i = 0; i < list.Count(); ++i)
      if (list.Caption(i) == "Tahoma") chosen = i;
    list.SetSelected(chosen, true);
    form.Command(IDM_FONT_PROPERTIES);
    // Nothing is moved or tabbed when no properties window opened.
    if (!form.PropertiesWindows().empty()) {
      HWND window = form.PropertiesWindows().back()->Handle();
      SetWindowPos(window, HWND_TOP, 60, 40, 0, 0, SWP_NOSIZE);
      form.PropertiesWindows().back()->SelectTab(argc > 2 ? std::atoi(argv[2]) : 0);
    }
  } else if (scene == "print") {
    form.Command(IDM_PRINT_SETTINGS);
    SetWindowPos(form.PrintForm().Handle(), HWND_TOP, 60, 40, 0, 0, SWP_NOSIZE);
    form.PrintForm().SelectTab(argc > 2 ? std::atoi(argv[2]) : 0);
    if (argc > 2 && std::string(argv[2]) == "2") SetFocus(form.PrintForm().TextBox(2));
  } else if (scene == "preview") {
    SelectByCaption(form, {"DejaVu Sans", "DejaVu Serif", "Liberation Mono", "Liberation Serif",
                           "Tahoma", "DejaVu Sans Mono", "Liberation Sans", "DejaVu Sans Condensed",
                           "Liberation Sans Narrow", "Wingdings", "Symbol", "Courier New"});
    // The preview window is placed before the command shows it.
    SetWindowPos(form.PrintPreview().Handle(), nullptr, 40, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    form.Command(IDM_PRINT_PREVIEW);
    // A third argument of 100 zooms the preview, once shown, to 100.
    if (argc > 3 && std::string(argv[3]) == "100") form.PrintPreview().Zoom100();
  }

  MSG message;
  // GetMessageA returns 0 on WM_QUIT and -1 on error, and both end the loop.
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    // A message the form takes in PreviewMessage is neither translated nor dispatched.
    if (form.PreviewMessage(message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}
