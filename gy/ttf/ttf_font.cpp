#include "ttf/ttf_font.h"

#include <utility>

#include "ttf/ttf_faces.h"

// A file that is no font keeps the empty names; callers skip such fonts.

TTrueTypeFont::TTrueTypeFont(std::string fileName) : fileName_(std::move(fileName)) {
  ReadTrueTypeNames(fileName_, names_);
}

TTrueTypeFont::TTrueTypeFont(std::string fileName, int faceIndex)
    : fileName_(std::move(fileName)), faceIndex_(faceIndex) {
  ReadFontFaceNames(fileName_, faceIndex_, names_);
}
