// The real gy.exe on a folder of Debian's font files: its Folder view lists them (OpenType
// files and collections included), it installs one into a scratch Fonts folder, lists it in
// its Installed view and deletes it again.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

#include "forms/tests/registry_value.h"
#include "res/resource.h"
#include "testsupport/program_under_test.h"
#include "ttf/ttf_faces.h"
#include "ttf/ttf_registry_name.h"

namespace {

namespace fs = std::filesystem;
using gy::forms::TScopedRegistryValue;

std::string gProgram;

constexpr char kGlyphary[] = "Software\\Quillmark\\Glyphary";
constexpr char kShellFolders[] =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
constexpr char kInstalledFonts[] = "Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";

// Waits (the limit only keeps a broken run from hanging) until `done` holds.
bool WaitFor(const std::function<bool()>& done) {
  auto start = std::chrono::steady_clock::now();
  while (!done()) {
    if (std::chrono::steady_clock::now() - start > std::chrono::seconds(60)) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

int ItemCount(HWND list) { return static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0)); }

// Selects entry `index` alone in the list view of process `processId`: the item record the
// message points at has to lie in that process.
void SelectOnly(DWORD processId, HWND list, int index) {
  HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, processId);
  ASSERT_NE(process, nullptr);
  void* remote = VirtualAllocEx(process, nullptr, sizeof(LVITEMA), MEM_COMMIT, PAGE_READWRITE);
  for (auto [item, state] :
       {std::pair{-1, 0u}, std::pair{index, UINT(LVIS_SELECTED | LVIS_FOCUSED)}}) {
    LVITEMA change{};
    change.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    change.state = state;
    WriteProcessMemory(process, remote, &change, sizeof change, nullptr);
    SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(item),
                 reinterpret_cast<LPARAM>(remote));
  }
  VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  CloseHandle(process);
}

std::string Win(const fs::path& path) { return testsupport::WindowsPath(path.string()); }

bool Registered(const std::string& valueName) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kInstalledFonts, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
    return false;
  bool found =
      RegQueryValueExA(key, valueName.c_str(), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
  RegCloseKey(key);
  return found;
}

TEST(GyFolderView, ListsDebianFontsInstallsOneAndDeletesIt) {
  const std::vector<fs::path> sources = {
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
      "/usr/share/fonts/opentype/cantarell/Cantarell-Regular.otf",
      "/usr/share/fonts/opentype/cantarell/Cantarell-Bold.otf",
      "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};
  fs::path root = fs::path(TEST_BINARY_DIR) / "e2e";
  fs::remove_all(root);
  fs::create_directories(root / "source");
  fs::create_directories(root / "Fonts");
  int faces = 0;
  for (const fs::path& source : sources) {
    std::error_code error;
    fs::copy_file(source, root / "source" / source.filename(), error);
    if (error) GTEST_SKIP() << "this system has no " << source;
    faces += CountFontFaces(Win(root / "source" / source.filename()));
  }
  ASSERT_EQ(faces, 5);  // the collection holds two faces

  TScopedRegistryValue fontsFolder(HKEY_CURRENT_USER, kShellFolders, "Fonts",
                                   Win(root / "Fonts") + "\\");
  std::vector<std::unique_ptr<TScopedRegistryValue>> settings;
  for (auto [name, value] : std::initializer_list<std::pair<const char*, std::string>>{
           {"ConfirmFontDelete", "0"},
           {"ToFontsFolder", "1"},
           {"ViewType", "Screen"},
           {"ckbAutoRetrieve_Checked", "True"},
           {"ckbIncludeOpenType_Checked", "True"},
           {"ckbSearchSubFolders_Checked", "False"}})
    settings.push_back(
        std::make_unique<TScopedRegistryValue>(HKEY_CURRENT_USER, kGlyphary, name, value));
  settings.push_back(std::make_unique<TScopedRegistryValue>(
      HKEY_CURRENT_USER, std::string(kGlyphary) + "\\FavouriteFolders", "FavouriteFolder_0",
      Win(root / "source") + "\\"));
  std::string valueName =
      FontRegistryValueName("DejaVuSans.ttf", std::vector<std::string>{"DejaVu Sans"});
  TScopedRegistryValue installed(HKEY_LOCAL_MACHINE, kInstalledFonts, valueName, std::nullopt);
  if (!installed.Applied()) GTEST_SKIP() << "no right to write the installed-fonts key";

  testsupport::ProgramUnderTest gy(testsupport::WindowsPath(gProgram), "");
  ASSERT_TRUE(gy.Started());
  HWND main = gy.WaitForWindow("Glyphary", 30000);
  ASSERT_NE(main, nullptr);
  HWND list = FindWindowExA(main, nullptr, "SysListView32", nullptr);
  ASSERT_NE(list, nullptr);

  // The Folder view, on the favourite folder: read at once.
  SendMessageA(main, WM_COMMAND, IDM_VIEW_FOLDER, 0);
  PostMessageA(main, WM_COMMAND, IDM_FAVOURITE_FIRST, 0);
  EXPECT_TRUE(WaitFor([&] { return ItemCount(list) == faces; })) << ItemCount(list);

  // Install DejaVu Sans (after the two Cantarell faces, before the two WenQuanYi ones): the
  // summary comes up, the Fonts folder and the registry hold it.
  SelectOnly(gy.ProcessId(), list, 2);
  EXPECT_EQ(SendMessageA(list, LVM_GETSELECTEDCOUNT, 0, 0), 1);
  PostMessageA(main, WM_COMMAND, IDM_INSTALL, 0);
  HWND summary = gy.WaitForWindow("Status for Installation", 30000);
  ASSERT_NE(summary, nullptr);
  PostMessageA(summary, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(WaitFor([&] { return !IsWindow(summary) || !IsWindowVisible(summary); }));
  EXPECT_TRUE(fs::exists(root / "Fonts" / "DejaVuSans.ttf"));
  EXPECT_TRUE(Registered(valueName));

  // The Installed view lists it; Delete (no confirmation) takes it away again.
  PostMessageA(main, WM_COMMAND, IDM_VIEW_INSTALLED, 0);
  EXPECT_TRUE(WaitFor([&] { return ItemCount(list) == 1; }));
  PostMessageA(main, WM_COMMAND, IDM_DELETE, 0);
  // Where the system has the same face from elsewhere (Wine reads the machine's own fonts),
  // the file stays in the font table: the messenger says so and the deletion goes on.
  EXPECT_TRUE(WaitFor([&] {
    if (HWND messenger = gy.WaitForWindow("Glyphary Messenger", 0))
      PostMessageA(messenger, WM_COMMAND, IDCANCEL, 0);
    return ItemCount(list) == 0;
  }));
  EXPECT_FALSE(fs::exists(root / "Fonts" / "DejaVuSans.ttf"));
  EXPECT_FALSE(Registered(valueName));

  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_EQ(gy.WaitForExit(30000), 0);
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (argc < 2) {
    fprintf(stderr, "usage: gy_folder_e2e_test PATH-OF-GY.EXE\n");
    return 2;
  }
  gProgram = argv[1];
  return RUN_ALL_TESTS();
}
