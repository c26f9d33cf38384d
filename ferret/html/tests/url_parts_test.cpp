/*
 * Tests CUrlParts: parsing a link, with or without a base, into scheme, host, port, path, file and
 * fragment. It also tests composing the absolute URL without the fragment, and comparing hosts,
 * directories and whole URLs. The table cases trace how relative paths, dot segments, backslashes,
 * scheme-relative links, ports, queries and opaque links resolve against a base. The other tests
 * check single fields, the relative and opaque flags, and that Parse clears what an earlier call
 * left.
 */
#include "html/url_parts.h"

#include <gtest/gtest.h>

namespace {

struct ResolveCase {
  const char* base;  // empty: parse without a base
  const char* link;
  const char* composed;
  const char* fragment;
};

class UrlResolution : public testing::TestWithParam<ResolveCase> {};

TEST_P(UrlResolution, ComposesTheAbsoluteUrl) {
  const ResolveCase& c = GetParam();
  CUrlParts base;
  base.Parse(c.base);
  CUrlParts link;
  // A base string that is empty is not passed, so such links are parsed with no base at all.
  link.Parse(c.link, *c.base != 0 ? &base : nullptr);
  // Compose leaves the fragment out, so the fragment is checked on its own field.
  EXPECT_EQ(link.Compose(), c.composed);
  EXPECT_EQ(link.m_fragment, c.fragment);
}

// Dot segments collapse, and ".." above the root stops at the root, as "../../../x.htm" from /a/b/
// gives /x.htm. Backslashes count as slashes, and a tab in the link is dropped. An empty link
// gives the base's directory. An upper-case scheme is kept as written, and a bare host gets a
// closing "/".
INSTANTIATE_TEST_SUITE_P(
    Table, UrlResolution,
    testing::Values(
        ResolveCase{"http://www.host.com/a/b/c.htm", "../x.htm", "http://www.host.com/a/x.htm", ""},
        ResolveCase{"http://www.host.com/a/b/c.htm", "./x.htm", "http://www.host.com/a/b/x.htm",
                    ""},
        ResolveCase{"http://www.host.com/a/b/c.htm", "/x.htm", "http://www.host.com/x.htm", ""},
        ResolveCase{"http://www.host.com/a/b/c.htm", "#top", "http://www.host.com/a/b/c.htm",
                    "#top"},
        ResolveCase{"http://www.host.com/a/b/c.htm", "x.htm#s", "http://www.host.com/a/b/x.htm",
                    "#s"},
        ResolveCase{"http://www.host.com/a/b/c.htm", "", "http://www.host.com/a/b/", ""},
        ResolveCase{"http://www.host.com/a/b/c.htm", "../../../x.htm", "http://www.host.com/x.htm",
                    ""},
        ResolveCase{"http://www.host.com/a/b/c.htm", "x/./y/../z.htm",
                    "http://www.host.com/a/b/x/z.htm", ""},
        ResolveCase{"http://www.host.com/a/b/c.htm", "..\\d\\x.htm",
                    "http://www.host.com/a/d/x.htm", ""},
        ResolveCase{"http://www.host.com/a/b/c.htm", "//other.org/y.htm", "http://other.org/y.htm",
                    ""},
        ResolveCase{"ftp://www.host.com/a/", "//other.org/y.htm", "ftp://other.org/y.htm", ""},
        ResolveCase{"", "//other.org/y.htm", "http://other.org/y.htm", ""},
        ResolveCase{"http://www.host.com/a/b/c.htm", "http://x.org/p/q.gif#f",
                    "http://x.org/p/q.gif", "#f"},
        ResolveCase{"http://www.host.com/a/b/c.htm", "HTTP://X.org", "HTTP://X.org/", ""},
        ResolveCase{"http://www.host.com/a/b/c.htm", "ma\tin.htm",
                    "http://www.host.com/a/b/main.htm", ""},
        // Ports: an absolute link to the same host takes the base's port; another host does not.
        ResolveCase{"http://h.com:81/a/", "http://h.com/b.htm", "http://h.com:81/b.htm", ""},
        ResolveCase{"http://h.com:81/a/", "http://H.com/b.htm", "http://H.com/b.htm", ""},
        ResolveCase{"http://h.com:81/a/", "http://h.com:82/b.htm", "http://h.com:82/b.htm", ""},
        ResolveCase{"http://h.com:81/a/", "b.htm", "http://h.com:81/a/b.htm", ""},
        // A query is part of the file; a "//" or ":" inside it names no scheme or host.
        ResolveCase{"http://h.com/a/b.htm", "go.cgi?to=http://x.org/y/",
                    "http://h.com/a/go.cgi?to=http://x.org/y/", ""},
        ResolveCase{"http://h.com/a/b.htm", "t.cgi?at=10:30", "http://h.com/a/t.cgi?at=10:30", ""},
        ResolveCase{"http://h.com/a/b.htm", "?q=1", "http://h.com/a/?q=1", ""},
        // Opaque links are kept whole and never resolved.
        ResolveCase{"http://h.com/a/b.htm", "mailto:Me@h.com", "mailto:Me@h.com", ""},
        ResolveCase{"http://h.com/a/b.htm", "MAILTO:Me@h.com#x", "MAILTO:Me@h.com#x", ""},
        ResolveCase{"http://h.com/a/b.htm", "news:comp.lang.c", "news:comp.lang.c", ""},
        ResolveCase{"mailto:x@y", "z@w", "mailto:z@w", ""},
        // A link with a scheme but no host takes the base's host.
        ResolveCase{"http://h.com/a/b.htm", "http:c.htm", "http://h.com/a/c.htm", ""}));

TEST(UrlParts, SplitsAnAbsoluteUrlIntoItsParts) {
  CUrlParts url;
  url.Parse("http://www.host.com:8080/dir/sub/page.htm#part");
  // Each part keeps its delimiter: the scheme its ":", the host its leading "//", the port its ":"
  // and the fragment its "#". The path has a trailing "/" but no leading one.
  EXPECT_EQ(url.m_scheme, "http:");
  EXPECT_EQ(url.m_host, "//www.host.com");
  EXPECT_EQ(url.m_port, ":8080");
  EXPECT_EQ(url.m_path, "dir/sub/");
  EXPECT_EQ(url.m_file, "page.htm");
  EXPECT_EQ(url.m_fragment, "#part");
  EXPECT_FALSE(url.m_relative);
  EXPECT_FALSE(url.m_opaque);
}

TEST(UrlParts, MarksRelativeAndOpaqueLinks) {
  CUrlParts base;
  base.Parse("http://h.com/a/");
  CUrlParts relative;
  relative.Parse("b.htm", &base);
  EXPECT_TRUE(relative.m_relative);
  CUrlParts absolute;
  absolute.Parse("http://h.com/b.htm", &base);
  // A link with its own scheme and host is not relative even when a base is given.
  EXPECT_FALSE(absolute.m_relative);
  CUrlParts mail;
  mail.Parse("mailto:x@y", &base);
  EXPECT_TRUE(mail.m_opaque);
  EXPECT_EQ(mail.m_scheme, "mailto:");
  // An opaque link keeps its scheme but gets no host.
  EXPECT_TRUE(mail.m_host.empty());
}

TEST(UrlParts, ComparesHostsDirectoriesAndUrls) {
  CUrlParts site;
  site.Parse("http://h.com/Docs/");
  struct Case {
    const char* url;
    bool sameHost;
    bool below;
  } cases[] = {
      {"http://h.com/docs/a.htm", true, true},  // the path is compared without case
      {"http://h.com/docs/x/y/a.htm", true, true},
      {"http://h.com/docsa/a.htm", true, false},
      {"http://h.com/a.htm", true, false},
      {"http://H.com/docs/a.htm", false, false},  // the host is compared with case
      {"http://other.com/docs/a.htm", false, false},
      {"news:comp.lang.c", false, false},
  };
  // The path compare ignores case but the host compare does not. A directory must match whole, so
  // "docsa/" is not below "Docs/", and an opaque link matches neither.
  for (const Case& c : cases) {
    CUrlParts url;
    url.Parse(c.url);
    EXPECT_EQ(url.SameHost(site), c.sameHost) << c.url;
    EXPECT_EQ(url.SameDirectoryOrBelow(site), c.below) << c.url;
  }
  CUrlParts page;
  page.Parse("http://h.com/a.htm#x");
  // Equals ignores the fragment but compares the file with case, unlike the directory test.
  EXPECT_TRUE(page.Equals("http://h.com/a.htm"));
  EXPECT_FALSE(page.Equals("http://h.com/A.htm"));
}

TEST(UrlParts, ParseStartsAfresh) {
  CUrlParts url;
  url.Parse("http://h.com:81/a/b.htm#x");
  EXPECT_EQ(url.Compose(), "http://h.com:81/a/b.htm");
  url.Parse("c.htm");
  // The old host, port, path and fragment are all cleared, while the scheme still comes out as
  // "http:", as it does for the scheme-relative link parsed without a base.
  EXPECT_EQ(url.Compose(), "http:/c.htm");
  EXPECT_TRUE(url.m_fragment.empty());
  EXPECT_TRUE(url.m_port.empty());
}

}  // namespace
