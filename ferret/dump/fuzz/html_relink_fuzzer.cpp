// Fuzzes the HTML stream with both relinkers and the title extraction. The first byte picks
// the options; the rest is the page.
#include <cstddef>
#include <cstdint>
#include <string>

#include "dump/relinker.h"
#include "html/html_stream.h"

namespace {

// Links whose URL has an even length are present, some of the rest are cached.
class FuzzTargets : public CRelinkTargets {
 public:
  Target Find(const std::string& url, TagCode, bool) override {
    if (url.size() % 2 == 0) {
      path_ = "C:\\DUMP\\" + url.substr(url.size() / 2);
      return {Target::Kind::kPresent, path_};
    }
    if (url.size() % 3 == 0) return {Target::Kind::kCachedNotCopied, ""};
    return {};
  }
  std::string MissingPageName(MissingPageKind kind) override {
    return kind == MissingPageKind::kLink ? "MISSING.HTM" : "MISSINGF.HTM";
  }
  std::optional<std::string_view> UrlOfDumpFile(std::string_view name) override {
    if (name.size() % 2 != 0) return std::nullopt;
    url_ = "http://h.com/" + std::string(name);
    return url_;
  }

 private:
  std::string path_;
  std::string url_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t flags = data[0];
  const std::string_view page(reinterpret_cast<const char*>(data + 1), size - 1);

  CDumpTimeRun run;
  run.options.linkPresent = flags % 3;
  run.options.linkMissing = (flags / 3) % 3;
  run.options.imagePresent = (flags / 9) % 3;
  run.options.imageMissing = (flags / 27) % 3;
  run.options.skipScripts = (flags & 0x80) != 0;
  run.displayRun = (flags & 0x40) != 0;
  run.sourceIsDump = (flags & 0x20) != 0;
  FuzzTargets targets;

  std::string copy;
  {
    CHtmlStream stream;
    stream.OpenMemory(page, &copy);
    RelinkPageForDump(stream, "http://h.com/dir/page.htm", run, targets);
    stream.Close();
  }
  std::string relinked;
  {
    CHtmlStream stream;
    stream.OpenMemory(copy, &relinked);
    RelinkDumpPage(stream, "http://h.com/dir/page.htm", run.options, (flags & 1) != 0, targets);
    stream.Close();
  }
  {
    // A copy made only once it changes is the same copy, or none when the page stays as it is.
    std::string lazy;
    CHtmlStream stream;
    stream.OpenMemory(copy, &lazy, CHtmlStream::MemoryCopy::kWhenChanged);
    RelinkDumpPage(stream, "http://h.com/dir/page.htm", run.options, (flags & 1) != 0, targets);
    stream.Close();
    if (stream.CopyChanged() ? lazy != relinked : !lazy.empty() || relinked != copy)
      __builtin_trap();
  }
  {
    CHtmlStream stream;
    stream.OpenMemory(page);
    (void)stream.PageTitle();
  }
  return 0;
}
