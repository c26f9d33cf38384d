// The font list (ltvFonts): the list view plus the TrueType font objects its Folder and
// Installed entries own. Deleting an entry frees its font; while the list holds temporary
// folder fonts, the last entry of a file to go takes that file out of the font table.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "fontproc/font_descriptions.h"
#include "fontproc/win/font_enum.h"
#include "forms/list_view.h"
#include "ttf/ttf_font.h"

// The face and style a font-list entry is sampled in.
struct TSampleFace {
  std::string Face;
  TFontStyles Style;
};

class TFontList {
 public:
  TFontList() = default;
  TFontList(const TFontList&) = delete;
  TFontList& operator=(const TFontList&) = delete;
  ~TFontList() { Clear(); }

  gy::forms::TListView& View() { return view_; }
  const gy::forms::TListView& View() const { return view_; }

  // Empties the list (and frees every entry's font).
  void Clear();
  // Deletes one entry (ltvFontsDeletion).
  void Delete(int index);
  // Adds a Folder or Installed entry owning `font`; its caption is the font's full name.
  int AddTrueTypeFont(std::unique_ptr<TTrueTypeFont> font, const std::string& fullName, int image);
  // Adds the font file `path` to the Windows font table for as long as entries of it are
  // listed; false when the font table refuses it.
  bool AddTemporaryFile(const std::string& path);
  // The entry's TrueType font, or null for a Screen or Printer entry.
  const TTrueTypeFont* Font(int index) const;
  // The entry's file: its "Path" and "File Name" sub-items joined; "" for other entries.
  std::string FilePath(int index) const;
  // The entry's sample face and style: the font's family and style name, else the caption.
  TSampleFace SampleFace(int index) const;

  bool TemporaryFonts() const { return temporaryFonts_; }
  void SetTemporaryFonts(bool temporary) { temporaryFonts_ = temporary; }
  // The files this list has put into the font table.
  const std::set<std::string>& TemporaryFiles() const { return temporaryFiles_; }

 private:
  void Forget(const TTrueTypeFont* font);
  gy::forms::TListView view_;
  std::vector<std::unique_ptr<TTrueTypeFont>> fonts_;
  std::map<std::string, int> entriesOfFile_;
  std::set<std::string> temporaryFiles_;
  bool temporaryFonts_ = false;
};

// AddInstalledFontItem: reads the font file `folder` + `fileName` and adds an entry for it
// unless it holds no usable English full name; its image tells whether `installed` lists it.
// Returns whether an entry was added.
bool AddInstalledFontItem(TFontList& fonts, const std::string& folder, const std::string& fileName,
                          const TInstalledFontsKey& installed);
