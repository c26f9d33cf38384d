/*
 * Extracts the http links of a saved page and decides which of them a crawl follows. LinksOfPage
 * walks the page's tags through CHtmlStream, maps each tag name to a code, reads the first
 * attribute LinkAttributesOf names for it, cuts a META value down to its refresh target, and lets
 * a BASE tag replace the base that later links resolve against. IsInlineLink and FollowsLink then
 * judge each found link by its tag code, the follow mode and the depth.
 */
#include "grab/page_links.h"

#include "framework/string_routines.h"
#include "grab/grab_queue.h"
#include "html/html_stream.h"

namespace {

// The link of a META refresh: the text after "URL=" (any case) that follows a ";" and blanks.
std::optional<std::string> RefreshLink(std::string_view content) {
  // Worked through for "5; URL=a.html": the ";" is at 1, the blank is skipped to 3, "URL=" matches
  // there, and pos 7 leaves "a.html". Without a ";" or "URL=", the META gives no link.
  const std::size_t semicolon = content.find(';');
  if (semicolon == std::string_view::npos) return std::nullopt;
  std::size_t pos = semicolon + 1;
  while (pos < content.size() && content[pos] == ' ') ++pos;
  if (!StartsWithNoCase(content.substr(pos), "URL=")) return std::nullopt;
  pos += 4;
  while (pos < content.size() && content[pos] == ' ') ++pos;
  return std::string(content.substr(pos));
}

bool IsHttpLink(const CUrlParts& url) {
  return !url.m_opaque && EqualsNoCase(url.m_scheme, "http:") && url.m_host.size() > 2;
}

}  // namespace

std::vector<CPageLink> LinksOfPage(const std::string& path, std::string_view baseUrl) {
  std::vector<CPageLink> links;
  CUrlParts base;
  base.Parse(baseUrl);
  CHtmlStream page;
  if (!page.Open(path)) return links;
  // The loop stops only when NextTag yields an empty name and the stream is at its end; an empty
  // name before the end still goes through the body.
  while (!page.NextTag().empty() || !page.AtEnd()) {
    const TagCode code = TagCodeOfName(page.TagName());
    const auto attributes = LinkAttributesOf(code);
    if (code == kTagNone || attributes.empty()) continue;
    std::optional<std::string> link = page.GetAttribute(attributes.front());
    if (link && code == kTagMeta) link = RefreshLink(*link);
    if (!link) continue;
    // A BASE tag changes the base only for links after it; links already found keep the base they
    // were resolved with.
    if (code == kTagBase) {
      base.Parse(*link);
      continue;
    }
    CPageLink found{code, {}};
    found.url.Parse(*link, &base);
    if (IsHttpLink(found.url)) links.push_back(std::move(found));
  }
  page.Close();
  return links;
}

bool IsInlineLink(TagCode code) {
  return code == kTagImg || code == kTagBody || code == kTagFrame || code == kTagEmbed ||
         code == kTagMeta || code == kTagBgSound;
}

bool FollowsLink(int followMode, int depth, int maxDepth, const CUrlParts& url,
                 const CUrlParts& base, const CUrlParts& root) {
  if (depth >= maxDepth) return false;
  switch (followMode) {
    case kFollowAll:
      return true;
    case kFollowLocal:
      return url.SameHost(base);
    case kFollowOneLevel:
      return depth == 0;
    case kFollowBelow:
      return url.SameDirectoryOrBelow(root);
    default:
      return false;
  }
}
