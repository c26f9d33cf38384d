// What an HTTP/1.0 request goes to and the bytes it sends.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct CHttpTarget {
  std::string host;         // the server, or the proxy
  int port = 80;            // of the server, or of the proxy
  std::string requestPath;  // from the first "/" after the host on; with a proxy the whole URL
};

// Splits an "http://" URL: the part after "://" up to the next "/" is the host, with a port
// after a colon; the rest is the request path ("/" when the URL has none). With a proxy host
// the connection goes to the proxy (port 80 when `proxyPort` is below 1) and the request
// path is the whole URL.
CHttpTarget SplitHttpUrl(std::string_view url, std::string_view proxyHost, int proxyPort);

// The request, every line ended by CR LF: the GET line, User-Agent, Accept, If-Modified-Since
// when `ifModifiedSince` is not 0, Basic Authorization when `user` is not empty, an empty line.
std::string BuildHttpRequest(std::string_view requestPath, std::uint32_t ifModifiedSince,
                             std::string_view user, std::string_view password);
