#include "entries/entry_copy.h"

#include <cstdint>

#include "base/journal.h"
#include "entries/cache_entry.h"
#include "entries/content_type.h"
#include "entries/file_io.h"
#include "entries/image_size.h"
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
  CInputFile in;
  if (!in.Open(source)) {
    Journal().Log(CJournal::kError, "Unable to open cache file %s", source.c_str());
    return CopyResult::kFailed;
  }
  Writer out;
  if (!OpenWriter(out, destination)) return CopyResult::kNotCreated;
  std::uint8_t block[kCopyBlockSize];
  bool first = true;
  bool ok = true;
  for (;;) {
    const long long read = in.Read(block, sizeof block);
    if (read < 0) ok = false;
    if (read <= 0) break;
    const auto got = static_cast<std::size_t>(read);
    if (first && (entry.m_nType == kTypeGif || entry.m_nType == kTypeJpeg) &&
        !entry.IsImageMeasured()) {
      MeasureEntryImage(entry, block, got);
    }
    first = false;
    if (!WriteBytes(out, block, got)) {
      ok = false;
      break;
    }
    // A short read is the end of the file: most cache files take one read, not two.
    if (got < sizeof block) break;
  }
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
