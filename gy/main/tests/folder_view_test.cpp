// The Folder view in the real main window: reading a folder's fonts as temporary fonts,
// stopping, leaving, and the favourite folders.
#include "main/tests/form_fixture.h"

#include <commctrl.h>

#include "forms/menu.h"

namespace gytest {
namespace {

// Each test gets a fresh folder holding two real fonts, a file of names only, a file that is no
// font, and a real font in a sub-folder; the screen's face count is taken last, so tests can check
// that it returns to facesBefore. Tests are skipped when no real font can be copied.
class FolderView : public MainFormTest {
 protected:
  void SetUp() override {
    folder = FreshFolder("folder-view");
    if (!WriteRealFont(folder / "gyalpha.ttf", "Gy Folder Alpha") ||
        !WriteRealFont(folder / "GYBETA.TTF", "Gy Folder Beta"))
      GTEST_SKIP() << "the system's Fonts folder holds no TrueType file to copy";
    WriteNamesOnlyFont(folder / "names-only.ttf", "Gy Names Only");
    WriteBytes(folder / "corrupt.ttf", Bytes{'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'});
    WriteRealFont(folder / "sub" / "gygamma.ttf", "Gy Folder Gamma");
    facesBefore = ScreenFaceCount();
  }
  std::string Folder() const { return WindowsFolder(folder); }
  // Posts Esc the `nth` time the read works off messages while the status bar shows `phase`.
  void PressEscAt(TMainForm& form, const std::string& phase, int nth) {
    // calls is the lambda's own counter, kept between calls by mutable; rfind(phase, 0) == 0 tests
    // that the status text begins with `phase`. Esc is posted, so the read meets it the next time
    // it works off messages.
    form.OnProcessMessages = [&form, phase, nth, calls = 0]() mutable {
      if (form.StatusBar().Text(0).rfind(phase, 0) == 0 && ++calls == nth)
        PostMessageA(form.Handle(), WM_KEYDOWN, VK_ESCAPE, 0);
    };
  }

  fs::path folder;
  int facesBefore = 0;
};

TEST_F(FolderView, ListsTheReadableFilesAsTemporaryFontsAndTakesThemOutAgain) {
  auto form = Create();
  form->Command(IDM_VIEW_FOLDER);
  form->ReadFolderFonts(Folder());

  auto& list = form->Fonts().View();
  // The file that is no font is not listed; the names-only one is.
  EXPECT_EQ(Captions(*form),
            (std::vector<std::string>{"Gy Folder Alpha", "Gy Folder Beta", "Gy Names Only"}));
  ASSERT_EQ(list.ColumnCount(), 3);
  EXPECT_EQ(list.ColumnCaption(2), "Path");
  EXPECT_EQ(list.SubItem(1, 1), "GYBETA.TTF");
  EXPECT_EQ(list.SubItem(1, 2), Folder());
  EXPECT_EQ(list.Image(0), 0);
  EXPECT_EQ(list.Image(2), 4);  // the font table refuses a file of names only
  EXPECT_EQ(form->StatusBar().Text(0), "3 fonts temporarily installed.");
  EXPECT_EQ(form->StatusBar().Text(1), "3 fonts");
  EXPECT_FALSE(form->Progress().Visible());
  EXPECT_TRUE(form->Fonts().TemporaryFonts());
  // Temporary fonts offer Install but not Delete.
  EXPECT_TRUE(form->CommandWanted(IDM_INSTALL));
  EXPECT_FALSE(form->CommandWanted(IDM_DELETE));
  EXPECT_TRUE(ScreenOffers("Gy Folder Alpha"));
  // Two faces more: the names-only file is listed but not in the font table, and the sub-folder is
  // not read yet.
  EXPECT_EQ(ScreenFaceCount(), facesBefore + 2);

  // With sub-folders the next read replaces the list, and the first read's fonts stay in the
  // font table only as long as they are listed.
  form->FolderArea().SetChecks(true, true, true);
  form->ReadFolderFonts(Folder());
  EXPECT_EQ(form->StatusBar().Text(0), "4 fonts temporarily installed.");
  // Four listed and three faces: the names-only file again stays out, and the first read's faces
  // are not counted twice.
  EXPECT_EQ(ScreenFaceCount(), facesBefore + 3);

  // Loading another view takes every folder font out before it lists its own.
  form->Command(IDM_VIEW_SCREEN);
  EXPECT_FALSE(form->Fonts().TemporaryFonts());
  EXPECT_FALSE(ScreenOffers("Gy Folder Gamma"));
  EXPECT_EQ(ScreenFaceCount(), facesBefore);
  // Nothing was asked along the way.
  EXPECT_TRUE(asker.Asked.empty());
}

TEST_F(FolderView, AFolderWithoutFontsKeepsThePreviousList) {
  fs::path empty = FreshFolder("folder-view-empty");
  auto form = Create();
  form->Command(IDM_VIEW_FOLDER);
  form->ReadFolderFonts(Folder());
  form->ReadFolderFonts(WindowsFolder(empty));
  // The empty folder leaves the three entries and their two faces in place; only the status text
  // is cleared.
  EXPECT_EQ(form->Fonts().View().Count(), 3);
  EXPECT_EQ(form->StatusBar().Text(0), "");
  EXPECT_EQ(ScreenFaceCount(), facesBefore + 2);
}

TEST_F(FolderView, EscDuringTheSearchKeepsThePreviousList) {
  auto form = Create();
  form->Command(IDM_VIEW_FOLDER);
  form->ReadFolderFonts(Folder());
  std::vector<std::string> before = Captions(*form);
  fs::path other = FreshFolder("folder-view-other");
  WriteNamesOnlyFont(other / "other.ttf", "Gy Other");
  // Esc falls at the first message point of the search, before the other folder's font was read.
  PressEscAt(*form, "Searching ", 1);
  form->ReadFolderFonts(WindowsFolder(other));
  EXPECT_EQ(Captions(*form), before);
  EXPECT_EQ(form->StatusBar().Text(0), "");
  // Stopped still reports the Esc after the read has returned.
  EXPECT_TRUE(form->Stopped());
}

TEST_F(FolderView, EscWhileReadingKeepsWhatWasRead) {
  fs::path many = FreshFolder("folder-view-many");
  // Forty-five files, named Gy Many 00 to Gy Many 44, so the read has message points beyond the
  // second one, where Esc falls.
  for (int i = 0; i < 45; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "Gy Many %02d", i);
    WriteNamesOnlyFont(many / (std::string(name) + ".ttf"), name);
  }
  auto form = Create();
  form->Command(IDM_VIEW_FOLDER);
  // Messages are worked off before the first file and after every twentieth: Esc at the
  // second of those points stops after 21 files.
  PressEscAt(*form, "Reading temporary fonts", 2);
  form->ReadFolderFonts(WindowsFolder(many));
  EXPECT_EQ(form->Fonts().View().Count(), 21);
  EXPECT_EQ(form->StatusBar().Text(0), "21 fonts temporarily installed.");
  EXPECT_TRUE(form->Fonts().TemporaryFonts());
  EXPECT_FALSE(form->Progress().Visible());
}

TEST_F(FolderView, EveryWayOutOfAReadTakesItsFontsOut) {
  // Another view loaded while the read works off messages: the read ends, and the folder
  // fonts it had added are out of the font table again.
  {
    auto form = Create();
    form->Command(IDM_VIEW_FOLDER);
    // done makes the switch happen only once, at the first message point of the reading phase;
    // loading Installed there ends the read.
    form->OnProcessMessages = [&form, done = false]() mutable {
      if (done || form->StatusBar().Text(0) != "Reading temporary fonts...") return;
      done = true;
      form->Command(IDM_VIEW_INSTALLED);
    };
    form->ReadFolderFonts(Folder());
    // The view switched to, Installed, is the one left showing.
    EXPECT_EQ(form->ViewType(), TViewType::Installed);
    EXPECT_EQ(IndexOf(*form, "Gy Folder Alpha"), -1);
    EXPECT_EQ(ScreenFaceCount(), facesBefore);
  }
  // The window closed during the read.
  auto form = Create();
  form->Command(IDM_VIEW_FOLDER);
  form->OnProcessMessages = [&form] {
    if (form->StatusBar().Text(0) == "Reading temporary fonts...") DestroyWindow(form->Handle());
  };
  form->ReadFolderFonts(Folder());
  EXPECT_FALSE(form->Exists());
  EXPECT_EQ(ScreenFaceCount(), facesBefore);
  // Messages still queued after the window's end are dispatched here rather than left for a later
  // test.
  MSG quit;
  while (PeekMessageA(&quit, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&quit);
}

TEST_F(FolderView, OpenTypeFilesAndCollectionsOnlyWhenIncluded) {
  fs::path modern = FreshFolder("folder-view-opentype");
  // Gives the file the OpenType version, so that it counts as an .otf font.
  WriteBytes(modern / "gyotto.otf", Names("Gy Otto", "Regular", "Gy Otto")
                                        .Version(TrueTypeFileBuilder::kOpenTypeVersion)
                                        .Build());
  // A collection of two faces; each is listed, the second with face index 1 and the collection's
  // path.
  WriteBytes(modern / "gypair.ttc", FontCollectionBuilder()
                                        .Face(Names("Gy Pair", "Regular", "Gy Pair"))
                                        .Face(Names("Gy Pair", "Bold", "Gy Pair Bold"))
                                        .Build());
  WriteNamesOnlyFont(modern / "gyplain.ttf", "Gy Plain");
  auto form = Create();
  form->Command(IDM_VIEW_FOLDER);
  form->ReadFolderFonts(WindowsFolder(modern));
  EXPECT_EQ(Captions(*form),
            (std::vector<std::string>{"Gy Otto", "Gy Pair", "Gy Pair Bold", "Gy Plain"}));
  ASSERT_NE(form->Fonts().Font(2), nullptr);
  EXPECT_EQ(form->Fonts().Font(2)->FaceIndex(), 1);
  EXPECT_EQ(form->Fonts().FilePath(2), WindowsFolder(modern) + "gypair.ttc");

  // With the checks set to (false, true, false), only the plain .ttf file is read.
  form->FolderArea().SetChecks(false, true, false);
  form->ReadFolderFonts(WindowsFolder(modern));
  EXPECT_EQ(Captions(*form), std::vector<std::string>{"Gy Plain"});
}

TEST_F(FolderView, AFolderFontThatIsInstalledShowsImageFive) {
  // Marks Beta as installed under gybeta.ttf while the folder's file is named GYBETA.TTF, so the
  // match here does not depend on letter case.
  gy::forms::TScopedRegistryValue installed(HKEY_LOCAL_MACHINE, InstalledFontsKey(),
                                            "Gy Folder Beta (TrueType)", "gybeta.ttf");
  if (!installed.Applied()) GTEST_SKIP() << "no right to write the installed-fonts key";
  auto form = Create();
  form->Command(IDM_VIEW_FOLDER);
  form->ReadFolderFonts(Folder());
  // Image 5 for the installed file, 0 for one that is not installed.
  EXPECT_EQ(form->Fonts().View().Image(IndexOf(*form, "Gy Folder Beta")), 5);
  EXPECT_EQ(form->Fonts().View().Image(IndexOf(*form, "Gy Folder Alpha")), 0);
}

TEST_F(FolderView, FavouriteFoldersAreAddedChosenAndKept) {
  store.Given.FavouriteFolders = {"C:\\Kept\\"};
  auto form = Create();
  HMENU menu = form->FavouritesPopup();
  // The one kept favourite and three more items.
  ASSERT_EQ(GetMenuItemCount(menu), 4);
  EXPECT_EQ(gy::forms::ItemCaption(menu, IDM_FAVOURITE_FIRST), "C:\\Kept\\");
  EXPECT_EQ(gy::forms::ItemCaption(menu, IDM_ADD_FAVOURITE), "Add Folder to Favourites  ");
  EXPECT_EQ(GetMenuDefaultItem(menu, FALSE, 0), static_cast<UINT>(IDM_ADD_FAVOURITE));

  form->Command(IDM_VIEW_FOLDER);
  // Before a folder is chosen, adding only shows this message, kept word for word with its \r.
  form->Command(IDM_ADD_FAVOURITE);
  EXPECT_EQ(asker.Texts(),
            std::vector<std::string>{"You have to select manother Folder. "
                                     "Glyphary\ris unable to Add Folder to Favourites."});
  ASSERT_TRUE(form->FolderArea().Tree().SelectPath(Folder()));
  EXPECT_EQ(form->Fonts().View().Count(), 3);  // read at once: AutoRetrieve is on
  form->Command(IDM_ADD_FAVOURITE);
  // The new favourite follows the kept one.
  EXPECT_EQ(gy::forms::ItemCaption(menu, IDM_FAVOURITE_FIRST + 1), Folder());

  // Highlighting a favourite's item puts its path in the status text.
  SendMessageA(form->Handle(), WM_MENUSELECT, MAKEWPARAM(IDM_FAVOURITE_FIRST + 1, MF_HILITE),
               reinterpret_cast<LPARAM>(menu));
  EXPECT_EQ(form->StatusBar().Text(0), "Changes to \"" + Folder() + "\" Folder");

  // A favourite that cannot be reached says so and leaves no valid folder.
  asker.Asked.clear();
  form->Command(IDM_FAVOURITE_FIRST);
  ASSERT_EQ(asker.Asked.size(), 1u);
  EXPECT_EQ(
      asker.Asked[0].Text.rfind("Glyphary was not able to browse to this Favourite Folder:", 0),
      0u);
  EXPECT_EQ(form->FolderArea().FolderPath(), "Not a valid Folder");

  // Destroying the form writes the favourites to the store and leaves no folder font in the font
  // table.
  form.reset();
  EXPECT_EQ(store.Written.FavouriteFolders, (std::vector<std::string>{"C:\\Kept\\", Folder()}));
  EXPECT_EQ(ScreenFaceCount(), facesBefore);
}

}  // namespace
}  // namespace gytest

namespace gytest {
namespace {

TEST_F(MainFormTest, TheOrganiserEditsACopyOfTheFavourites) {
  store.Given.FavouriteFolders = {"C:\\A\\", "C:\\B\\", "C:\\C\\"};
  auto form = Create();
  form->Command(IDM_ORGANIZE_FAVOURITES);
  TfrmOrganizeFavourites* organizer = form->Organizer();
  ASSERT_NE(organizer, nullptr);
  EXPECT_EQ(gy::forms::WindowText(organizer->Handle()), "Organize Favourites");
  EXPECT_EQ(organizer->Favourites(), store.Given.FavouriteFolders);

  // The root can be neither deleted, moved nor renamed.
  organizer->Select(-1);
  EXPECT_FALSE(organizer->DeleteEnabled() || organizer->UpEnabled() || organizer->DownEnabled());
  EXPECT_EQ(TreeView_EditLabel(organizer->Tree(), TreeView_GetRoot(organizer->Tree())), nullptr);
  organizer->Select(0);
  // The first item may move down but not up.
  EXPECT_TRUE(organizer->DeleteEnabled() && organizer->DownEnabled() && !organizer->UpEnabled());
  organizer->Select(2);
  EXPECT_TRUE(organizer->UpEnabled() && !organizer->DownEnabled());

  organizer->MoveSelected(-1);  // C above B
  organizer->Select(0);
  organizer->DeleteSelected();  // A goes
  // Each AddFavourite starts a label edit; TVM_ENDEDITLABELNOW with TRUE cancels it, so the item
  // keeps <New Favourite>.
  organizer->AddFavourite();
  SendMessageA(organizer->Tree(), TVM_ENDEDITLABELNOW, TRUE, 0);
  organizer->AddFavourite();
  SendMessageA(organizer->Tree(), TVM_ENDEDITLABELNOW, TRUE, 0);
  // AcceptEdit renames the selected item, the second new one, and adds the closing backslash.
  organizer->AcceptEdit("D:\\Type");
  organizer->AcceptEdit("");  // an empty text changes nothing
  EXPECT_EQ(organizer->Favourites(),
            (std::vector<std::string>{"C:\\C\\", "C:\\B\\", "<New Favourite>", "D:\\Type\\"}));
  EXPECT_EQ(form->FavouriteFolders(), store.Given.FavouriteFolders);  // nothing taken yet

  // Asked again, the open organiser comes to the front.
  form->Command(IDM_ORGANIZE_FAVOURITES);
  EXPECT_EQ(form->Organizer(), organizer);
  // Ok hands the edited list to the form.
  organizer->Ok();
  EXPECT_EQ(form->FavouriteFolders(),
            (std::vector<std::string>{"C:\\C\\", "C:\\B\\", "<New Favourite>", "D:\\Type\\"}));
  // Three fixed items plus one per favourite: 4 earlier with one favourite, 7 now with four.
  EXPECT_EQ(GetMenuItemCount(form->FavouritesPopup()), 3 + 4);

  // Cancel drops the changes.
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
  form->Command(IDM_ORGANIZE_FAVOURITES);
  form->Organizer()->Select(0);
  form->Organizer()->DeleteSelected();
  form->Organizer()->Cancel();
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
  // Once messages are worked off, the cancelled organiser is gone and the form still has its four
  // favourites.
  EXPECT_FALSE(form->Organizer()->Exists());
  EXPECT_EQ(form->FavouriteFolders().size(), 4u);
}

}  // namespace
}  // namespace gytest
