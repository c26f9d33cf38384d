#include "url_site.h"

#include "string_routines.h"

UrlSite SiteOfUrl(std::string_view url) {
  std::string copy;
  copy.reserve(url.size());
  for (char c : url) {
    if (static_cast<unsigned char>(c) < 32) continue;
    copy += c == '\\' ? '/' : c;
  }
  std::size_t hash = copy.rfind('#');
  if (hash != std::string::npos) copy.resize(hash);

  UrlSite site;
  std::string rest;
  std::size_t slashes = copy.find("//");
  if (slashes != std::string::npos) {
    std::size_t hostEnd = copy.find('/', slashes + 2);
    if (hostEnd == std::string::npos) {
      site.host = copy.substr(slashes);
    } else {
      site.host = copy.substr(slashes, hostEnd - slashes);
      rest = copy.substr(hostEnd + 1);
    }
    std::size_t port = site.host.find(':');
    if (port != std::string::npos) site.host.resize(port);
  } else {
    std::size_t colon = copy.find(':');
    rest = colon == std::string::npos ? copy : copy.substr(colon + 1);
  }
  std::size_t lastSlash = rest.rfind('/');
  if (lastSlash != std::string::npos) site.path = rest.substr(0, lastSlash + 1);
  return site;
}

std::string HostNameOfUrl(std::string_view url) {
  std::string host = SiteOfUrl(url).host;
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
