// The host and directory of a URL, split the way FERRET's URL parser splits an absolute
// URL: the host keeps its leading "//" and loses its port; the path has no leading slash
// and ends with a slash (or is empty). Used to pick the entries of a web site.
#pragma once

#include <string>
#include <string_view>

struct UrlSite {
  std::string host;
  std::string path;
};

UrlSite SiteOfUrl(std::string_view url);
// The host of a URL without its leading slashes ("" when it has none).
std::string HostNameOfUrl(std::string_view url);
// The site a user typed: "http://" put in front when there is no "://", a trailing "/"
// ensured, then split.
UrlSite SiteOfUserText(std::string_view text);
// True when `url` has exactly the site's host and its path begins with the site's path
// (compared without regard to case).
bool UrlIsInSite(std::string_view url, const UrlSite& site);
