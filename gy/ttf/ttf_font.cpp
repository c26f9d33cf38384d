#include "ttf/ttf_font.h"

#include <utility>

TTrueTypeFont::TTrueTypeFont(std::string fileName) : fileName_(std::move(fileName)) {
  // A file that is no TrueType font keeps the empty names; callers skip such fonts.
  ReadTrueTypeNames(fileName_, names_);
}
