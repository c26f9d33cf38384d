#include "main/font_list.h"

#include <windows.h>

void TFontList::Clear() {
  if (temporaryFonts_)
    for (const auto& font : fonts_) RemoveFontResourceA(font->FileName().c_str());
  view_.DeleteAll();
  fonts_.clear();
}

int TFontList::AddTrueTypeFont(std::unique_ptr<TTrueTypeFont> font, const std::string& fullName,
                               int image) {
  std::string path = font->FileName();
  auto slash = path.find_last_of("\\/");
  std::string folder = path.substr(0, slash + 1);
  std::string file = path.substr(slash + 1);
  TTrueTypeFont* data = font.get();
  fonts_.push_back(std::move(font));
  return view_.AddSorted(fullName, {file, folder}, image, data);
}

const TTrueTypeFont* TFontList::Font(int index) const {
  return static_cast<const TTrueTypeFont*>(view_.Data(index));
}

TSampleFace TFontList::SampleFace(int index) const {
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
  int image = installed.Contains(fullName) ? 5 : 0;
  fonts.AddTrueTypeFont(std::move(font), fullName, image);
  return true;
}
