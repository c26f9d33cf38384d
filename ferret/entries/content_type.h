// Content types of entries: a number 0 to 10 with a type text and a file extension.
#pragma once

#include <cstdint>
#include <string_view>

enum ContentType : int {
  kTypeOther = 0,      // anything not recognised
  kTypeJpeg = 1,       // "image/jpeg"
  kTypeGif = 2,        // "image/gif"
  kTypeText = 3,       // "text/plain"
  kTypeHtml = 4,       // "text/html"
  kTypeXbm = 5,        // "image/x-xbitmap"
  kTypeGenerated = 6,  // a page this program generated (index and summary pages)
  kTypeMail = 7,       // "message/rfc822"
  kTypeMissing = 8,    // a generated missing page
  kTypeSound = 9,      // "audio/x-wav"
  kTypeBitmap = 10,    // "image/bmp"
};
inline constexpr int kContentTypeCount = 11;

// Text to number: a text that starts with a digit is the number it spells; otherwise the
// type texts of rows 10 down to 1 are compared without regard to case (6 is never the
// result, "text/html" gives 4); anything else gives 0. A number outside 0 to 10 (a damaged
// index file) gives 0, so no table is ever indexed out of range.
int ContentTypeFromText(std::string_view text);
// A type number as it is stored: outside 0 to 10 gives 0.
int ContentTypeFromNumber(long number);

// The type text ("" for 0) and the extension with its dot ("" for 0) of a type number.
const char* ContentTypeText(int type);
const char* ContentTypeExtension(int type);

// How the document counters count a type: pages are 4; images 1, 2 and 5; types 6 and 8
// count in no number; every other type is an other file.
bool CountsAsPage(int type);
bool CountsAsImage(int type);
bool CountsAsOther(int type);
