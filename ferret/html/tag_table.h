// The tags whose attributes hold links, with their codes and link attributes.
#pragma once

#include <span>
#include <string_view>

enum TagCode : int {
  kTagNone = -1,
  kTagBase = 0,
  kTagImg = 1,  // also "IMAGE"
  kTagBody = 2,
  kTagA = 3,
  kTagLink = 4,
  kTagForm = 5,
  kTagFrame = 6,
  kTagArea = 7,
  kTagScript = 8,
  kTagEmbed = 10,
  kTagMeta = 11,
  kTagBgSound = 12,
  kTagApplet = 13,
};

// The code of an upper-cased tag name (case-sensitive lookup), or kTagNone.
TagCode TagCodeOfName(std::string_view upperName);

// The link attributes of a tag code, with their "=": "SRC=", "LOWSRC=", "DYNSRC=" for IMG,
// none for SCRIPT, one for every other tag.
std::span<const std::string_view> LinkAttributesOf(TagCode code);

// The image-like tags take the image options: for the dump-time relinker IMG, BODY, FRAME,
// EMBED, BGSOUND and APPLET; the dump relinker leaves BGSOUND and APPLET out.
bool IsImageLikeForDump(TagCode code);
bool IsImageLikeForRelink(TagCode code);
