// The title of an HTML page, read the way FERRET's HTML scanner reads it: skip to the tag
// TITLE, take the text up to the next tag, trim bytes below 33 and from 128 upward at both
// ends, drop control bytes (a tab becomes a blank), byte 127 and bytes from 128 upward, and
// decode entities. A byte 26 ends the input. Empty when there is no TITLE tag or the file
// cannot be read. Both read through CHtmlStream, the scanner that relinks pages.
#pragma once

#include <string>
#include <string_view>

std::string PageTitleOfText(std::string_view html);
std::string PageTitleOfFile(const std::string& path);
