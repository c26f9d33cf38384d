/*
 * Splits URLs into host and directory with CUrlParts and decides whether a URL belongs to a site.
 */
#include "entries/url_site.h"

#include "framework/string_routines.h"
#include "html/url_parts.h"

UrlSite SiteOfUrl(std::string_view url) {
  CUrlParts parts;
  parts.Parse(url);
  return {parts.m_host, parts.m_path};
}

std::string HostNameOfUrl(std::string_view url) {
  std::string host = SiteOfUrl(url).host;
  // The parser leaves slashes in front of the host; a host made only of slashes gives "".
  std::size_t start = host.find_first_not_of('/');
  return start == std::string::npos ? std::string() : host.substr(start);
}

UrlSite SiteOfUserText(std::string_view text) {
  std::string url(text);
  if (url.find("://") == std::string::npos) url = "http://" + url;
  EnsureTrailing(url, '/');
  return SiteOfUrl(url);
}

bool UrlIsInSite(std::string_view url, const UrlSite& site) {
  UrlSite entrySite = SiteOfUrl(url);
  return entrySite.host == site.host && StartsWithNoCase(entrySite.path, site.path);
}
