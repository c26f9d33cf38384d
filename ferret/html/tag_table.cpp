/*
 * Maps an upper-cased tag name to a TagCode, and maps each code to the attribute names, with their
 * trailing "=", that can hold a link in that tag. It also gives two tests for which codes count as
 * image-like. TagCodeOfName narrows the name by its length and then by its first letter, so each
 * name gets at most one full string compare. LinkAttributesOf returns spans over constant arrays
 * at namespace scope, so a returned span stays valid for the whole run.
 */
#include "html/tag_table.h"

namespace {

// Only IMG has more than one link attribute; its three names come back in this order, and every
// other array holds one name.
constexpr std::string_view kImgAttributes[] = {"SRC=", "LOWSRC=", "DYNSRC="};
constexpr std::string_view kHref[] = {"HREF="};
constexpr std::string_view kSrc[] = {"SRC="};
constexpr std::string_view kBackground[] = {"BACKGROUND="};
constexpr std::string_view kAction[] = {"ACTION="};
constexpr std::string_view kContent[] = {"CONTENT="};
constexpr std::string_view kCode[] = {"CODE="};

}  // namespace

TagCode TagCodeOfName(std::string_view upperName) {
  // Most tags of a page have no code: a name of a length no link tag has, or starting
  // with a letter none of that length starts with, is passed over at once.
  const auto check = [upperName](std::string_view name, TagCode code) {
    // The switch has narrowed the name to a single candidate, but a name with the same length and
    // first letter can still miss. For example, "AREB" reaches the AREA compare and gives
    // kTagNone.
    return upperName == name ? code : kTagNone;
  };
  switch (upperName.size()) {
    case 1:
      return check("A", kTagA);
    case 3:
      return check("IMG", kTagImg);
    case 4:
      switch (upperName.front()) {
        case 'A':
          return check("AREA", kTagArea);
        case 'B':
          // BASE and BODY share both length and first letter, so the second letter splits them.
          // Any second letter other than 'A' goes to the BODY compare, so "BXSE" fails there.
          return upperName[1] == 'A' ? check("BASE", kTagBase) : check("BODY", kTagBody);
        case 'F':
          return check("FORM", kTagForm);
        case 'L':
          return check("LINK", kTagLink);
        case 'M':
          return check("META", kTagMeta);
        default:
          return kTagNone;
      }
    case 5:
      switch (upperName.front()) {
        case 'E':
          return check("EMBED", kTagEmbed);
        case 'F':
          return check("FRAME", kTagFrame);
        case 'I':
          // IMAGE is an alias and gets the same code as IMG.
          return check("IMAGE", kTagImg);
        default:
          return kTagNone;
      }
    case 6:
      // Only two six-letter names have a code. Any name not starting with 'S' is compared to
      // APPLET, so "XPPLET" fails that compare.
      return upperName.front() == 'S' ? check("SCRIPT", kTagScript) : check("APPLET", kTagApplet);
    case 7:
      return check("BGSOUND", kTagBgSound);
    default:
      return kTagNone;
  }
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
    // SCRIPT has a code but no link attribute, so it falls through with kTagNone to the empty
    // span.
    case kTagNone:
      break;
  }
  return {};
}

bool IsImageLikeForDump(TagCode code) {
  return code == kTagImg || code == kTagBody || code == kTagFrame || code == kTagEmbed ||
         code == kTagBgSound || code == kTagApplet;
}

// Differs from the dump set only by leaving out BGSOUND and APPLET.
bool IsImageLikeForRelink(TagCode code) {
  return code == kTagImg || code == kTagBody || code == kTagFrame || code == kTagEmbed;
}
