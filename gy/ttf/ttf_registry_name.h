// The value name under which Windows lists an installed font file in the installed-fonts
// registry key, formed the way Windows forms it when it installs the file itself.
#pragma once

#include <span>
#include <string>
#include <string_view>

// The English full names of the file's faces (ReadFontFaceFullName of each face, in face
// order) joined by " & ", followed by " (OpenType)" for an .otf file and " (TrueType)" for
// every other: "Arial (TrueType)", "Cantarell Regular (OpenType)",
// "Cambria & Cambria Math (TrueType)" for a collection. The extension is that of
// `fileName`'s last path component (either separator), in any case. No names give an empty
// text: such a file cannot be registered.
std::string FontRegistryValueName(std::string_view fileName,
                                  std::span<const std::string> faceFullNames);
