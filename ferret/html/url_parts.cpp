/*
 * Splits a link into scheme, host, port, path, file and fragment, and fills in what a relative
 * link lacks from a base record. Parse clears the record and keeps mailto, news and telnet links,
 * and links against such a base, whole. For any other link it cleans a copy into m_work, cuts off
 * the fragment, takes scheme and host, and splits the rest at its last slash before any query. It
 * then resolves the result against the base. Compose builds the absolute URL once and keeps it
 * until the next Release, so field changes after a Compose are not seen by Compose or Equals.
 */
#include "html/url_parts.h"

#include <algorithm>

#include "framework/string_routines.h"

namespace {

bool IsSchemeChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '-' || c == '.';
}

// "http:", "ftp:", "C:": a letter, scheme characters, and a final colon. Text such as
// "page.cgi?to=http:" is not a scheme: the "//" or ":" in it belongs to a query.
bool IsSchemeWithColon(std::string_view text) {
  if (text.size() < 2 || text.back() != ':') return false;
  const char first = LowerAscii(text.front());
  if (first < 'a' || first > 'z') return false;
  for (std::size_t i = 1; i + 1 < text.size(); ++i)
    if (!IsSchemeChar(text[i])) return false;
  return true;
}

// Removes the last directory of a resolved path: "a/b/" gives "a/", "a/" gives "", "/" stays.
void DropLastDirectory(std::string& path) {
  // Without this, "/" would lose its only slash and become empty.
  if (path == "/") return;
  std::string_view view(path);
  if (!view.empty() && view.back() == '/') view.remove_suffix(1);
  const std::size_t slash = view.find_last_of('/');
  path.resize(slash == std::string_view::npos ? 0 : slash + 1);
}

}  // namespace

void CUrlParts::Release() {
  // The strings keep their storage: a record parses link after link while a page is relinked.
  m_scheme.clear();
  m_host.clear();
  m_port.clear();
  m_path.clear();
  m_file.clear();
  m_fragment.clear();
  m_composed.clear();
  // Compose rebuilds only while this is false, so clearing it here is what makes a later Compose
  // see the new parts.
  m_composedValid = false;
  m_relative = false;
  m_opaque = false;
}

void CUrlParts::Parse(std::string_view link, const CUrlParts* base) {
  Release();

  if (StartsWithNoCase(link, "mailto:")) {
    m_opaque = true;
    m_scheme = "mailto:";
    m_composed.assign(link);
    m_composedValid = true;
    return;
  }
  if (StartsWithNoCase(link, "news:") || StartsWithNoCase(link, "telnet:")) {
    m_opaque = true;
    m_composed.assign(link);
    m_composedValid = true;
    return;
  }
  if (base != nullptr && base->m_opaque) {
    m_opaque = true;
    // A news or telnet base has an empty scheme, so the link stands alone; a mailto base gives
    // "mailto:" plus the link.
    m_composed = base->m_scheme + std::string(link);
    m_composedValid = true;
    return;
  }

  std::string& copy = m_work;
  copy.assign(link);
  const auto needsCleaning = [](char c) { return static_cast<unsigned char>(c) < 32 || c == '\\'; };
  // The copy is rebuilt only when some byte needs it: bytes below 32 are dropped and backslashes
  // become slashes.
  if (std::any_of(copy.begin(), copy.end(), needsCleaning)) {
    copy.clear();
    for (char c : link) {
      if (static_cast<unsigned char>(c) < 32) continue;
      copy.push_back(c == '\\' ? '/' : c);
    }
  }

  // The last '#' starts the fragment, which keeps its '#' and is removed from the copy.
  const std::size_t hash = copy.rfind('#');
  if (hash != std::string::npos) {
    m_fragment.assign(copy, hash);
    copy.resize(hash);
  }

  const std::string_view defaultScheme =
      base != nullptr ? std::string_view(base->m_scheme) : "http:";
  std::string_view rest;
  const std::size_t authority = copy.find("//");
  const std::size_t colon = copy.find(':');
  if (authority != std::string::npos &&
      (authority == 0 || IsSchemeWithColon(std::string_view(copy).substr(0, authority)))) {
    // A link starting with "//" keeps its host but takes the base's scheme, or "http:" without a
    // base.
    m_scheme.assign(authority == 0 ? defaultScheme : std::string_view(copy).substr(0, authority));
    const std::string_view afterScheme = std::string_view(copy).substr(authority);
    const std::size_t slash = afterScheme.find('/', 2);
    m_host.assign(afterScheme.substr(0, slash));
    if (slash != std::string_view::npos) rest = afterScheme.substr(slash + 1);
  } else if (colon != std::string::npos &&
             IsSchemeWithColon(std::string_view(copy).substr(0, colon + 1))) {
    m_scheme.assign(copy, 0, colon + 1);
    rest = std::string_view(copy).substr(colon + 1);
  } else {
    m_scheme.assign(defaultScheme);
    rest = copy;
  }

  const std::size_t portStart = m_host.find(':');
  if (portStart != std::string::npos) {
    m_port.assign(m_host, portStart);
    m_host.resize(portStart);
  }

  // A query belongs to the file: "cgi/find?in=a/b" is the file "find?in=a/b" in "cgi/".
  const std::size_t lastSlash = rest.substr(0, rest.find('?')).rfind('/');
  if (lastSlash == std::string_view::npos) {
    m_file.assign(rest);
  } else {
    m_path.assign(rest.substr(0, lastSlash + 1));
    m_file.assign(rest.substr(lastSlash + 1));
  }

  // rest views m_work, which ResolveAgainst reuses, so every read of rest has to come before this
  // call.
  if (base != nullptr) ResolveAgainst(*base);
}

void CUrlParts::ResolveAgainst(const CUrlParts& base) {
  if (!m_host.empty()) {
    // An absolute link to the base's host that has no port of its own takes the base's port.
    if (m_port.empty() && !base.m_port.empty() && m_host == base.m_host) m_port = base.m_port;
    return;
  }
  m_relative = true;
  m_host = base.m_host;
  m_port = base.m_port;
  // A bare fragment such as "#top" names the base's own page: the file comes from the base here
  // and the path just below.
  if (!m_fragment.empty() && m_path.empty() && m_file.empty()) m_file = base.m_file;
  if (m_path.empty()) {
    m_path = base.m_path;
    return;
  }
  // A path from the root drops its leading slash to match the stored form, and the base path is
  // not used.
  if (m_path.front() == '/') {
    m_path.erase(0, 1);
    return;
  }
  std::string& result = m_work;
  // Segments apply to the base path in turn: base "a/b/" with "../c/" gives "a/" and then "a/c/";
  // "." segments change nothing.
  result.assign(base.m_path);
  std::string_view segments(m_path);
  while (!segments.empty()) {
    const std::size_t end = segments.find('/');
    const std::string_view segment = segments.substr(0, end);
    segments.remove_prefix(end == std::string_view::npos ? segments.size() : end + 1);
    if (segment == ".") continue;
    if (segment == "..") {
      DropLastDirectory(result);
      continue;
    }
    result.append(segment);
    if (!result.empty() && result.back() != '/') result.push_back('/');
  }
  m_path.assign(result);
}

const std::string& CUrlParts::Compose() {
  if (!m_composedValid) {
    m_composed.clear();
    // The "/" between host or port and path is added here and is not stored in any part.
    m_composed.append(m_scheme).append(m_host).append(m_port).append("/");
    m_composed.append(m_path).append(m_file);
    m_composedValid = true;
  }
  return m_composed;
}

bool CUrlParts::SameHost(const CUrlParts& other) const {
  return !m_host.empty() && !other.m_host.empty() && m_host == other.m_host;
}

bool CUrlParts::SameDirectoryOrBelow(const CUrlParts& other) const {
  // An empty path on the other side matches every path on the same host.
  return SameHost(other) && StartsWithNoCase(m_path, other.m_path);
}

// Not const, because it may build and keep the composed URL first.
bool CUrlParts::Equals(std::string_view url) { return Compose() == url; }
