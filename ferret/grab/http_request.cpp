/*
 * Turns a fetch URL into the host, port and path to connect to, and builds the HTTP/1.0 GET
 * request sent on that connection. The request can add an If-Modified-Since line and Basic
 * credentials.
 */
#include "grab/http_request.h"

#include "base/base64.h"
#include "grab/http_date.h"

CHttpTarget SplitHttpUrl(std::string_view url, std::string_view proxyHost, int proxyPort) {
  CHttpTarget target;
  const std::size_t scheme = url.find("://");
  // Without "://" the host is taken from the start of the URL.
  const std::size_t hostStart = scheme == std::string_view::npos ? 0 : scheme + 3;
  const std::size_t slash = url.find('/', hostStart);
  const std::string_view hostPart = url.substr(
      hostStart, slash == std::string_view::npos ? std::string_view::npos : slash - hostStart);
  target.requestPath = slash == std::string_view::npos ? "/" : std::string(url.substr(slash));
  // The last colon splits off the port; with no colon, substr(0, npos) keeps the whole host.
  const std::size_t colon = hostPart.rfind(':');
  target.host = std::string(hostPart.substr(0, colon));
  if (colon != std::string_view::npos) {
    int port = 0;
    for (char c : hostPart.substr(colon + 1)) {
      // Digits are read up to the first other character: "host:8080" gives 8080, and a colon with
      // no digits gives port 0.
      if (c < '0' || c > '9' || port > 65535) break;
      port = port * 10 + (c - '0');
    }
    target.port = port;
  }
  if (!proxyHost.empty()) {
    target.host = std::string(proxyHost);
    // Through a proxy the request line carries the absolute URL, so the proxy can tell which
    // server is meant.
    target.requestPath = std::string(url);
    target.port = proxyPort < 1 ? 80 : proxyPort;
  }
  return target;
}

std::string BuildHttpRequest(std::string_view requestPath, std::uint32_t ifModifiedSince,
                             std::string_view user, std::string_view password) {
  std::string request = "GET ";
  request.append(requestPath).append(" HTTP/1.0\r\n");
  request += "User-Agent: Cache Ferret 2.0\r\n";
  request += "Accept: image/gif, image/x-xbitmap, image/jpeg, */*\r\n";
  if (ifModifiedSince != 0)
    request.append("If-Modified-Since: ").append(FormatHttpDate(ifModifiedSince)).append("\r\n");
  if (!user.empty()) {
    std::string credentials(user);
    credentials.append(":").append(password);
    // Basic credentials are "user:password" encoded in Base64.
    request.append("Authorization: Basic ").append(EncodeBase64(credentials)).append("\r\n");
  }
  request += "\r\n";
  return request;
}
