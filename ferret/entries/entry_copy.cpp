#include "entries/entry_copy.h"

#include <cstdio>
#include <vector>

#include "base/journal.h"
#include "entries/cache_entry.h"
#include "entries/content_type.h"
#include "entries/image_size.h"
#include "framework/atomic_file.h"

bool CopyEntryFile(CCacheEntry& entry, const std::string& source, const std::string& destination) {
  std::FILE* in = std::fopen(source.c_str(), "rb");
  if (!in) {
    Journal().Log(CJournal::kError, "Unable to open cache file %s", source.c_str());
    return false;
  }
  CAtomicFile out;
  if (!out.Open(destination)) {
    std::fclose(in);
    Journal().Log(CJournal::kError, "Unable to create file %s", destination.c_str());
    return false;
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
    if (!out.Write(block.data(), got)) {
      ok = false;
      break;
    }
  }
  std::fclose(in);
  if (ok && out.Commit()) return true;
  out.Discard();
  Journal().Log(CJournal::kError, "Write error on file %s", destination.c_str());
  return false;
}
