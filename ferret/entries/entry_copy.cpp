#include "entries/entry_copy.h"

#include <cstdio>
#include <vector>

#include "base/journal.h"
#include "entries/cache_entry.h"
#include "entries/content_type.h"
#include "entries/image_size.h"
#include "entries/file_io.h"
#include "framework/atomic_file.h"

namespace {

// Both writers take the bytes the same way; only how the file comes to its name differs.
bool OpenWriter(CAtomicFile& file, const std::string& path) { return file.Open(path); }
bool OpenWriter(CNewFile& file, const std::string& path) { return file.Create(path); }
bool WriteBytes(CAtomicFile& file, const std::uint8_t* data, std::size_t size) {
  return file.Write(data, size);
}
bool WriteBytes(CNewFile& file, const std::uint8_t* data, std::size_t size) {
  return file.Write(std::string_view(reinterpret_cast<const char*>(data), size));
}

enum class CopyResult { kCopied, kFailed, kNotCreated };

template <typename Writer>
CopyResult CopyThrough(CCacheEntry& entry, const std::string& source,
                       const std::string& destination) {
  std::FILE* in = std::fopen(source.c_str(), "rb");
  if (!in) {
    Journal().Log(CJournal::kError, "Unable to open cache file %s", source.c_str());
    return CopyResult::kFailed;
  }
  std::setvbuf(in, nullptr, _IONBF, 0);  // blocks are read straight into `block`
  Writer out;
  if (!OpenWriter(out, destination)) {
    std::fclose(in);
    return CopyResult::kNotCreated;
  }
  std::vector<std::uint8_t> block(kCopyBlockSize);
  bool first = true;
  bool ok = true;
  for (;;) {
    std::size_t got = std::fread(block.data(), 1, block.size(), in);
    if (got == 0) break;
    if (first && (entry.m_nType == kTypeGif || entry.m_nType == kTypeJpeg) &&
        !entry.IsImageMeasured()) {
      MeasureEntryImage(entry, block.data(), got);
    }
    first = false;
    if (!WriteBytes(out, block.data(), got)) {
      ok = false;
      break;
    }
    if (got < block.size()) break;  // a short read is the end of the file (or an error)
  }
  if (std::ferror(in)) ok = false;
  std::fclose(in);
  if (ok && out.Commit()) return CopyResult::kCopied;
  out.Discard();
  Journal().Log(CJournal::kError, "Write error on file %s", destination.c_str());
  return CopyResult::kFailed;
}

}  // namespace

bool CopyEntryFile(CCacheEntry& entry, const std::string& source, const std::string& destination,
                   CopyTarget target) {
  CopyResult result = CopyResult::kNotCreated;
  if (target == CopyTarget::kNewFile) result = CopyThrough<CNewFile>(entry, source, destination);
  // A file that has the name after all is replaced the safe way, as any existing file is.
  if (result == CopyResult::kNotCreated)
    result = CopyThrough<CAtomicFile>(entry, source, destination);
  if (result == CopyResult::kNotCreated)
    Journal().Log(CJournal::kError, "Unable to create file %s", destination.c_str());
  return result == CopyResult::kCopied;
}
