/*
 * Checks the two relinkers against fake targets: RelinkPageForDump rewrites a cached page while it
 * is copied into a dump, and RelinkDumpPage rewrites a page already in a dump. Each helper opens a
 * CHtmlStream over a string and runs one relinker with kPageUrl as the page's own address. It then
 * closes the stream and returns the written text. FakeTargets answers the relinker's lookups:
 * whether a URL was copied, which missing page to use, and which URL a dump file name stood for.
 * Cases compare the whole output, so attribute order, quoting and spacing are all checked.
 */
#include "dump/relinker.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "html/html_stream.h"

namespace {

using Target = CRelinkTargets::Target;

// Targets of a run over a fixed set of URLs: present ones with their files, cached ones that
// are not copied, and the dump's file names for the dump relinker.
class FakeTargets : public CRelinkTargets {
 public:
  // URL mapped to the path of its copied file; the tables show only the file name, such as
  // PAGE.HTM, in rewritten links.
  std::map<std::string, std::string> present;
  // URLs that are cached but not copied; Find reports them as kCachedNotCopied.
  std::set<std::string> cachedOnly;
  std::map<std::string, std::string> dumpFiles;  // file name -> URL
  // Every kind MissingPageName was asked for, so a test can check that a missing page is requested
  // only when some link needs it.
  std::set<MissingPageKind> missingAsked;

  // A present URL wins over a cached-only one; any other URL yields a default Target, which the
  // relinker handles as absent.
  Target Find(const std::string& url, TagCode, bool) override {
    if (auto it = present.find(url); it != present.end())
      return {Target::Kind::kPresent, it->second};
    if (cachedOnly.count(url)) return {Target::Kind::kCachedNotCopied, ""};
    return {};
  }
  // Returns a different name for each kind, so the tables can tell the link page (MISSING.HTM)
  // from the frame page (MISSINGF.HTM).
  std::string MissingPageName(MissingPageKind kind) override {
    missingAsked.insert(kind);
    return kind == MissingPageKind::kLink ? "MISSING.HTM" : "MISSINGF.HTM";
  }
  // Maps a bare dump file name back to its URL by exact lookup, so "page.htm" would not match
  // "PAGE.HTM".
  std::optional<std::string_view> UrlOfDumpFile(std::string_view fileName) override {
    if (auto it = dumpFiles.find(std::string(fileName)); it != dumpFiles.end()) return it->second;
    return std::nullopt;
  }
};

constexpr const char* kPageUrl = "http://h.com/a/b.htm";

FakeTargets StandardTargets() {
  FakeTargets targets;
  targets.present["http://h.com/a/page.htm"] = "/dump/PAGE.HTM";
  // The page itself is present, which is why a bare "#top" is written as B.HTM#top even when
  // present links become full URLs.
  targets.present["http://h.com/a/b.htm"] = "/dump/B.HTM";
  targets.present["http://h.com/img/logo.gif"] = "/dump/LOGO.GIF";
  // The copied file's name need not keep the URL's extension; the relinker writes the name Find
  // returns, here APP.cla.
  targets.present["http://h.com/a/classes/App.class"] = "/dump/APP.cla";
  targets.present["http://h.com/a/next.htm"] = "/dump/NEXT.HTM";
  targets.present["http://h.com/a/lo.gif"] = "/dump/LO.GIF";
  targets.present["http://h.com/a/dyn.avi"] = "/dump/DYN.avi";
  targets.cachedOnly.insert("http://h.com/a/cached.htm");
  return targets;
}

// The targets are taken by value, so each case starts from fresh targets and sees no missing-page
// requests left by another case.
std::string RelinkForDump(const std::string& page, const CDumpTimeRun& run,
                          FakeTargets targets = StandardTargets()) {
  CHtmlStream stream;
  std::string out;
  stream.OpenMemory(page, &out);
  RelinkPageForDump(stream, kPageUrl, run, targets);
  stream.Close();
  return out;
}

// Every mode defaults to 1. For linkPresent, 1 writes the dump's file name, 0 the full URL, and 2
// leaves the value as written. For linkMissing, 1 links to the missing page with the absolute URL
// in braces after "#", 0 writes the full URL, and 2 leaves the value. For imageMissing, 1 writes
// "missing{}" and 0 the full URL. imagePresent 1 writes the file name.
CDumpTimeRun DumpRun(int linkPresent = 1, int linkMissing = 1, int imagePresent = 1,
                     int imageMissing = 1) {
  CDumpTimeRun run;
  run.options.linkPresent = linkPresent;
  run.options.linkMissing = linkMissing;
  run.options.imagePresent = imagePresent;
  run.options.imageMissing = imageMissing;
  return run;
}

struct DumpCase {
  const char* what;
  CDumpTimeRun run;
  const char* in;
  const char* out;
};

// For a META refresh only the part after URL= is rewritten; the delay stays, a blank after "url="
// is dropped, and a META tag without URL= is untouched. For APPLET, CODE is resolved against
// CODEBASE, which is then written as ".".
class DumpTimeRelinker : public testing::TestWithParam<DumpCase> {};

TEST_P(DumpTimeRelinker, RewritesThePage) {
  EXPECT_EQ(RelinkForDump(GetParam().in, GetParam().run), GetParam().out) << GetParam().what;
}

// With skipScripts, tags between <script> and </script> are copied as they are; without it they
// are relinked like any other tag.
CDumpTimeRun SkipScripts() {
  CDumpTimeRun run = DumpRun();
  run.options.skipScripts = true;
  return run;
}

// A display run that writes present links as full URLs. With it, a cached page that was not copied
// keeps its full URL, while DumpRun(0) sends the same page to MISSING.HTM.
CDumpTimeRun DisplayRun() {
  CDumpTimeRun run = DumpRun(0, 1, 1, 1);
  run.displayRun = true;
  return run;
}

// Each relinked value adds one record attribute after the tag's other attributes. Its name is URL
// plus the attribute's name in capitals, and it holds the absolute URL, always double-quoted.
// Values that were unquoted stay unquoted. Absent forms and areas go to the link missing page and
// absent frames to the frame page. Absent LINK, EMBED and BGSOUND take the image forms, while an
// absent background keeps its value. A BASE tag is dropped from the copy and changes only later
// links. A stray "<" gets a ">" before it; a tag cut off by the end of the page stays unclosed.
INSTANTIATE_TEST_SUITE_P(
    Table, DumpTimeRelinker,
    testing::Values(
        DumpCase{"present link, file form", DumpRun(1), "<a href=\"page.htm#sec\">x</a>",
                 "<a href=\"PAGE.HTM#sec\" URLHREF=\"http://h.com/a/page.htm#sec\">x</a>"},
        DumpCase{
            "present link, full URL", DumpRun(0), "<a href=\"page.htm#sec\">",
            "<a href=\"http://h.com/a/page.htm#sec\" URLHREF=\"http://h.com/a/page.htm#sec\">"},
        DumpCase{"present link, unchanged", DumpRun(2), "<A HREF=\"page.htm\">",
                 "<A HREF=\"page.htm\" URLHREF=\"http://h.com/a/page.htm\">"},
        DumpCase{"self link stays a file even in full URL mode", DumpRun(0), "<a href=\"#top\">",
                 "<a href=\"B.HTM#top\" URLHREF=\"http://h.com/a/b.htm#top\">"},
        DumpCase{"absent link, missing page", DumpRun(1, 1), "<a href=\"gone.htm#f\">",
                 "<a href=\"MISSING.HTM#{http://h.com/a/gone.htm#f}\" "
                 "URLHREF=\"http://h.com/a/gone.htm#f\">"},
        DumpCase{"absent link, full URL", DumpRun(1, 0), "<a href=../gone.htm>",
                 "<a href=http://h.com/gone.htm URLHREF=\"http://h.com/gone.htm\">"},
        DumpCase{"absent link, unchanged", DumpRun(1, 2), "<a href=\"gone.htm\">",
                 "<a href=\"gone.htm\" URLHREF=\"http://h.com/a/gone.htm\">"},
        DumpCase{
            "absent form and area lead to the missing page", DumpRun(),
            "<form action=\"/cgi/go\"><area href=gone.htm>",
            "<form action=\"MISSING.HTM#{http://h.com/cgi/go}\" URLACTION=\"http://h.com/cgi/go\">"
            "<area href=MISSING.HTM#{http://h.com/a/gone.htm} "
            "URLHREF=\"http://h.com/a/gone.htm\">"},
        DumpCase{"absent image", DumpRun(), "<img src=\"x.gif\" alt=x>",
                 "<img src=\"missing{}\" alt=x URLSRC=\"http://h.com/a/x.gif\">"},
        DumpCase{"absent image, full URL", DumpRun(1, 1, 1, 0), "<img src=\"x.gif\">",
                 "<img src=\"http://h.com/a/x.gif\" URLSRC=\"http://h.com/a/x.gif\">"},
        DumpCase{"present image", DumpRun(1, 1, 1, 1), "<IMAGE SRC=\"/img/logo.gif\">",
                 "<IMAGE SRC=\"LOGO.GIF\" URLSRC=\"http://h.com/img/logo.gif\">"},
        DumpCase{"absent background stays", DumpRun(), "<body background=\"bg.gif\" text=black>",
                 "<body background=\"bg.gif\" text=black URLBACKGROUND=\"http://h.com/a/bg.gif\">"},
        DumpCase{
            "absent frame leads to the frame missing page", DumpRun(), "<frame src=\"f.htm\">",
            "<frame src=\"MISSINGF.HTM#{http://h.com/a/f.htm}\" URLSRC=\"http://h.com/a/f.htm\">"},
        DumpCase{"absent link tag gets the image form", DumpRun(), "<link rel=x href=s.css>",
                 "<link rel=x href=missing{} URLHREF=\"http://h.com/a/s.css\">"},
        DumpCase{"embed and bgsound are image-like", DumpRun(1, 1, 1, 0),
                 "<embed src=m.mid><bgsound src=s.wav>",
                 "<embed src=http://h.com/a/m.mid URLSRC=\"http://h.com/a/m.mid\">"
                 "<bgsound src=http://h.com/a/s.wav URLSRC=\"http://h.com/a/s.wav\">"},
        DumpCase{"BASE leaves the copy and changes later links only", DumpRun(1, 0),
                 "<a href=\"x.htm\"><base href=\"http://o.org/d/\"><a href=\"y.htm\">",
                 "<a href=\"http://h.com/a/x.htm\" URLHREF=\"http://h.com/a/x.htm\">"
                 "<a href=\"http://o.org/d/y.htm\" URLHREF=\"http://o.org/d/y.htm\">"},
        DumpCase{"META refresh relinks only its URL", DumpRun(),
                 "<meta http-equiv=refresh content=\"5; URL=next.htm\">",
                 "<meta http-equiv=refresh content=\"5; URL=NEXT.HTM\" "
                 "URLCONTENT=\"http://h.com/a/next.htm\">"},
        DumpCase{"META refresh to an absent page", DumpRun(),
                 "<meta http-equiv=refresh content=\"0;url= gone.htm\">",
                 "<meta http-equiv=refresh content=\"0;url=missing{}\" "
                 "URLCONTENT=\"http://h.com/a/gone.htm\">"},
        DumpCase{"META without URL= is copied unchanged", DumpRun(),
                 "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">",
                 "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">"},
        DumpCase{"APPLET with a code base", DumpRun(),
                 "<applet codebase=\"classes\" code=\"App.class\">",
                 "<applet codebase=\".\" code=\"APP.cla\" "
                 "URLCODE=\"http://h.com/a/classes/App.class\">"},
        DumpCase{"APPLET without a code base", DumpRun(), "<applet code=\"Gone.class\">",
                 "<applet code=\"missing{}\" URLCODE=\"http://h.com/a/Gone.class\">"},
        DumpCase{"IMG with three sources", DumpRun(),
                 "<img src=\"/img/logo.gif\" lowsrc=lo.gif dynsrc=\"dyn.avi\">",
                 "<img src=\"LOGO.GIF\" lowsrc=LO.GIF dynsrc=\"DYN.avi\" "
                 "URLSRC=\"http://h.com/img/logo.gif\""
                 " URLLOWSRC=\"http://h.com/a/lo.gif\" URLDYNSRC=\"http://h.com/a/dyn.avi\">"},
        DumpCase{"internal- values stay and are not recorded", DumpRun(),
                 "<img src=\"internal-gopher-menu\">", "<img src=\"internal-gopher-menu\">"},
        DumpCase{"unquoted values stay unquoted", DumpRun(), "<a href=page.htm>",
                 "<a href=PAGE.HTM URLHREF=\"http://h.com/a/page.htm\">"},
        DumpCase{"skip scripts leaves a script alone", SkipScripts(),
                 "<script><a href=\"page.htm\"></script><a href=\"page.htm\">",
                 "<script><a href=\"page.htm\"></script><a href=\"PAGE.HTM\" "
                 "URLHREF=\"http://h.com/a/page.htm\">"},
        DumpCase{"without skip scripts a script's tags are relinked", DumpRun(),
                 "<script><a href=\"page.htm\"></script>",
                 "<script><a href=\"PAGE.HTM\" URLHREF=\"http://h.com/a/page.htm\"></script>"},
        DumpCase{"a stray < closes the tag", DumpRun(), "<a href=page.htm <b>x",
                 "<a href=PAGE.HTM  URLHREF=\"http://h.com/a/page.htm\"><b>x"},
        DumpCase{"a tag cut by the end of the page", DumpRun(), "<a href=page.htm",
                 "<a href=PAGE.HTM URLHREF=\"http://h.com/a/page.htm\""},
        DumpCase{"tags without links and text are untouched", DumpRun(),
                 "<p class=x>Text &amp; <b>more</b></p>", "<p class=x>Text &amp; <b>more</b></p>"},
        DumpCase{"display run: a cached page stays a full URL", DisplayRun(),
                 "<a href=\"cached.htm\">",
                 "<a href=\"http://h.com/a/cached.htm\" URLHREF=\"http://h.com/a/cached.htm\">"},
        DumpCase{"dump run: a cached page not copied is missing", DumpRun(0),
                 "<a href=\"cached.htm\">",
                 "<a href=\"MISSING.HTM#{http://h.com/a/cached.htm}\" "
                 "URLHREF=\"http://h.com/a/cached.htm\">"},
        // Nothing from a page can end the attribute it is written into.
        DumpCase{"a blank in an unquoted full URL", DumpRun(1, 0),
                 "<base href=\"http://h.com/my dir/\"><a href=x.htm>",
                 "<a href=http://h.com/my%20dir/x.htm URLHREF=\"http://h.com/my dir/x.htm\">"},
        DumpCase{"a quote in an unquoted value", DumpRun(1, 0),
                 "<a href=x\"/onmouseover=alert(1)//>",
                 "<a href=http://h.com/a/x%22/onmouseover=alert(1)/ "
                 "URLHREF=\"http://h.com/a/x%22/onmouseover=alert(1)/\">"}));

// The flag says whether the value sits in double quotes. When it does, only '"' is escaped, as
// %22. When it does not, blanks, tabs and '>' are escaped too. An apostrophe and '#' pass through
// either way, so fragments survive.
TEST(AttributeSafe, KeepsValuesInsideTheirAttribute) {
  EXPECT_EQ(AttributeSafe("a\"b c>d'e", true), "a%22b c>d'e");
  EXPECT_EQ(AttributeSafe("a\"b c>d'e\tf", false), "a%22b%20c%3Ed'e%09f");
  EXPECT_EQ(AttributeSafe("http://h.com/x.htm#s", false), "http://h.com/x.htm#s");
}

// The first page needs no missing page: the absent image takes "missing{}", the absent background
// keeps its value, and the link is present.
TEST(DumpTimeRelinker, AsksForEachMissingPageOnlyWhenItIsUsed) {
  FakeTargets targets = StandardTargets();
  std::string out;
  CHtmlStream stream;
  stream.OpenMemory("<img src=gone.gif><body background=bg.gif><a href=page.htm>", &out);
  RelinkPageForDump(stream, kPageUrl, DumpRun(), targets);
  EXPECT_TRUE(targets.missingAsked.empty());
  // The same targets are reused, so the set holds the requests from both pages and shows that only
  // the absent frame asked.
  stream.OpenMemory("<frame src=gone.htm>", &out);
  RelinkPageForDump(stream, kPageUrl, DumpRun(), targets);
  EXPECT_EQ(targets.missingAsked, std::set<MissingPageKind>{MissingPageKind::kFrame});
}

TEST(DumpTimeRelinker, APageFromADumpIsRelinkedByItsRecordedUrls) {
  FakeTargets targets;
  targets.present["http://h.com/a/page.htm"] = "/new/PAGE000.HTM";
  CDumpTimeRun run = DumpRun();
  // With sourceIsDump, a link carrying a record attribute is looked up by the recorded URL,
  // keeping its fragment and its record. OTHER.HTM, which has no record, is copied as written.
  run.sourceIsDump = true;
  const std::string in =
      "<a href=\"PAGE.HTM#s\" URLHREF=\"http://h.com/a/page.htm#s\"><a href=\"OTHER.HTM\">"
      "<meta http-equiv=refresh content=\"1; URL=PAGE.HTM\" "
      "URLCONTENT=\"http://h.com/a/page.htm\">";
  EXPECT_EQ(RelinkForDump(in, run, targets),
            "<a href=\"PAGE000.HTM#s\" URLHREF=\"http://h.com/a/page.htm#s\"><a href=\"OTHER.HTM\">"
            "<meta http-equiv=refresh content=\"1; URL=PAGE000.HTM\" "
            "URLCONTENT=\"http://h.com/a/page.htm\">");
}

// Runs the relinker for a page already in a dump. In the table, formatTwo is what makes record
// attributes appear on tags that lack them. The options default to a value-initialised
// CRelinkOptions.
std::string RelinkDump(const std::string& page, bool formatTwo, FakeTargets targets,
                       CRelinkOptions options = {}) {
  CHtmlStream stream;
  std::string out;
  stream.OpenMemory(page, &out);
  RelinkDumpPage(stream, kPageUrl, options, formatTwo, targets);
  stream.Close();
  return out;
}

// Both maps hold each dumped file, so a file name can be turned back into a URL through dumpFiles
// and that URL then found as present.
FakeTargets DumpTargets() {
  FakeTargets targets;
  targets.present["http://h.com/a/page.htm"] = "/dump/PAGE.HTM";
  targets.present["http://h.com/a/pic.gif"] = "/dump/PIC.GIF";
  targets.dumpFiles["PAGE.HTM"] = "http://h.com/a/page.htm";
  targets.dumpFiles["PIC.GIF"] = "http://h.com/a/pic.gif";
  return targets;
}

struct RelinkCase {
  const char* what;
  bool formatTwo;
  const char* in;
  const char* out;
};

class DumpRelinker : public testing::TestWithParam<RelinkCase> {};

TEST_P(DumpRelinker, RewritesTheDumpPage) {
  EXPECT_EQ(RelinkDump(GetParam().in, GetParam().formatTwo, DumpTargets()), GetParam().out)
      << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, DumpRelinker,
    testing::Values(
        RelinkCase{"a missing page found later, by its record", false,
                   "<a href=\"MISSING.HTM#{http://h.com/a/page.htm#s}\" "
                   "URLHREF=\"http://h.com/a/page.htm#s\">",
                   "<a href=\"PAGE.HTM#s\" URLHREF=\"http://h.com/a/page.htm#s\">"},
        RelinkCase{"a missing page found later, by its braces", true,
                   "<a href=\"MISSING.HTM#{http://h.com/a/page.htm}\">",
                   "<a href=\"PAGE.HTM\" URLHREF=\"http://h.com/a/page.htm\">"},
        RelinkCase{"a file of the dump keeps its fragment", false, "<a href=\"PAGE.HTM#sec\">",
                   "<a href=\"PAGE.HTM#sec\">"},
        RelinkCase{"a full URL of a dumped page becomes its file", false,
                   "<a href=\"http://h.com/a/page.htm\">", "<a href=\"PAGE.HTM\">"},
        RelinkCase{"a still absent link keeps its missing page", false,
                   "<a href=\"MISSING.HTM#{http://h.com/a/gone.htm}\" "
                   "URLHREF=\"http://h.com/a/gone.htm\">",
                   "<a href=\"MISSING.HTM#{http://h.com/a/gone.htm}\" "
                   "URLHREF=\"http://h.com/a/gone.htm\">"},
        RelinkCase{"a missing image found later", false,
                   "<img src=\"missing{}\" URLSRC=\"http://h.com/a/pic.gif\">",
                   "<img src=\"PIC.GIF\" URLSRC=\"http://h.com/a/pic.gif\">"},
        RelinkCase{"a missing image without record stays missing", true, "<img src=\"missing{}\">",
                   "<img src=\"missing{}\" URLSRC=\"http://h.com/a/missing{}\">"},
        RelinkCase{"format 2 pages gain record attributes once", true,
                   "<a href=\"PAGE.HTM\"><img src=\"PIC.GIF\" URLSRC=\"http://h.com/a/pic.gif\">",
                   "<a href=\"PAGE.HTM\" URLHREF=\"http://h.com/a/page.htm\">"
                   "<img src=\"PIC.GIF\" URLSRC=\"http://h.com/a/pic.gif\">"},
        RelinkCase{"META contents other than a refresh stay", true,
                   "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">",
                   "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">"},
        RelinkCase{"a META refresh keeps its delay", false,
                   "<meta http-equiv=refresh content=\"2; URL=PAGE.HTM\">",
                   "<meta http-equiv=refresh content=\"2; URL=PAGE.HTM\">"},
        RelinkCase{"internal- values stay", true, "<img src=internal-icon>",
                   "<img src=internal-icon>"}));

}  // namespace
