#include "dump/relinker.h"

#include "framework/string_routines.h"
#include "html/html_stream.h"
#include "html/url_parts.h"

namespace {

using Target = CRelinkTargets::Target;

constexpr char kHexDigits[] = "0123456789ABCDEF";

// `text` without the bytes below 33 at its ends.
std::string_view TrimmedView(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) < 33) text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) < 33) text.remove_suffix(1);
  return text;
}

void AppendPercentEncoded(std::string& out, unsigned char c) {
  out.push_back('%');
  out.push_back(kHexDigits[c >> 4]);
  out.push_back(kHexDigits[c & 15]);
}

// The value a link of `code` gets when its target is absent and the mode asks for the missing
// page: a page link leads to the link missing page, a frame to the frame missing page (both
// keep the web URL between braces for a later relink), a background stays, anything else
// becomes an address no browser can load.
std::optional<std::string> MissingForm(TagCode code, const std::string& webUrl,
                                       CRelinkTargets& targets) {
  switch (code) {
    case kTagA:
    case kTagForm:
    case kTagArea:
      return targets.MissingPageName(MissingPageKind::kLink) + "#{" + webUrl + "}";
    case kTagFrame:
      return targets.MissingPageName(MissingPageKind::kFrame) + "#{" + webUrl + "}";
    case kTagBody:
      return std::nullopt;
    default:
      return std::string(kMissingImageForm);
  }
}

// Steps shared by both relinkers once the link is resolved: choose the mode and build the
// new value (nothing when the value stays as it is).
std::optional<std::string> NewLinkValue(int mode, const Target& target, TagCode code,
                                        const std::string& url, const std::string& fragment,
                                        CRelinkTargets& targets) {
  const bool present = target.kind == Target::Kind::kPresent;
  if (mode == 0) return url + fragment;
  if (mode == 1 && present) return BaseNameOfPath(target.path) + fragment;
  if (mode == 1) return MissingForm(code, url + fragment, targets);
  return std::nullopt;
}

// Puts `prefix` and `value` in place of attribute `name`'s value; `positioned` when the
// stream's last attribute lookup was this one.
void ReplaceAttribute(CHtmlStream& stream, std::string_view name, const std::string& prefix,
                      const std::string& value, bool positioned, std::string& scratch) {
  if (!positioned && !stream.GetAttribute(name)) return;
  scratch.assign(prefix);
  AppendAttributeSafe(scratch, value, stream.ValueQuoted());
  stream.ReplaceValue(scratch);
}

// Adds the record attribute of `name` with the web URL and fragment.
void RecordWebUrl(CHtmlStream& stream, std::string_view name, const std::string& url,
                  const std::string& fragment, std::string& scratch) {
  scratch.clear();
  AppendAttributeSafe(scratch, url, true);
  AppendAttributeSafe(scratch, fragment, true);
  stream.AddRecordAttribute(name, scratch);
}

class CDumpTimeRelinker {
 public:
  CDumpTimeRelinker(CHtmlStream& stream, std::string_view pageUrl, const CDumpTimeRun& run,
                    CRelinkTargets& targets)
      : m_stream(stream), m_run(run), m_targets(targets) {
    m_base.Parse(pageUrl);
  }

  void Run() {
    for (;;) {
      m_stream.NextTag();
      const TagCode code = TagCodeOfName(m_stream.TagName());
      if (code == kTagScript) {
        if (m_run.options.skipScripts) m_stream.SkipToTag("/SCRIPT");
      } else if (code != kTagNone) {
        for (std::string_view attribute : LinkAttributesOf(code)) {
          if (!RelinkAttribute(code, attribute)) break;
        }
      }
      if (m_stream.AtEnd()) return;
    }
  }

 private:
  // False when the tag left the copy (a BASE tag).
  bool RelinkAttribute(TagCode code, std::string_view name) {
    const std::optional<std::string_view> found = m_stream.AttributeView(name);
    if (!found) return true;
    std::string_view value = *found;  // a view into the tag, good until the tag changes
    std::string owned;                // the value to relink when it is not the attribute's own text
    std::string prefix;
    bool positioned = !m_run.sourceIsDump;  // the stream's last lookup was `name`
    if (m_run.sourceIsDump) {
      // The page was written by a dump: its tags carry their web URLs.
      if (code == kTagMeta) {
        const std::optional<CRefreshContent> refresh = SplitRefreshContent(value);
        if (!refresh) return true;
        prefix = refresh->prefix;
      }
      std::optional<std::string> webUrl = m_stream.GetAttribute("URL" + std::string(name));
      if (!webUrl) return true;
      owned = std::move(*webUrl);
      value = owned;
    } else if (code == kTagMeta) {
      std::optional<CRefreshContent> refresh = SplitRefreshContent(value);
      if (!refresh) return true;
      prefix = std::move(refresh->prefix);
      owned = std::move(refresh->url);
      value = owned;
    } else if (code == kTagApplet) {
      positioned = false;  // the code base is looked up in between
      owned.assign(value);
      if (std::optional<std::string> codeBase = m_stream.GetAttribute("CODEBASE=")) {
        m_stream.ReplaceValue(".");
        if (codeBase->back() != '/') codeBase->push_back('/');
        owned = *codeBase + owned;
      }
      value = owned;
    }

    const std::string_view trimmed = TrimmedView(value);
    if (code == kTagBase) {
      m_base.Parse(trimmed);
      m_stream.RemoveTag();
      return false;
    }

    CUrlParts& link = m_link;
    link.Parse(trimmed, &m_base);
    const std::string& url = link.Compose();
    const bool imageLike = IsImageLikeForDump(code);
    const Target target = m_targets.Find(url, code, imageLike);
    const bool internal =
        target.kind != Target::Kind::kPresent && StartsWithNoCase(trimmed, "internal-");

    const CRelinkOptions& options = m_run.options;
    int mode = 2;
    if (internal) {
      mode = 2;
    } else if (target.kind == Target::Kind::kPresent) {
      mode = imageLike ? options.imagePresent : options.linkPresent;
      if (mode == 0 && url == m_base.Compose()) mode = 1;  // a page linking to itself
    } else {
      mode = imageLike ? options.imageMissing : options.linkMissing;
      if (m_run.displayRun && target.kind == Target::Kind::kCachedNotCopied &&
          options.linkPresent == 0)
        mode = 0;
    }

    if (const std::optional<std::string> newValue =
            NewLinkValue(mode, target, code, url, link.m_fragment, m_targets))
      ReplaceAttribute(m_stream, name, prefix, *newValue, positioned, m_scratch);
    if (!internal && !m_run.sourceIsDump)
      RecordWebUrl(m_stream, name, url, link.m_fragment, m_scratch);
    return true;
  }

  CHtmlStream& m_stream;
  const CDumpTimeRun& m_run;
  CRelinkTargets& m_targets;
  CUrlParts m_base;
  CUrlParts m_link;  // reused for every link of the page
  std::string m_scratch;
};

class CDumpRelinker {
 public:
  CDumpRelinker(CHtmlStream& stream, std::string_view pageUrl, const CRelinkOptions& options,
                bool addRecords, CRelinkTargets& targets)
      : m_stream(stream), m_options(options), m_addRecords(addRecords), m_targets(targets) {
    m_base.Parse(pageUrl);
  }

  void Run() {
    for (;;) {
      m_stream.NextTag();
      const TagCode code = TagCodeOfName(m_stream.TagName());
      if (code == kTagScript) {
        if (m_options.skipScripts) m_stream.SkipToTag("/SCRIPT");
      } else if (code != kTagNone) {
        for (std::string_view attribute : LinkAttributesOf(code)) {
          if (!RelinkAttribute(code, attribute)) break;
        }
      }
      if (m_stream.AtEnd()) return;
    }
  }

 private:
  // The web URL behind a value written by a dump: a missing-page reference keeps it between
  // braces (and in the record attribute), a file of the dump names its entry, a full URL is
  // itself. The view is into `value`, `record` or the relinker's own text.
  std::string_view WebUrlOf(std::string_view value, std::optional<std::string_view> record) {
    if (value.find("MISS") != std::string_view::npos && value.find('{') != std::string_view::npos) {
      if (record) return *record;
      const std::size_t open = value.find('{');
      const std::size_t close = value.rfind('}');
      return close != std::string_view::npos && close > open
                 ? value.substr(open + 1, close - open - 1)
                 : value.substr(open + 1);
    }
    if (value == kMissingImageForm && record) return *record;
    if (value.find("://") == std::string_view::npos) {
      // A file-form link keeps its fragment after the file name.
      const std::size_t hash = value.find('#');
      if (std::optional<std::string_view> url = m_targets.UrlOfDumpFile(value.substr(0, hash))) {
        if (hash == std::string_view::npos) return *url;
        m_webUrl.assign(*url).append(value.substr(hash));
        return m_webUrl;
      }
    }
    return value;
  }

  // The views below point into the tag, which stays as it is until the value is replaced.
  bool RelinkAttribute(TagCode code, std::string_view name) {
    m_recordName.assign("URL").append(name);
    const std::optional<std::string_view> record = m_stream.AttributeView(m_recordName);
    const std::optional<std::string_view> raw = m_stream.AttributeView(name);
    if (!raw) return true;
    std::string_view value = TrimmedView(*raw);
    std::optional<CRefreshContent> refresh;
    if (code == kTagMeta) {
      // Only a refresh's URL is a link; other META contents (a character set, a
      // description) stay as they are.
      refresh = SplitRefreshContent(value);
      if (!refresh) return true;
      value = refresh->url;
    }

    const std::string_view webUrl = WebUrlOf(value, record);
    if (code == kTagBase) {
      m_base.Parse(webUrl);
      m_stream.RemoveTag();
      return false;
    }

    CUrlParts& link = m_link;
    link.Parse(webUrl, &m_base);
    const std::string& url = link.Compose();
    const bool imageLike = IsImageLikeForRelink(code);
    const Target target = m_targets.Find(url, code, imageLike);
    const bool present = target.kind == Target::Kind::kPresent;
    const bool internal = !present && StartsWithNoCase(value, "internal-");

    int mode = 2;
    if (!internal) {
      if (present) {
        mode = imageLike ? m_options.imagePresent : m_options.linkPresent;
      } else {
        mode = imageLike ? m_options.imageMissing : m_options.linkMissing;
      }
    }
    const std::string prefix = refresh ? std::move(refresh->prefix) : std::string();
    if (const std::optional<std::string> newValue =
            NewLinkValue(mode, target, code, url, link.m_fragment, m_targets))
      ReplaceAttribute(m_stream, name, prefix, *newValue, true, m_scratch);
    if (m_addRecords && !internal && !m_stream.AttributeView(m_recordName))
      RecordWebUrl(m_stream, name, url, link.m_fragment, m_scratch);
    return true;
  }

  CHtmlStream& m_stream;
  const CRelinkOptions& m_options;
  bool m_addRecords;
  CRelinkTargets& m_targets;
  CUrlParts m_base;
  CUrlParts m_link;  // reused for every link of the page
  std::string m_scratch;
  std::string m_recordName;  // "URL" and the attribute's name
  std::string m_webUrl;      // a dump file's URL with the link's fragment
};

}  // namespace

void AppendAttributeSafe(std::string& out, std::string_view value, bool quoted) {
  const auto unsafe = [quoted](char c) {
    return c == '"' || (!quoted && (static_cast<unsigned char>(c) <= 32 || c == '>'));
  };
  std::size_t first = quoted ? value.find('"') : 0;
  if (!quoted)
    while (first < value.size() && !unsafe(value[first])) ++first;
  if (first >= value.size()) {  // the usual case: nothing to encode
    out.append(value);
    return;
  }
  out.append(value.substr(0, first));
  for (char c : value.substr(first)) {
    if (unsafe(c))
      AppendPercentEncoded(out, static_cast<unsigned char>(c));
    else
      out.push_back(c);
  }
}

std::string AttributeSafe(std::string_view value, bool quoted) {
  std::string out;
  AppendAttributeSafe(out, value, quoted);
  return out;
}

std::optional<CRefreshContent> SplitRefreshContent(std::string_view content) {
  for (std::size_t semicolon = content.find(';'); semicolon != std::string_view::npos;
       semicolon = content.find(';', semicolon + 1)) {
    std::size_t pos = semicolon + 1;
    while (pos < content.size() && static_cast<unsigned char>(content[pos]) < 33) ++pos;
    if (!StartsWithNoCase(content.substr(pos), "URL=")) continue;
    pos += 4;
    CRefreshContent result;
    result.prefix.assign(content.substr(0, pos));
    while (pos < content.size() && static_cast<unsigned char>(content[pos]) < 33) ++pos;
    result.url.assign(content.substr(pos));
    return result;
  }
  return std::nullopt;
}

void RelinkPageForDump(CHtmlStream& stream, std::string_view pageUrl, const CDumpTimeRun& run,
                       CRelinkTargets& targets) {
  CDumpTimeRelinker(stream, pageUrl, run, targets).Run();
}

void RelinkDumpPage(CHtmlStream& stream, std::string_view pageUrl, const CRelinkOptions& options,
                    bool addRecordAttributes, CRelinkTargets& targets) {
  CDumpRelinker(stream, pageUrl, options, addRecordAttributes, targets).Run();
}
