// The font properties window on the faces the system offers: its rows with and without a
// file description, the details grid and its error for a face too long to be one, raster
// faces, the names tab, and the help.
#include <windows.h>

#include <gtest/gtest.h>

#include <set>

#include "fontproc/win/tests/system_fonts.h"
#include "forms/scripted_asker.h"
#include "forms/tests/help_keys.h"
#include "inspect/font_properties.h"
#include "res/resource.h"

namespace {

using Form = TfrmFontProperties;

// Opens the window the way the program does, with the registry lookup replaced by a test double.
class FontProperties : public ::testing::Test {
 protected:
  // Replaces IsInstalled before filling so no registry lookup runs, then calls the three Fill
  // methods in the order the header requires.
  std::unique_ptr<Form> Open(const std::string& caption,
                             const std::optional<TFontFileDescription>& file,
                             const std::string& face) {
    auto form = std::make_unique<Form>(nullptr, asker_);
    form->IsInstalled = [this](const std::string& name) { return name == installed_; };
    form->FillGeneral(caption, file);
    form->FillDetails(face);
    form->FillNames(file);
    return form;
  }

  // Messages reported through the asker are collected; the tests read them back with Texts().
  gy::forms::TScriptedAsker asker_;
  std::string installed_;
};

TEST_F(FontProperties, AScreenFaceWithoutAFileShowsNoFileRowsNorNames) {
  std::optional<TSystemFace> face = FirstScreenFace(TRUETYPE_FONTTYPE);
  if (!face) GTEST_SKIP() << "the system lists no TrueType face";
  // Without a file description, the window caption, sample, full name and face all come from the
  // face passed in.
  auto form = Open(face->Face, std::nullopt, face->Face);
  EXPECT_EQ(gy::forms::WindowText(form->Handle()), "Properties for " + face->Face);
  EXPECT_EQ(form->Value(Form::kSampleId), face->Face);
  EXPECT_EQ(form->Value(Form::kFullNameId), face->Face);
  EXPECT_EQ(form->Value(Form::kFaceId), face->Face);
  EXPECT_EQ(form->Value(Form::kTypeId), "TrueType");
  // TrueType shows image 0; a raster face shows 1 (see ARasterFaceHasNoStyles).
  EXPECT_EQ(form->TypeImage(), 0);
  EXPECT_TRUE(IsWindowEnabled(form->Control(Form::kStylesId)));
  for (int id : {Form::kFileNameId, Form::kFolderId, Form::kSizeId})
    EXPECT_FALSE(form->Visible(id)) << id;
  EXPECT_EQ(form->TabCount(), 2) << "no Names tab without a file";
  EXPECT_EQ(SendMessageA(form->Control(Form::kInstalledId), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  std::vector<std::string> scripts = form->Items(Form::kScriptsId);
  EXPECT_FALSE(scripts.empty());
  EXPECT_EQ(std::set<std::string>(scripts.begin(), scripts.end()).size(), scripts.size())
      << "each script once";
  // The scripts box starts on its first entry.
  EXPECT_EQ(SendMessageA(form->Control(Form::kScriptsId), CB_GETCURSEL, 0, 0), 0);

  auto grid = form->DetailGrid();
  ASSERT_EQ(static_cast<int>(grid.size()), kDetailRowCount);
  EXPECT_EQ(grid[0], (std::pair<std::string, std::string>{"Attribute", "Value"}));
  EXPECT_EQ(grid[1].first, "Height");
  EXPECT_GT(std::stoi(grid[1].second), 0);
  // rfind with a start of 0 is a prefix test, because the character in the label depends on the
  // face.
  EXPECT_EQ(grid[12].first.rfind("First Char (#", 0), 0u);
  EXPECT_TRUE(asker_.Texts().empty());
}

// FillDetails turns down a 32-character face with an error and an empty grid. A 31-character name
// passes the length check but names no real face, so the grid stays empty and no second error is
// reported.
TEST_F(FontProperties, FaceNamesOf32CharactersCannotBeEnumerated) {
  auto form = Open("Long", std::nullopt, std::string(32, 'Q'));
  EXPECT_EQ(asker_.Texts(),
            std::vector<std::string>{"Error: #2131.3209 - Failed to get Font Details"});
  EXPECT_TRUE(form->DetailGrid().empty());
  auto shorter = Open("Long", std::nullopt, std::string(31, 'Q'));
  EXPECT_EQ(asker_.Texts().size(), 1u) << "31 characters may name a face";
  EXPECT_TRUE(shorter->DetailGrid().empty()) << "no such face: the grid stays empty";
}

TEST_F(FontProperties, AFileDescriptionFillsFileRowsAndNames) {
  std::vector<std::string> files = SystemTrueTypeFiles();
  std::optional<TSystemFace> face = FirstScreenFace(TRUETYPE_FONTTYPE);
  if (files.empty() || !face) GTEST_SKIP() << "the system has no TrueType file";
  // The path is a real file, so the size and file rows can be read; the names are invented, so
  // their expected text is known.
  TFontFileDescription file{.path = files.front(),
                            .copyright = "",
                            .family = face->Face,
                            .subfamily = "Bold Italic",
                            .fullName = face->Face + " Bold Italic",
                            .version = "Version 2.1",
                            .trademark = "A mark"};
  // Matching installed_ to the full name makes IsInstalled say yes, which checks the Installed
  // box.
  installed_ = file.fullName;
  auto form = Open("caption", file, file.family);
  // With a file, the window caption uses the file's full name instead of the caption passed in.
  EXPECT_EQ(gy::forms::WindowText(form->Handle()), "Properties for " + file.fullName);
  std::string name = file.path.substr(file.path.find_last_of('\\') + 1);
  EXPECT_EQ(form->Value(Form::kFileNameId), name);
  // The folder keeps its trailing backslash, so folder plus file name gives back the whole path.
  EXPECT_EQ(form->Value(Form::kFolderId) + name, file.path);
  EXPECT_EQ(form->Value(Form::kFolderId).back(), '\\');
  std::string size = form->Value(Form::kSizeId);
  EXPECT_NE(size, "- KB");
  EXPECT_EQ(size.substr(size.size() - 3), " KB");
  EXPECT_EQ(SendMessageA(form->Control(Form::kInstalledId), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(form->TabCount(), 3);
  EXPECT_EQ(form->Value(Form::kVersionId), "Version 2.1");
  EXPECT_EQ(form->Value(Form::kCopyrightId), "Copyright not found.");
  EXPECT_EQ(form->Value(Form::kTrademarkId), "A mark");

  // The changed path names no file, so the size is unknown. Clearing installed_ makes IsInstalled
  // fail, which leaves the box unchecked.
  file.path += ".gone";
  installed_.clear();
  auto missing = Open("caption", file, file.family);
  EXPECT_EQ(missing->Value(Form::kSizeId), "- KB");
  EXPECT_EQ(SendMessageA(missing->Control(Form::kInstalledId), BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

TEST_F(FontProperties, ARasterFaceHasNoStyles) {
  std::optional<TSystemFace> face = FirstScreenFace(RASTER_FONTTYPE);
  if (!face) GTEST_SKIP() << "the system lists no raster face";
  auto form = Open(face->Face, std::nullopt, face->Face);
  EXPECT_EQ(form->Value(Form::kTypeId), "Raster");
  EXPECT_EQ(form->TypeImage(), 1);
  EXPECT_FALSE(IsWindowEnabled(form->Control(Form::kStylesId)));
}

// IDOK and IDCANCEL each destroy the window instead of only hiding it.
TEST_F(FontProperties, OkAndCancelCloseTheWindow) {
  for (int button : {IDOK, IDCANCEL}) {
    auto form = Open("Arial", std::nullopt, "Arial");
    SendMessageA(form->Handle(), WM_COMMAND, button, 0);
    EXPECT_FALSE(form->Exists()) << button;
  }
}

TEST_F(FontProperties, AsksForItsHelpOnTheHelpButtonAndF1) {
  auto form = Open("Arial", std::nullopt, "Arial");
  std::vector<int> asked;
  form->OnHelp = [&](int context) { asked.push_back(context); };
  form->Show(SW_SHOW);
  SendMessageA(form->Control(Form::kHelpId), BM_CLICK, 0, 0);
  // The help button and a help click on any control both ask for the same context.
  gy::forms::HelpClickOn(form->Control(Form::kScriptsId));
  EXPECT_EQ(asked, (std::vector<int>{HIDD_FONT_PROPERTIES, HIDD_FONT_PROPERTIES}));
  asked.clear();
  // PressF1 reports whether the key press could be delivered, with the predicate saying when the
  // help arrived; when the press cannot be delivered, the test is skipped rather than failed.
  if (!gy::forms::PressF1(form->Control(IDOK), [&] { return !asked.empty(); }))
    GTEST_SKIP() << "the keyboard cannot be pressed here";
  EXPECT_EQ(asked, std::vector<int>{HIDD_FONT_PROPERTIES});
}

}  // namespace
