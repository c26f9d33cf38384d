// The fonts a system offers, found as a Windows program finds them: the faces GDI
// enumerates on the screen and the TrueType files of the system's Fonts folder. Tests take
// what is there instead of expecting the faces and files of one system.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

// A face as GDI first reports it.
struct TSystemFace {
  std::string Face;
  std::string Style;
  BYTE PitchAndFamily = 0;
};

// The first face (in GDI's order, vertical "@" faces left out) whose font type has one of
// the bits of `fontTypes` (TRUETYPE_FONTTYPE, RASTER_FONTTYPE); none when the screen has no
// such face.
std::optional<TSystemFace> FirstScreenFace(DWORD fontTypes);

// The Windows folder's Fonts folder, with a trailing backslash.
std::string SystemFontsFolder();
// The full paths of the *.ttf files in that folder.
std::vector<std::string> SystemTrueTypeFiles();
// The bytes of an outline font of that folder, one the font table accepts: Tahoma or Arial
// where the system has them, else its largest TrueType file (small ones may hold bitmaps
// only); none without any.
std::optional<std::vector<unsigned char>> SystemOutlineFontBytes();
