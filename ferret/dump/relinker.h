// The two HTML relinkers: the dump-time relinker, which rewrites a page while it is copied
// into a dump (or into the temporary dump that shows entries in the browser), and the dump
// relinker, which rewrites the pages of an existing dump in place (the Relink command).
//
// Both rewrite every link-bearing attribute of a page as it streams through a CHtmlStream:
// a target that is present becomes the name of its local file (or its full URL), an absent
// one its full URL or a reference to a generated missing page, as the run's options say.
// The dump-time relinker records the web URL of each link in an extra attribute of the tag
// (URLHREF="..."), so that the page can be relinked later. What is present, and where, is
// the business of the documents behind CRelinkTargets.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "html/tag_table.h"

class CHtmlStream;

// The choices of the "conversion" (dumps) and "cachedisplay" (showing entries) settings.
// Present targets: 0 full URL, 1 file, 2 leave unchanged; absent targets: 0 full URL,
// 1 missing page, 2 leave unchanged.
struct CRelinkOptions {
  int linkPresent = 1;
  int imagePresent = 1;
  int linkMissing = 1;
  int imageMissing = 1;
  bool skipScripts = false;
  bool homeIsIndex = true;  // kept with the other options; no relinking rule consults it
  bool dumpLinkedImages = false;
};

enum class MissingPageKind { kLink, kFrame };

inline constexpr std::string_view kMissingImageForm = "missing{}";

// What a relinker asks of the documents of its run.
class CRelinkTargets {
 public:
  struct Target {
    enum class Kind { kPresent, kAbsent, kCachedNotCopied };
    Kind kind = Kind::kAbsent;
    // A present target's file (its local file or its dump name), good until the next Find:
    // looked up for every link, it is not copied.
    std::string_view path;
  };

  virtual ~CRelinkTargets() = default;

  // Where the link `url` of a tag with `code` points. The dump-time relinker's targets may
  // pull a cached target into the dump here (and answer present with its dump name).
  virtual Target Find(const std::string& url, TagCode code, bool imageLike) = 0;
  // The base name of the missing page of `kind`, the page being created when first needed.
  virtual std::string MissingPageName(MissingPageKind kind) = 0;
  // The dump relinker: the URL of the dump's entry whose local file is the dump directory
  // followed by `fileName`, good until the next call.
  virtual std::optional<std::string_view> UrlOfDumpFile(std::string_view fileName) {
    (void)fileName;
    return std::nullopt;
  }
};

struct CDumpTimeRun {
  CRelinkOptions options;
  bool displayRun = false;    // showing entries: cached links may stay full URLs
  bool sourceIsDump = false;  // the page comes from a dump and carries its web URLs already
};

// Rewrites every tag of `stream` (open, at its start) until its end. `pageUrl` is the base
// for relative links until a BASE tag replaces it (the BASE tag leaves the copy).
void RelinkPageForDump(CHtmlStream& stream, std::string_view pageUrl, const CDumpTimeRun& run,
                       CRelinkTargets& targets);

// Rewrites every tag of a dump page. With `addRecordAttributes` (a dump still in index
// format 2) each relinked tag gains the attribute that records its web URL.
void RelinkDumpPage(CHtmlStream& stream, std::string_view pageUrl, const CRelinkOptions& options,
                    bool addRecordAttributes, CRelinkTargets& targets);

// A value written inside an attribute must not be able to end it: a double quote, and in an
// unquoted value a blank or ">", are written percent-encoded.
std::string AttributeSafe(std::string_view value, bool quoted);
void AppendAttributeSafe(std::string& out, std::string_view value, bool quoted);

// A META refresh's content "5; URL=next.htm": the prefix up to and including "URL=" and the
// URL after it (blanks skipped); nothing when the content has no such shape.
struct CRefreshContent {
  std::string prefix;
  std::string url;
};
std::optional<CRefreshContent> SplitRefreshContent(std::string_view content);
