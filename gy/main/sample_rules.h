// The rules of the sample display that need no window: the sizes the size box takes, the
// keys it lets through, the text of ANSI Characters and the Windows font viewer's command.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The sample size a size box text stands for: a whole number (an optional sign, then digits
// only); none for any other text, which puts the current size back into the box.
std::optional<int> ParseSampleSize(std::string_view text);

// Whether the size box swallows a typed character: every printable one but the digits.
// Control characters (backspace) pass.
bool SizeBoxSwallows(char key);

// ANSI Characters: every character from 1 to 255, each followed by a space (the edit area
// cannot hold character 0).
std::string AnsiCharactersText();

// The command line that opens a font file in the Windows font viewer: "FONTVIEW.EXE " and
// the path in double quotes, so that spaces in it stay part of it and nothing in a file name
// can become another argument (no Windows path holds a double quote; any is dropped).
std::string WindowsSampleCommandLine(std::string_view path);
