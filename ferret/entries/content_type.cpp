/*
 * Maps type numbers to their type text and extension through one table indexed by type number, and
 * maps type texts or digit strings back to numbers. Every lookup by number passes the same range
 * check, so a number outside 0 to 10 gives type 0 or an empty text instead of a read past the
 * table.
 */
#include "entries/content_type.h"

#include "framework/string_routines.h"

namespace {

struct TypeRow {
  const char* text;
  const char* extension;
};

// Rows 4 and 6 share "text/html", so a text lookup can only return one of them.
const TypeRow kTypes[kContentTypeCount] = {
    {"", ""},
    {"image/jpeg", ".JPG"},
    {"image/gif", ".GIF"},
    {"text/plain", ".TXT"},
    {"text/html", ".HTM"},
    {"image/x-xbitmap", ".XBM"},
    {"text/html", ".HTM"},
    {"message/rfc822", ".MSG"},
    {"unknown/unknown", ".HTM"},
    {"audio/x-wav", ".WAV"},
    {"image/bmp", ".BMP"},
};

bool InRange(long type) { return type >= 0 && type < kContentTypeCount; }

}  // namespace

int ContentTypeFromNumber(long number) {
  return InRange(number) ? static_cast<int>(number) : kTypeOther;
}

int ContentTypeFromText(std::string_view text) {
  if (!text.empty() && text.front() >= '0' && text.front() <= '9') {
    long number = 0;
    for (std::size_t i = 0; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      number = number * 10 + (text[i] - '0');
      // Stops as soon as the number reaches 11, so a long digit string cannot overflow: "12" gives
      // 0 at its second digit, while "7x" ends at the "x" and gives 7.
      if (number >= kContentTypeCount) return kTypeOther;
    }
    return ContentTypeFromNumber(number);
  }
  // Searched from row 10 down; row 0's empty text is never compared, so "" and any unknown text
  // give 0.
  for (int type = kContentTypeCount - 1; type >= 1; --type) {
    if (EqualsNoCase(text, kTypes[type].text)) return type == kTypeGenerated ? kTypeHtml : type;
  }
  return kTypeOther;
}

const char* ContentTypeText(int type) { return InRange(type) ? kTypes[type].text : ""; }

const char* ContentTypeExtension(int type) { return InRange(type) ? kTypes[type].extension : ""; }

bool CountsAsPage(int type) { return type == kTypeHtml; }

bool CountsAsImage(int type) { return type == kTypeJpeg || type == kTypeGif || type == kTypeXbm; }

bool CountsAsOther(int type) {
  return !CountsAsPage(type) && !CountsAsImage(type) && type != kTypeGenerated &&
         type != kTypeMissing;
}
