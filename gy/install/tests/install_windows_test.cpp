// Installing and deleting font files with a scratch Fonts folder and a scratch registry key,
// the error messenger and the installation summary.
#include <windows.h>
#include <shlwapi.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "fontproc/win/tests/system_fonts.h"
#include "forms/scoped_handles.h"
#include "forms/scripted_asker.h"
#include "install/error_messenger.h"
#include "install/font_installer.h"
#include "install/installed_info.h"
#include "testsupport/program_under_test.h"
#include "ttf/tests/ttf_builder.h"

namespace {

namespace fs = std::filesystem;
using gy::forms::TAnswer;
using gy::forms::TModalWindow;
using gy::forms::TScriptedAsker;

// A key under HKEY_CURRENT_USER, writable by the user running the tests. SetUp deletes and
// recreates it; TearDown deletes it.
constexpr char kScratchKey[] = "Software\\Quillmark\\GlypharyTest\\InstalledFonts";

// Widens byte by byte, which holds for the ASCII names the tests use.
std::u16string Utf16(const std::string& text) { return std::u16string(text.begin(), text.end()); }

// Windows name records 1, 2 and 4 (family, subfamily, full name), with the full name also used as
// family.
TrueTypeFileBuilder Names(const std::string& fullName) {
  TrueTypeFileBuilder names;
  names.MicrosoftName(1, Utf16(fullName))
      .MicrosoftName(2, u"Regular")
      .MicrosoftName(4, Utf16(fullName));
  return names;
}

// Creates missing folders first, so a test can write where SetUp made none.
void Write(const fs::path& file, const Bytes& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

std::string Win(const fs::path& path) { return testsupport::WindowsPath(path.string()); }

// What the error messenger showed, page by page.
struct TShownError {
  // One entry per messenger shown; Pages is 2 only when a solution was given.
  std::string Name, Message, Solution;
  int Pages = 0;
};

class Installer : public testing::Test {
 protected:
  // Each test starts from an empty install folder with Fonts and source subfolders and an empty
  // scratch key. Every messenger shown is recorded instead of waiting for a user, and the
  // reference dynamic_cast throws if any other window is shown modally.
  void SetUp() override {
    root = fs::path(TEST_BINARY_DIR) / "install";
    fs::remove_all(root);
    fs::create_directories(root / "Fonts");
    fs::create_directories(root / "source");
    SHDeleteKeyA(HKEY_CURRENT_USER, kScratchKey);
    gy::forms::TRegistryKey key;
    RegCreateKeyExA(HKEY_CURRENT_USER, kScratchKey, 0, nullptr, 0, KEY_WRITE, nullptr,
                    key.Receive(), nullptr);
    asker.OnModal = [this](TModalWindow& window) {
      auto& messenger = dynamic_cast<TfmErrorMsg&>(window);
      errors.push_back({messenger.ErrorName(), messenger.MessageText(), messenger.SolutionText(),
                        messenger.PageCount()});
    };
  }
  // Takes every file a test recorded in added out of the running font table, and drops the key.
  void TearDown() override {
    for (const std::string& file : added) RemoveFontResourceA(file.c_str());
    SHDeleteKeyA(HKEY_CURRENT_USER, kScratchKey);
  }
  std::string FontsFolder() const { return Win(root / "Fonts") + "\\"; }
  // Reads a value as the installer wrote it; none when the key or value is missing.
  std::optional<std::string> Value(const std::string& name) const {
    gy::forms::TRegistryKey key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kScratchKey, 0, KEY_QUERY_VALUE, key.Receive()) !=
        ERROR_SUCCESS)
      return std::nullopt;
    char data[512] = "";
    DWORD size = sizeof data;
    if (RegQueryValueExA(key.Get(), name.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(data),
                         &size) != ERROR_SUCCESS)
      return std::nullopt;
    return std::string(data);
  }
  // A real font under a name of the test's own; false when the system offers none to copy.
  bool WriteRealFont(const fs::path& file, const std::string& fullName) {
    // Real outline data is needed because the font table refuses files of names only; the system
    // font's names are replaced by the test's.
    auto system = SystemOutlineFontBytes();
    if (!system) return false;
    Write(file, WithNames(*system, Names(fullName)));
    return true;
  }

  fs::path root;
  TScriptedAsker asker;
  std::vector<TShownError> errors;
  std::vector<std::string> added;  // files put into the font table, taken out at the end
  // A fresh installer per call, with no owner and the scratch folder and key in place of the
  // system's.
  TFontInstaller installer() {
    return {asker, nullptr, {FontsFolder(), HKEY_CURRENT_USER, kScratchKey}};
  }
};

// The read-only and hidden source checks that the copy ends up with the archive attribute only,
// and that the source stays.
TEST_F(Installer, CopiesRegistersAndAddsAFontAndRemovesItAgain) {
  fs::path source = root / "source" / "gyalpha.ttf";
  if (!WriteRealFont(source, "Gy Install Alpha")) GTEST_SKIP() << "no TrueType file to copy";
  SetFileAttributesA(Win(source).c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN);
  std::string target = FontsFolder() + "gyalpha.ttf";
  // Recorded before installing, so TearDown takes the font out even when an expectation fails.
  added.push_back(target);

  EXPECT_TRUE(installer().InstallFontFile(Win(source), true));
  EXPECT_EQ(Value("Gy Install Alpha (TrueType)"), "gyalpha.ttf");
  EXPECT_EQ(GetFileAttributesA(target.c_str()), static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE));
  EXPECT_TRUE(fs::exists(source));
  EXPECT_TRUE(errors.empty());

  // A bare file name lies in the Fonts folder.
  EXPECT_TRUE(installer().RemoveFontFile("gyalpha.ttf"));
  EXPECT_FALSE(fs::exists(root / "Fonts" / "gyalpha.ttf"));
  EXPECT_EQ(Value("Gy Install Alpha (TrueType)"), std::nullopt);
  EXPECT_TRUE(errors.empty());
  SetFileAttributesA(Win(source).c_str(), FILE_ATTRIBUTE_NORMAL);
}

// Without copying, the value holds the full source path and nothing lands in the Fonts folder.
TEST_F(Installer, WithoutCopyingRegistersTheFullPathAndLeavesTheFile) {
  fs::path source = root / "source" / "gybeta.ttf";
  if (!WriteRealFont(source, "Gy Install Beta")) GTEST_SKIP() << "no TrueType file to copy";
  added.push_back(Win(source));
  EXPECT_TRUE(installer().InstallFontFile(Win(source), false));
  EXPECT_EQ(Value("Gy Install Beta (TrueType)"), Win(source));
  EXPECT_FALSE(fs::exists(root / "Fonts" / "gybeta.ttf"));
}

// Built from name tables only, so naming works but the font table refuses them. Each install
// writes its registry value, reports the font-table message and returns false. The collection's
// value joins both face names with " & ".
TEST_F(Installer, NamesOpenTypeFilesAndCollectionsAsWindowsDoes) {
  Write(root / "source" / "gyotto.otf",
        Names("Gy Otto").Version(TrueTypeFileBuilder::kOpenTypeVersion).Build());
  Write(root / "source" / "gypair.ttc",
        FontCollectionBuilder().Face(Names("Gy Pair")).Face(Names("Gy Pair Bold")).Build());
  // The font table refuses files of names only: registered all the same, and said so.
  EXPECT_FALSE(installer().InstallFontFile(Win(root / "source" / "gyotto.otf"), false));
  EXPECT_FALSE(installer().InstallFontFile(Win(root / "source" / "gypair.ttc"), false));
  EXPECT_EQ(Value("Gy Otto (OpenType)"), Win(root / "source" / "gyotto.otf"));
  EXPECT_EQ(Value("Gy Pair & Gy Pair Bold (TrueType)"), Win(root / "source" / "gypair.ttc"));
  // One report per file; only the first is checked in full.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].Name, Win(root / "source" / "gyotto.otf"));
  EXPECT_EQ(errors[0].Message,
            "The font \"Gy Otto\" could not be added to the Windows font table, but has been "
            "properly installed on your harddrive and added to the Registry. The font will work "
            "next time you start Windows.");
  EXPECT_EQ(errors[0].Solution, "Restart your computer to correct the error.");
}

// Only a Mac name record, no Windows one. The copy happens before the names are read, so the file
// stays in the Fonts folder, the error is named by the bare file name, and a Solution page exists.
TEST_F(Installer, AFileWithoutAWindowsFullNameIsCopiedButNotRegistered) {
  Write(root / "source" / "gymac.ttf", TrueTypeFileBuilder().MacName(4, "Gy Mac").Build());
  EXPECT_FALSE(installer().InstallFontFile(Win(root / "source" / "gymac.ttf"), true));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].Name, "gymac.ttf");
  EXPECT_EQ(errors[0].Message,
            "There was an error reading the file. The font has not been added to the Registry.");
  EXPECT_EQ(errors[0].Pages, 2);
  EXPECT_TRUE(fs::exists(root / "Fonts" / "gymac.ttf"));
}

// The first No leaves both files alone and asks exactly once with Yes/No. The Yes run overwrites
// the old file and registers the new name; its result goes unchecked, since a names-only font
// cannot enter the font table.
TEST_F(Installer, AnExistingFileIsOverwrittenOnlyWhenTheUserSaysYes) {
  Write(root / "source" / "gysame.ttf", Names("Gy Same New").Build());
  Write(root / "Fonts" / "gysame.ttf", Names("Gy Same Old").Build());
  asker.Answer(TAnswer::No);
  EXPECT_FALSE(installer().InstallFontFile(Win(root / "source" / "gysame.ttf"), true));
  EXPECT_EQ(asker.Texts(),
            std::vector<std::string>{
                "The file 'gysame.ttf' already exist!\rDo you want to overwrite the file?"});
  EXPECT_EQ(asker.Asked[0].Buttons, gy::forms::TButtons::YesNo);
  EXPECT_TRUE(errors.empty());

  asker.Answer(TAnswer::Yes);
  installer().InstallFontFile(Win(root / "source" / "gysame.ttf"), true);
  EXPECT_EQ(Value("Gy Same New (TrueType)"), "gysame.ttf");
  std::ifstream copied(root / "Fonts" / "gysame.ttf", std::ios::binary);
  Bytes bytes((std::istreambuf_iterator<char>(copied)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, Names("Gy Same New").Build());
}

TEST_F(Installer, AFileInTheFontsFolderIsNeverCopiedOntoItself) {
  Bytes font = Names("Gy Resident").Build();
  Write(root / "Fonts" / "gyresident.ttf", font);
  // An upper-case spelling of a file already in the folder is refused without a question, leaving
  // the file the same size and unregistered.
  EXPECT_FALSE(installer().InstallFontFile(FontsFolder() + "GYRESIDENT.TTF", true));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].Message,
            "The font file already lies in the Fonts folder and cannot be copied onto itself. The "
            "font has not been installed.");
  EXPECT_TRUE(asker.Asked.empty());
  EXPECT_EQ(fs::file_size(root / "Fonts" / "gyresident.ttf"), font.size());
  EXPECT_EQ(Value("Gy Resident (TrueType)"), std::nullopt);
}

// Never registered nor loaded: the table removal fails and is reported, the file still goes to the
// Recycle Bin, then the missing value is reported under face name and path.
TEST_F(Installer, RemovingReportsWhatCouldNotBeDone) {
  // Registered nowhere: the file goes, the registry value cannot.
  Write(root / "Fonts" / "gyloose.ttf", Names("Gy Loose").Build());
  EXPECT_FALSE(installer().RemoveFontFile(FontsFolder() + "gyloose.ttf"));
  EXPECT_FALSE(fs::exists(root / "Fonts" / "gyloose.ttf"));
  ASSERT_EQ(errors.size(), 2u);  // not in the font table, not in the registry
  EXPECT_EQ(errors[0].Message,
            "The font could not be removed from the Windows font table. It's in use by another "
            "process and will automatically be removed on a later occasion.");
  EXPECT_EQ(errors[0].Pages, 1);
  EXPECT_EQ(errors[1].Name, "Gy Loose (" + FontsFolder() + "gyloose.ttf)");
  EXPECT_EQ(errors[1].Solution, "Restart your computer to fix this problem.");

  // A file that is gone cannot go to the Recycle Bin.
  errors.clear();
  // A missing file fails both the table removal and the deletion; the second report is the
  // deletion one, and the registry is not reached.
  EXPECT_FALSE(installer().RemoveFontFile(FontsFolder() + "gone.ttf"));
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[1].Message,
            "The font could not be deleted from the drive. You may need to delete it manually.");
}

// The folder is padded to exactly 240 characters. A name of length n then holds folder, backslash,
// n - folder - 5 letters and ".ttf", giving 254 and 255 in total. Only the 254-character file can
// be sent to the Recycle Bin; the other stays.
TEST_F(Installer, TheRecycleBinTakesPathsOfAtMost254Characters) {
  fs::create_directories(root / "long");
  std::string folder = Win(root / "long") + "\\";
  folder += std::string(240 - folder.size(), 'd');
  ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
  auto named = [&](size_t length, char letter) {
    return folder + "\\" + std::string(length - folder.size() - 5, letter) + ".ttf";
  };
  std::string fits = named(254, 'f'), tooLong = named(255, 'g');
  // Each file is created empty inside a temporary TKernelHandle, which is destroyed at the end of
  // the statement.
  for (const std::string& path : {fits, tooLong})
    gy::forms::TKernelHandle(
        CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  EXPECT_FALSE(SendFileToRecycleBin(tooLong));
  EXPECT_NE(GetFileAttributesA(tooLong.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(SendFileToRecycleBin(fits));
  EXPECT_EQ(GetFileAttributesA(fits.c_str()), INVALID_FILE_ATTRIBUTES);
}

// Without confirm nothing is asked, even for zero. With it, zero only informs, one font says
// "selected font", more give the count, and only Yes goes on.
TEST(ConfirmFontDelete, AsksAsTheSelectionNeeds) {
  struct Case {
    bool confirm;
    int selected;
    std::optional<TAnswer> answer;
    bool goOn;
    std::string asked;
  };
  const Case kCases[] = {
      {false, 0, std::nullopt, true, ""},
      {false, 3, std::nullopt, true, ""},
      {true, 0, std::nullopt, false, "You haven't selected any fonts!"},
      {true, 1, TAnswer::Yes, true,
       "Are you sure you want to send the \rselected font to the Recycle Bin?"},
      {true, 3, TAnswer::Yes, true,
       "Are you sure you want to send the \rselected 3 fonts to the Recycle Bin?"},
      {true, 2, TAnswer::No, false,
       "Are you sure you want to send the \rselected 2 fonts to the Recycle Bin?"},
  };
  for (const Case& c : kCases) {
    TScriptedAsker asker;
    // Only cases that ask a Yes/No question get a scripted answer.
    if (c.answer) asker.Answer(*c.answer);
    EXPECT_EQ(ConfirmFontDelete(asker, c.confirm, c.selected), c.goOn) << c.selected;
    EXPECT_EQ(asker.Texts(),
              c.asked.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.asked});
  }
}

// The second call gives no solution, so the messenger has the Message page only; the solution page
// is chosen only when two pages exist.
TEST(ErrorMessenger, ShowsTheMessageAndTheSolutionOnTwoPages) {
  TScriptedAsker asker;
  std::vector<std::string> seen;
  asker.OnModal = [&](TModalWindow& window) {
    auto& messenger = dynamic_cast<TfmErrorMsg&>(window);
    seen.push_back(std::to_string(messenger.PageCount()));
    for (int page = 0; page < messenger.PageCount(); ++page)
      seen.push_back(messenger.PageCaption(page));
    seen.push_back(messenger.ShowsMessage() ? "message shown" : "message hidden");
    if (messenger.PageCount() > 1) {
      messenger.SetActivePage(1);
      seen.push_back(messenger.ShowsSolution() && !messenger.ShowsMessage() ? "solution shown"
                                                                            : "solution hidden");
    }
  };
  ShowErrorMessage(asker, nullptr, "Gy Sans (C:\\Fonts\\gysans.ttf)", "It failed.", "Try again.");
  ShowErrorMessage(asker, nullptr, "C:\\gone.txt", "Gone.");
  EXPECT_EQ(asker.ModalCaptions,
            (std::vector<std::string>{"Glyphary Messenger", "Glyphary Messenger"}));
  EXPECT_EQ(seen, (std::vector<std::string>{"2", " Message ", " Solution ", "message shown",
                                            "solution shown", "1", " Message ", "message shown"}));
}

// The 120-x path sets the list's horizontal extent. Deleting it shrinks the extent to the short
// path, and clearing drops it to 0. The client is 8 above the upper panel when closed and 128 when
// open.
TEST(InstallationSummary, CountsAndListsTheFailedFiles) {
  std::string longPath = "C:\\A very long folder name for fonts\\that goes on and on\\" +
                         std::string(120, 'x') + ".ttf";
  TfmInstalledInfo info(nullptr, 3, 1, {"C:\\Fonts\\a.ttf", longPath});
  info.ShowWithoutLoop();
  EXPECT_EQ(info.Caption(), "Status for Installation");
  EXPECT_EQ(info.SelectedText(), "3");
  EXPECT_EQ(info.InstalledText(), "1");
  EXPECT_EQ(info.NotInstalledText(), "2");
  EXPECT_TRUE(info.DetailsOffered());
  EXPECT_EQ(info.ClientHeight(), info.UpperPanelHeight() + 8);
  ASSERT_EQ(info.FailedList().Count(), 2);
  EXPECT_EQ(info.FailedList().HorizontalExtent(), info.FailedList().ItemWidth(longPath));

  info.ToggleDetails();
  EXPECT_EQ(info.DetailsCaption(), "<< Details");
  EXPECT_EQ(info.ClientHeight(), info.UpperPanelHeight() + 128);
  EXPECT_TRUE(IsWindowVisible(info.FailedList().Handle()));
  info.ToggleDetails();
  EXPECT_EQ(info.DetailsCaption(), "Details >>");
  EXPECT_EQ(info.ClientHeight(), info.UpperPanelHeight() + 8);
  EXPECT_FALSE(IsWindowVisible(info.FailedList().Handle()));

  // The widest path deleted, the extent shrinks to the next.
  info.FailedList().Delete(1);
  EXPECT_EQ(info.FailedList().HorizontalExtent(), info.FailedList().ItemWidth("C:\\Fonts\\a.ttf"));
  info.FailedList().Clear();
  EXPECT_EQ(info.FailedList().HorizontalExtent(), 0);

  // With no failed files, Details is not offered.
  TfmInstalledInfo allInstalled(nullptr, 2, 2, {});
  allInstalled.ShowWithoutLoop();
  EXPECT_FALSE(allInstalled.DetailsOffered());
}

}  // namespace
