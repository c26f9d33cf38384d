// The settings in a scratch registry key of the current user.
#include <windows.h>

#include <gtest/gtest.h>

#include "forms/scoped_handles.h"
#include "settings/main_settings.h"
#include "settings/registry_values.h"

namespace {

constexpr char kScratchKey[] = "Software\\Quillmark\\GlypharyTest\\Settings";

class RegistrySettings : public testing::Test {
 protected:
  // Deleting the root key "" clears the whole scratch key before and after each test, so no test
  // sees values left by another.
  void SetUp() override { values.DeleteKey(""); }
  void TearDown() override { values.DeleteKey(""); }
  TRegistryValues values{HKEY_CURRENT_USER, kScratchKey};
};

TEST_F(RegistrySettings, RoundTripThroughTheRegistry) {
  TMainSettings written;
  written.Height = 0x17C + 1;
  // With its top bit set this is negative as int32 (-2147483640), and the check below expects that
  // signed decimal text.
  written.FontColor = static_cast<std::int32_t>(0x80000008u);
  written.FavouriteFolders = {"C:\\Fonts\\", "Z:\\usr\\share\\fonts\\"};
  written.Toolbars[kOperationToolbarName] = {};
  written.Toolbars[kTextToolbarName] = {true, "", 0, 0, 40, 60};
  written.SearchSubFolders = true;
  TValuesSettingsStore store(values);
  store.Write(written);
  TMainSettings read;
  store.Read(read);
  EXPECT_EQ(read, written);
  // Colours are stored as signed decimal, and this check box's state is stored as "True" rather
  // than "1".
  EXPECT_EQ(values.Read("", "FontColor"), "-2147483640");
  EXPECT_EQ(values.Read("", "ckbSearchSubFolders_Checked"), "True");
}

TEST_F(RegistrySettings, ReadsStringsOnlyAndDeletesWholeKeys) {
  // A hexadecimal text is read as its number: 0x17C is 380.
  values.Write("", "Height", "0x17C");
  TMainSettings read;
  ReadMainSettings(values, read);
  EXPECT_EQ(read.Height, 380);

  // A value of another type is no setting.
  gy::forms::TRegistryKey key;
  // The raw registry call is needed here because Write only writes strings.
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, kScratchKey, 0, KEY_SET_VALUE, key.Receive()),
            ERROR_SUCCESS);
  DWORD number = 600;
  RegSetValueExA(key.Get(), "Width", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number),
                 sizeof number);
  EXPECT_EQ(values.Read("", "Width"), std::nullopt);

  values.Write("FavouriteFolders", "FavouriteFolder_0", "C:\\");
  // Deleting a subkey must leave the root key's own values in place.
  values.DeleteKey("FavouriteFolders");
  EXPECT_EQ(values.Read("FavouriteFolders", "FavouriteFolder_0"), std::nullopt);
  EXPECT_EQ(values.Read("", "Height"), "0x17C");
}

}  // namespace
