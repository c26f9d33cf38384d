// What the window tests of the Folder view, installing and the samples share: a main window
// made with a scripted asker and a store the test controls, test folders, font files written
// for the test, and the font table as GDI enumerates it.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "fontproc/win/tests/system_fonts.h"
#include "forms/scripted_asker.h"
#include "forms/tests/registry_value.h"
#include "main/main_form.h"
#include "testsupport/program_under_test.h"
#include "ttf/tests/ttf_builder.h"

namespace gytest {

namespace fs = std::filesystem;

// A store that hands out given settings and keeps what the window writes.
class TRecordingStore : public TSettingsStore {
 public:
  void Read(TMainSettings& settings) override { settings = Given; }
  void Write(const TMainSettings& settings) override {
    Written = settings;
    ++Writes;
  }
  TMainSettings Given;
  TMainSettings Written;
  int Writes = 0;
};

// A test folder under the build tree, emptied at the start.
inline fs::path FreshFolder(const std::string& name) {
  fs::path folder = fs::path(TEST_BINARY_DIR) / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// The Windows path of a folder with its trailing backslash, or of a file.
inline std::string WindowsFolder(const fs::path& folder) {
  return testsupport::WindowsPath(folder.string()) + "\\";
}
inline std::string WindowsFile(const fs::path& file) {
  return testsupport::WindowsPath(file.string());
}

inline void WriteBytes(const fs::path& file, const Bytes& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

inline std::u16string Utf16(const std::string& ascii) {
  return std::u16string(ascii.begin(), ascii.end());
}

// The names the font list reads of a file: family, style name, full name.
inline TrueTypeFileBuilder Names(const std::string& family, const std::string& style,
                                 const std::string& fullName) {
  TrueTypeFileBuilder names;
  names.MicrosoftName(1, Utf16(family))
      .MicrosoftName(2, Utf16(style))
      .MicrosoftName(4, Utf16(fullName));
  return names;
}

// A file holding only a naming table: listed by name, refused by the font table.
inline void WriteNamesOnlyFont(const fs::path& file, const std::string& fullName) {
  WriteBytes(file, Names(fullName, "Regular", fullName).Build());
}

// A real font that GDI accepts, under a family of the test's own (one no system has).
inline bool WriteRealFont(const fs::path& file, const std::string& family) {
  std::optional<Bytes> system = SystemOutlineFontBytes();
  if (!system) return false;
  WriteBytes(file, WithNames(*system, Names(family, "Regular", family)));
  return true;
}

// How many faces the screen offers (each once, whatever its character sets), and whether it
// offers `face`.
inline int ScreenFaceCount() {
  std::set<std::string> faces;
  LOGFONTA all{};
  all.lfCharSet = DEFAULT_CHARSET;
  gy::forms::TWindowDC screen(nullptr);
  EnumFontFamiliesExA(
      screen.Get(), &all,
      [](const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM seen) {
        reinterpret_cast<std::set<std::string>*>(seen)->insert(font->lfFaceName);
        return 1;
      },
      reinterpret_cast<LPARAM>(&faces), 0);
  return static_cast<int>(faces.size());
}
inline bool ScreenOffers(const std::string& face) {
  bool found = false;
  LOGFONTA wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  face.copy(wanted.lfFaceName, LF_FACESIZE - 1);
  gy::forms::TWindowDC screen(nullptr);
  EnumFontFamiliesExA(
      screen.Get(), &wanted,
      [](const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM seen) {
        *reinterpret_cast<bool*>(seen) = true;
        return 0;
      },
      reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

class MainFormTest : public testing::Test {
 protected:
  std::unique_ptr<TMainForm> Create() {
    auto form = std::make_unique<TMainForm>(asker, store);
    form->ShowMain();
    return form;
  }
  static std::vector<std::string> Captions(TMainForm& form) {
    std::vector<std::string> captions;
    for (int i = 0; i < form.Fonts().View().Count(); ++i)
      captions.push_back(form.Fonts().View().Caption(i));
    return captions;
  }
  static int IndexOf(TMainForm& form, const std::string& caption) {
    for (int i = 0; i < form.Fonts().View().Count(); ++i)
      if (form.Fonts().View().Caption(i) == caption) return i;
    return -1;
  }

  gy::forms::TScriptedAsker asker;
  TRecordingStore store;
};

}  // namespace gytest
