// A URL split into its parts, resolving a link against the URL of the page that holds it.
//
// Parse never fails: a link that makes no sense yields whatever parts the rules produce,
// and the composed URL of such a record simply names nothing that is cached.
#pragma once

#include <string>
#include <string_view>

class CUrlParts {
 public:
  // Splits `link`; a relative link takes what it lacks from `base` (may be null). `link` must
  // not refer to this record's own text.
  void Parse(std::string_view link, const CUrlParts* base = nullptr);

  // The absolute URL: scheme, host, port, "/", path and file (never the fragment); for an
  // opaque link the text it was parsed from. Built on the first call and kept.
  const std::string& Compose();

  // Both hosts present and equal (case-sensitively).
  bool SameHost(const CUrlParts& other) const;
  // Same host, and this path begins with the other's path (ignoring case).
  bool SameDirectoryOrBelow(const CUrlParts& other) const;
  // The composed URL equals `url` exactly.
  bool Equals(std::string_view url);

  void Release();

  std::string m_scheme;     // "http:"
  std::string m_host;       // "//www.example.com", empty for a relative link
  std::string m_port;       // ":8080" or empty
  std::string m_path;       // "a/b/" : no leading slash, trailing slash, or empty
  std::string m_file;       // the part after the last slash
  std::string m_fragment;   // "#top" or empty; never part of the composed URL
  bool m_relative = false;  // took host and port (and maybe path) from the base
  bool m_opaque = false;    // mailto:, news:, telnet: (or a link against such a base)

 private:
  void ResolveAgainst(const CUrlParts& base);

  std::string m_composed;
  bool m_composedValid = false;
  std::string m_work;  // the link's cleaned copy while it is parsed
};
