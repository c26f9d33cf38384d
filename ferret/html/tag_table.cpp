#include "html/tag_table.h"

#include <array>

namespace {

struct TagRow {
  std::string_view name;
  TagCode code;
};

constexpr std::array<TagRow, 14> kTags = {{
    {"BASE", kTagBase},
    {"IMG", kTagImg},
    {"IMAGE", kTagImg},
    {"BODY", kTagBody},
    {"A", kTagA},
    {"LINK", kTagLink},
    {"FORM", kTagForm},
    {"FRAME", kTagFrame},
    {"AREA", kTagArea},
    {"SCRIPT", kTagScript},
    {"EMBED", kTagEmbed},
    {"META", kTagMeta},
    {"BGSOUND", kTagBgSound},
    {"APPLET", kTagApplet},
}};

constexpr std::string_view kImgAttributes[] = {"SRC=", "LOWSRC=", "DYNSRC="};
constexpr std::string_view kHref[] = {"HREF="};
constexpr std::string_view kSrc[] = {"SRC="};
constexpr std::string_view kBackground[] = {"BACKGROUND="};
constexpr std::string_view kAction[] = {"ACTION="};
constexpr std::string_view kContent[] = {"CONTENT="};
constexpr std::string_view kCode[] = {"CODE="};

}  // namespace

TagCode TagCodeOfName(std::string_view upperName) {
  // Most tags of a page have no code: a name longer than any in the table, or starting with a
  // letter none of them starts with, is passed over at once.
  if (upperName.empty() || upperName.size() > 7) return kTagNone;
  switch (upperName.front()) {
    case 'A':
    case 'B':
    case 'E':
    case 'F':
    case 'I':
    case 'L':
    case 'M':
    case 'S':
      break;
    default:
      return kTagNone;
  }
  for (const TagRow& row : kTags)
    if (row.name.front() == upperName.front() && row.name == upperName) return row.code;
  return kTagNone;
}

std::span<const std::string_view> LinkAttributesOf(TagCode code) {
  switch (code) {
    case kTagBase:
    case kTagA:
    case kTagLink:
    case kTagArea:
      return kHref;
    case kTagImg:
      return kImgAttributes;
    case kTagBody:
      return kBackground;
    case kTagForm:
      return kAction;
    case kTagFrame:
    case kTagEmbed:
    case kTagBgSound:
      return kSrc;
    case kTagMeta:
      return kContent;
    case kTagApplet:
      return kCode;
    case kTagScript:
    case kTagNone:
      break;
  }
  return {};
}

bool IsImageLikeForDump(TagCode code) {
  return code == kTagImg || code == kTagBody || code == kTagFrame || code == kTagEmbed ||
         code == kTagBgSound || code == kTagApplet;
}

bool IsImageLikeForRelink(TagCode code) {
  return code == kTagImg || code == kTagBody || code == kTagFrame || code == kTagEmbed;
}
