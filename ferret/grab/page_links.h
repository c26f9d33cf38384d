// The links of a fetched page that grabbing may queue, with the tag each came from.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "html/tag_table.h"
#include "html/url_parts.h"

struct CPageLink {
  TagCode code;
  CUrlParts url;  // absolute, resolved against the page's base
};

// Reads the page at `path` and returns its links in page order: the first link attribute of
// every tag with a code (a META tag's only when its content holds "URL=" after a ";"),
// resolved against `baseUrl` or a BASE tag's link. Only http links are returned: mailto:,
// ftp:, javascript: and other schemes are never fetched as if they were http.
std::vector<CPageLink> LinksOfPage(const std::string& path, std::string_view baseUrl);

// Whether a link is in-line content (IMG, BODY, FRAME, EMBED, META, BGSOUND), queued whatever
// the follow mode and depth.
bool IsInlineLink(TagCode code);
// Whether an A or AREA link `url` found at `depth` is followed under `followMode`, with the
// page's base `base` and the crawl's root `root`.
bool FollowsLink(int followMode, int depth, int maxDepth, const CUrlParts& url,
                 const CUrlParts& base, const CUrlParts& root);
