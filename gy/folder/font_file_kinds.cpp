/*
 * Picks between a .ttf-only test and the general font-name test.
 */
#include "folder/font_file_kinds.h"

#include "ttf/ttf_file_names.h"

bool IsFolderFontFile(std::string_view fileName, bool includeOpenType) {
  return includeOpenType ? IsFontFileName(fileName) : LowerCaseExtension(fileName) == ".ttf";
}
