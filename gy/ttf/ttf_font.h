// A font file (or one face of a collection) and its English names, read once when the
// object is created.
#pragma once

#include <string>

#include "ttf/ttf_reader.h"

class TTrueTypeFont {
 public:
  // Reads the names of the TrueType file at `fileName` at once (ReadTrueTypeNames: OpenType
  // files and collections are not read). A file that cannot be read as a TrueType font
  // leaves every name empty; no error reaches the caller. FaceIndex() is 0.
  explicit TTrueTypeFont(std::string fileName);

  // Reads the names of face `faceIndex` of the TrueType, OpenType or collection file at
  // `fileName` (ReadFontFaceNames; the faces are counted by CountFontFaces). A face that
  // cannot be read leaves every name empty, as above.
  TTrueTypeFont(std::string fileName, int faceIndex);

  const std::string& FileName() const { return fileName_; }
  int FaceIndex() const { return faceIndex_; }
  TTTFNameTable GetNameTable() const { return names_; }

 private:
  std::string fileName_;
  int faceIndex_ = 0;
  TTTFNameTable names_;
};
