// Which files the Folder view takes: TrueType files, and with OpenType files included, also
// OpenType files and collections.
#pragma once

#include <string_view>

// Whether the Folder view lists `fileName`: ".ttf" in any case; with `includeOpenType` also
// ".otf", ".ttc" and ".otc".
bool IsFolderFontFile(std::string_view fileName, bool includeOpenType);
