// TMainForm: the Folder view (reading a folder's fonts as temporary fonts) and the favourite
// folders.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>

#include "folder/font_finder.h"
#include "forms/menu.h"
#include "main/main_form.h"
#include "ttf/ttf_faces.h"
#include "ttf/ttf_registry_name.h"

using namespace gy::forms;

namespace {

constexpr int kFavouriteImage = 30;
constexpr int kFixedFavouriteItems = 3;  // Add, Organize, the separator

// The hourglass for as long as the object lives.
class TWaitCursor {
 public:
  TWaitCursor() : old_(SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32514)))) {}  // IDC_WAIT
  ~TWaitCursor() { SetCursor(old_); }
  TWaitCursor(const TWaitCursor&) = delete;
  TWaitCursor& operator=(const TWaitCursor&) = delete;

 private:
  HCURSOR old_;
};

// The readable faces of a font file: a TrueType file's one face, read by the TrueType reader,
// or with OpenType files included every face of any font file.
std::vector<std::unique_ptr<TTrueTypeFont>> ReadableFaces(const std::string& path,
                                                          bool includeOpenType) {
  std::vector<std::unique_ptr<TTrueTypeFont>> faces;
  auto usable = [](const TTrueTypeFont& font) {
    const std::string& name = font.GetNameTable().FullName;
    return !name.empty() && name != kBadFontName;
  };
  if (!includeOpenType) {
    auto font = std::make_unique<TTrueTypeFont>(path);
    if (usable(*font)) faces.push_back(std::move(font));
    return faces;
  }
  for (int face = 0, count = CountFontFaces(path); face < count; ++face) {
    auto font = std::make_unique<TTrueTypeFont>(path, face);
    if (usable(*font)) faces.push_back(std::move(font));
  }
  return faces;
}

std::string Counted(size_t count, const char* text) { return std::to_string(count) + text; }

}  // namespace

void TMainForm::CreateFolderArea() {
  folderArea_.Create(Handle());
  folderArea_.OnReadFolder = [this](const std::string& folder) { ReadFolderFonts(folder); };
  folderArea_.OnAddFavourite = [this] { AddFolderToFavourites(); };
  folderArea_.OnFavouritesMenu = [this](POINT corner) {
    TrackPopup(favouritesPopup_, TMenuKind::FavouritesPopup, corner);
  };
  folderArea_.OnHint = [this](const std::string& hint) { ShowMyHint(hint); };
  SetMenuDefaultItem(FavouritesPopup(), IDM_ADD_FAVOURITE, FALSE);
}

// The favourite-folder image beside each favourite, on the menu's own colour, at the size of
// the window's art set.
void TMainForm::DrawFavouriteBitmap(int imageSize) {
  TWindowDC screen(nullptr);
  TCreatedDC memory(CreateCompatibleDC(screen.Get()));
  favouriteBitmap_.Reset(CreateCompatibleBitmap(screen.Get(), imageSize, imageSize));
  TSelectedObject selected(memory.Get(), favouriteBitmap_.Get());
  RECT square{0, 0, imageSize, imageSize};
  FillRect(memory.Get(), &square, GetSysColorBrush(COLOR_MENU));
  ImageList_Draw(menuImages_.Get(), kFavouriteImage, memory.Get(), 0, 0, ILD_TRANSPARENT);
}

void TMainForm::ProcessMessages() {
  if (OnProcessMessages) OnProcessMessages();
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));  // for the program's own loop
      return;
    }
    if (PreviewMessage(message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

bool TMainForm::AddFolderFontItem(const std::string& path, const TInstalledFontsKey& installed) {
  std::vector<std::unique_ptr<TTrueTypeFont>> faces =
      ReadableFaces(path, folderArea_.IncludeOpenType());
  if (faces.empty()) return false;
  std::vector<std::string> fullNames;
  for (const auto& face : faces) fullNames.push_back(face->GetNameTable().FullName);
  bool refused = !fonts_.AddTemporaryFile(path);
  int image = refused ? 4 : installed.ContainsValue(FontRegistryValueName(path, fullNames)) ? 5 : 0;
  for (size_t i = 0; i < faces.size(); ++i)
    fonts_.AddTrueTypeFont(std::move(faces[i]), fullNames[i], image);
  return true;
}

void TMainForm::ReadFolderFonts(const std::string& folder) {
  TWaitCursor wait;
  unsigned generation = listGeneration_;
  // Whether the list is still this read's after messages were worked off: another view or
  // folder may have been loaded meanwhile, or the window closed.
  auto listIsOurs = [&] { return Exists() && generation == listGeneration_; };
  stopped_ = false;
  TFontSearch search{folder, folderArea_.SearchSubFolders(), folderArea_.IncludeOpenType()};
  std::optional<std::vector<std::string>> found =
      FindFontFiles(search, [&](const std::string& entered) {
        statusBar_.SetText(0, "Searching " + entered + "...");
        ProcessMessages();
        return !stopped_ && listIsOurs();
      });
  if (!listIsOurs()) return;
  if (!found || found->empty()) {
    stopped_ = true;
    statusBar_.SetText(0, "");
    return;
  }

  stopped_ = true;
  TListView& view = fonts_.View();
  view.BeginUpdate();
  EmptyFontList();
  generation = listGeneration_;
  view.SetColumns({"Font Name", "File Name", "Path"});
  // From the first font added on, every way out of this read (a stop, an error, another view
  // loaded while messages are worked off, the window closing) takes the fonts out again.
  fonts_.SetTemporaryFonts(true);
  statusBar_.SetText(0, "Reading temporary fonts...");
  statusBar_.SetText(1, "");
  UpdateWindow(Handle());
  int count = static_cast<int>(found->size());
  progress_.SetMax(count);
  progress_.SetPosition(0);
  progress_.SetVisible(true);

  stopped_ = false;
  TInstalledFontsKey installed(installedFontsRoot_, installedFontsKey_);
  // A progress bar repaints itself at every move: it moves in twenty steps at most.
  int stride = std::max(1, count / 20);
  for (int i = 0; i < count; ++i) {
    try {
      AddFolderFontItem((*found)[static_cast<size_t>(i)], installed);
    } catch (const std::exception&) {
      // A file that cannot be read is not listed.
    }
    if (i % 20 == 0) {
      ProcessMessages();
      if (!listIsOurs()) {
        view.EndUpdate();
        return;
      }
      if (stopped_) break;
    }
    if ((i + 1) % stride == 0) progress_.SetPosition(i + 1);
  }
  stopped_ = true;
  progress_.SetPosition(0);
  progress_.SetVisible(false);

  size_t entries = static_cast<size_t>(view.Count());
  statusBar_.SetText(0, Counted(entries, " fonts temporarily installed."));
  statusBar_.SetText(1, Counted(entries, " fonts"));
  UpdateWindow(Handle());
  view.SizeColumnsToContents();
  view.EndUpdate();
  SendMessageTimeoutA(HWND_BROADCAST, WM_FONTCHANGE, 0, 0, SMTO_ABORTIFHUNG, 1000, nullptr);
  UpdateViewTypeControls(TViewType::Folder);
}

void TMainForm::SetFavouriteFolders(std::vector<std::string> folders) {
  favourites_ = std::move(folders);
  BuildFavouritesMenu();
}

void TMainForm::BuildFavouritesMenu() {
  HMENU menu = FavouritesPopup();
  while (GetMenuItemCount(menu) > kFixedFavouriteItems)
    DeleteMenu(menu, static_cast<UINT>(kFixedFavouriteItems), MF_BYPOSITION);
  for (size_t n = 0; n < favourites_.size(); ++n) {
    int command = IDM_FAVOURITE_FIRST + static_cast<int>(n);
    if (command > IDM_FAVOURITE_LAST) break;
    MENUITEMINFOA item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_ID | MIIM_STRING | MIIM_BITMAP;
    item.wID = static_cast<UINT>(command);
    item.dwTypeData = const_cast<char*>(favourites_[n].c_str());
    item.hbmpItem = favouriteBitmap_.Get();
    InsertMenuItemA(menu, static_cast<UINT>(GetMenuItemCount(menu)), TRUE, &item);
  }
}

void TMainForm::AddFolderToFavourites() {
  if (!folderArea_.HasValidFolder()) {
    asker_.ShowMessage(
        "You have to select manother Folder. Glyphary\ris unable to Add Folder to Favourites.");
    return;
  }
  favourites_.push_back(folderArea_.FolderPath());
  BuildFavouritesMenu();
}

void TMainForm::FavouriteFolderClicked(int index) {
  if (index < 0 || index >= static_cast<int>(favourites_.size())) return;
  folderArea_.BrowseTo(favourites_[static_cast<size_t>(index)]);
}

void TMainForm::OrganizeFavourites() {
  if (organizer_ && organizer_->Exists()) {
    organizer_->Show(SW_SHOWNORMAL);
    SetForegroundWindow(organizer_->Handle());
    return;
  }
  organizer_ = std::make_unique<TfrmOrganizeFavourites>(
      Handle(), menuImages_.Get(), favourites_,
      [this](std::vector<std::string> folders) { SetFavouriteFolders(std::move(folders)); });
}
