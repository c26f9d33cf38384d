/*
 * Keeps the list view, the font objects its entries point at, and per-file entry counts in step.
 * AddTrueTypeFont moves a font into fonts_, counts its file and hands the view a raw pointer as
 * item data. Delete undoes that for one entry through Forget, and Clear undoes it for all entries.
 * When temporaryFonts_ is set, a file added by AddTemporaryFile leaves the font table once its
 * entry count drops to zero.
 */
#include "main/font_list.h"

#include <windows.h>

#include <algorithm>

void TFontList::Clear() {
  if (temporaryFonts_)
    for (const std::string& file : temporaryFiles_) RemoveFontResourceA(file.c_str());
  temporaryFiles_.clear();
  if (view_.Handle()) view_.DeleteAll();
  fonts_.clear();
  entriesOfFile_.clear();
}

void TFontList::Delete(int index) {
  // The font is read before the entry is deleted, because its pointer lives in the entry's item
  // data.
  const TTrueTypeFont* font = Font(index);
  view_.Delete(index);
  if (font) Forget(font);
}

void TFontList::Forget(const TTrueTypeFont* font) {
  const std::string file = font->FileName();
  // A file with two entries counts 2; it is erased, and taken out of the table, only when the
  // second entry goes.
  if (--entriesOfFile_[file] <= 0) {
    entriesOfFile_.erase(file);
    // A file the font table refused is passed on too: the call then fails harmlessly.
    if (temporaryFonts_ && temporaryFiles_.erase(file)) RemoveFontResourceA(file.c_str());
  }
  auto owned = std::find_if(fonts_.begin(), fonts_.end(),
                            [font](const auto& each) { return each.get() == font; });
  if (owned != fonts_.end()) fonts_.erase(owned);
}

int TFontList::AddTrueTypeFont(std::unique_ptr<TTrueTypeFont> font, const std::string& fullName,
                               int image) {
  std::string path = font->FileName();
  auto slash = path.find_last_of("\\/");
  std::string folder = path.substr(0, slash + 1);
  std::string file = path.substr(slash + 1);
  TTrueTypeFont* data = font.get();
  fonts_.push_back(std::move(font));
  // Keyed by the full path, the same string Forget later gets from FileName.
  ++entriesOfFile_[path];
  return view_.AddSorted(fullName, {file, folder}, image, data);
}

bool TFontList::AddTemporaryFile(const std::string& path) {
  temporaryFiles_.insert(path);
  return AddFontResourceA(path.c_str()) > 0;
}

const TTrueTypeFont* TFontList::Font(int index) const {
  return static_cast<const TTrueTypeFont*>(view_.Data(index));
}

std::string TFontList::FilePath(int index) const {
  if (!Font(index)) return {};
  // Sub-item 2 holds the folder, ending in its separator, and sub-item 1 holds the file name, as
  // AddTrueTypeFont stores them; joining them rebuilds the path.
  return view_.SubItem(index, 2) + view_.SubItem(index, 1);
}

TSampleFace TFontList::SampleFace(int index) const {
  // An index outside the list yields the face "MS Sans Serif" with default styles.
  if (index < 0 || index >= view_.Count()) return {"MS Sans Serif", {}};
  if (const TTrueTypeFont* font = Font(index)) {
    TTTFNameTable names = font->GetNameTable();
    return {names.FontFamily, StyleFromName(names.FontSubfamily)};
  }
  return {view_.Caption(index), {}};
}

bool AddInstalledFontItem(TFontList& fonts, const std::string& folder, const std::string& fileName,
                          const TInstalledFontsKey& installed) {
  auto font = std::make_unique<TTrueTypeFont>(folder + fileName);
  std::string fullName = font->GetNameTable().FullName;
  if (fullName.empty() || fullName == ".BadFont") return false;
  // Image 5 is chosen when the installed-fonts key contains the full name, and image 0 otherwise.
  int image = installed.Contains(fullName) ? 5 : 0;
  fonts.AddTrueTypeFont(std::move(font), fullName, image);
  return true;
}
