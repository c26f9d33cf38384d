// Font files by their names: the extensions of the files the name readers are meant for.
#pragma once

#include <string>
#include <string_view>

// The extension of the last component of `path` (after either separator), lower-cased and
// with its dot (".ttf"), or empty when it has none.
std::string LowerCaseExtension(std::string_view path);

// Whether `path` names a TrueType, OpenType or collection file: .ttf, .otf, .ttc or .otc,
// in any case.
bool IsFontFileName(std::string_view path);
