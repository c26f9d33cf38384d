// Installing and deleting fonts from the real main window, with a scratch Fonts folder and a
// scratch installed-fonts key.
#include "main/tests/form_fixture.h"

#include <shlwapi.h>

#include "forms/menu.h"
#include "install/error_messenger.h"
#include "install/installed_info.h"

namespace gytest {
namespace {

// The form is pointed at this key with SetInstalledFontsKey, so registering and unregistering
// write under the current user; it is deleted at both setup and teardown.
constexpr char kScratchKey[] = "Software\\Quillmark\\GlypharyTest\\MainFormFonts";
constexpr char kShellFolders[] =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

class InstallAndDelete : public MainFormTest {
 protected:
  // The folders are emptied, the key is recreated empty, the Shell Folders "Fonts" value is
  // pointed at the test Fonts folder, and each modal window is recorded as text in `shown`.
  void SetUp() override {
    fontsFolder = FreshFolder("install-fonts");
    source = FreshFolder("install-source");
    SHDeleteKeyA(HKEY_CURRENT_USER, kScratchKey);
    gy::forms::TRegistryKey key;
    RegCreateKeyExA(HKEY_CURRENT_USER, kScratchKey, 0, nullptr, 0, KEY_WRITE, nullptr,
                    key.Receive(), nullptr);
    // Held in a member so the Fonts value keeps pointing at the test folder for the fixture's
    // whole life.
    shellFonts = std::make_unique<gy::forms::TScopedRegistryValue>(
        HKEY_CURRENT_USER, kShellFolders, "Fonts", WindowsFolder(fontsFolder));
    // A summary reads e.g. "summary 2 1 1 details": selected, installed and not installed counts,
    // then " details" only when offered; each failed file follows as its own "failed" line.
    asker.OnModal = [this](gy::forms::TModalWindow& window) {
      if (auto* summary = dynamic_cast<TfmInstalledInfo*>(&window)) {
        shown.push_back("summary " + summary->SelectedText() + " " + summary->InstalledText() +
                        " " + summary->NotInstalledText() +
                        (summary->DetailsOffered() ? " details" : ""));
        for (int i = 0; i < summary->FailedList().Count(); ++i)
          shown.push_back("failed " + summary->FailedList().Text(i));
      } else if (auto* messenger = dynamic_cast<TfmErrorMsg*>(&window)) {
        shown.push_back("messenger " + messenger->ErrorName());
      }
    };
  }
  void TearDown() override {
    for (const std::string& file : {WindowsFolder(fontsFolder) + "gyalpha.ttf"})
      RemoveFontResourceA(file.c_str());
    SHDeleteKeyA(HKEY_CURRENT_USER, kScratchKey);
  }
  std::unique_ptr<TMainForm> CreateWithScratchKey() {
    auto form = Create();
    form->SetInstalledFontsKey(HKEY_CURRENT_USER, kScratchKey);
    return form;
  }
  // The size counts the terminating null, e.g. "A.ttf" is written as 6 bytes.
  void Register(const std::string& valueName, const std::string& data) {
    gy::forms::TRegistryKey key;
    RegOpenKeyExA(HKEY_CURRENT_USER, kScratchKey, 0, KEY_SET_VALUE, key.Receive());
    RegSetValueExA(key.Get(), valueName.c_str(), 0, REG_SZ,
                   reinterpret_cast<const BYTE*>(data.c_str()),
                   static_cast<DWORD>(data.size() + 1));
  }
  // Only the value's existence is checked; its data and type are not read.
  bool Registered(const std::string& valueName) {
    gy::forms::TRegistryKey key;
    RegOpenKeyExA(HKEY_CURRENT_USER, kScratchKey, 0, KEY_QUERY_VALUE, key.Receive());
    return RegQueryValueExA(key.Get(), valueName.c_str(), nullptr, nullptr, nullptr, nullptr) ==
           ERROR_SUCCESS;
  }

  fs::path fontsFolder, source;
  std::unique_ptr<gy::forms::TScopedRegistryValue> shellFonts;
  std::vector<std::string> shown;
};

// Alpha is a real font and beta only a naming table, so installing both gives one success and one
// failure.
TEST_F(InstallAndDelete, InstallsTheSelectedFolderFontsAndSumsUp) {
  if (!WriteRealFont(source / "gyalpha.ttf", "Gy Setup Alpha")) GTEST_SKIP() << "no TrueType file";
  WriteNamesOnlyFont(source / "gybeta.ttf", "Gy Setup Beta");
  auto form = CreateWithScratchKey();
  form->Command(IDM_VIEW_FOLDER);
  form->ReadFolderFonts(WindowsFolder(source));
  ASSERT_EQ(form->Fonts().View().Count(), 2);
  EXPECT_TRUE(form->CommandEnabled(IDM_INSTALL));
  form->Fonts().View().SelectAll(true);
  form->Command(IDM_INSTALL);

  // The messenger for the refused file is shown before the summary.
  EXPECT_EQ(shown, (std::vector<std::string>{"messenger gybeta.ttf", "summary 2 1 1 details",
                                             "failed " + WindowsFolder(source) + "gybeta.ttf"}));
  EXPECT_TRUE(Registered("Gy Setup Alpha (TrueType)"));
  EXPECT_TRUE(fs::exists(fontsFolder / "gyalpha.ttf"));

  // Everything installed: no details to offer.
  shown.clear();
  form->Fonts().View().SelectAll(false);
  form->Fonts().View().SetSelected(0, true);
  // With copying off the second install registers the source file where it lies, which is why its
  // font resource is removed by hand at the end: TearDown only removes the Fonts-folder copy.
  form->Command(IDM_COPY_TO_FONTS_FOLDER);  // off: registered where it lies
  form->Command(IDM_INSTALL);
  EXPECT_EQ(shown, std::vector<std::string>{"summary 1 1 0"});
  form.reset();
  RemoveFontResourceA((WindowsFolder(source) + "gyalpha.ttf").c_str());
}

TEST_F(InstallAndDelete, DeletesTheSelectedFontsAndKeepsTheOneThatFailed) {
  for (const char* name : {"Gy Doomed A", "Gy Doomed B", "Gy Doomed C"}) {
    // substr(10) drops "Gy Doomed " (ten characters), leaving "A", "B" and "C".
    std::string file = std::string(name).substr(10) + ".ttf";  // A.ttf, B.ttf, C.ttf
    WriteNamesOnlyFont(fontsFolder / file, name);
    Register(std::string(name) + " (TrueType)", file);
  }
  auto form = CreateWithScratchKey();
  form->Command(IDM_VIEW_INSTALLED);
  auto& list = form->Fonts().View();
  ASSERT_EQ(Captions(*form),
            (std::vector<std::string>{"Gy Doomed A", "Gy Doomed B", "Gy Doomed C"}));
  // The installed view gives image 5 to an entry whose registry value exists, as every one here
  // does.
  EXPECT_EQ(list.Image(0), 5);

  // Nothing selected, confirmation on: said and done.
  list.SelectAll(false);
  form->Command(IDM_DELETE);
  EXPECT_EQ(asker.Texts(), std::vector<std::string>{"You haven't selected any fonts!"});

  list.SetSelected(0, true);
  list.SetSelected(2, true);
  // C.ttf stays registered but its file is gone, so its deletion is the one that fails.
  fs::remove(fontsFolder / "C.ttf");  // cannot go to the Recycle Bin any more
  asker.Asked.clear();
  asker.Answer(gy::forms::TAnswer::No);
  // Answering No must leave all three entries; the question counts the two selected fonts.
  form->Command(IDM_DELETE);
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(asker.Texts(),
            std::vector<std::string>{
                "Are you sure you want to send the \rselected 2 fonts to the Recycle Bin?"});

  // A goes from the list, the key and the disk; C stays listed and registered because its file
  // could not be sent to the Recycle Bin.
  form->Command(IDM_DELETE);
  EXPECT_EQ(Captions(*form), (std::vector<std::string>{"Gy Doomed B", "Gy Doomed C"}));
  // The one that failed stays selected; the entry one place (one deletion) before it becomes
  // the list's item.
  EXPECT_TRUE(list.Selected(1));
  EXPECT_TRUE(list.Selected(0));
  EXPECT_FALSE(Registered("Gy Doomed A (TrueType)"));
  EXPECT_FALSE(fs::exists(fontsFolder / "A.ttf"));
  EXPECT_TRUE(Registered("Gy Doomed C (TrueType)"));
  EXPECT_EQ(form->StatusBar().Text(1), "2 of 2 fonts selected");

  // Confirmation off and nothing selected: nothing happens, nothing is said.
  form->Command(IDM_CONFIRM_DELETE);
  list.SelectAll(false);
  asker.Asked.clear();
  shown.clear();
  form->Command(IDM_DELETE);
  EXPECT_TRUE(asker.Asked.empty());
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(list.Count(), 2);
}

}  // namespace
}  // namespace gytest
