/*
 * Builds a hash file through the library's dbopen and put, one pair per record, with the key and
 * data bytes made by the test builders, and walks a file back with seq while counting its pairs.
 * The writer reports a failure as a reason in `error` and still closes the handle after a failed
 * put. The walker returns -1 only when dbopen fails.
 */
#include "readers/fat_db_library/fat_db_writer.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>

#include "readers/fat_db_library/berkeley_db185.h"
#include "readers/tests/cache_index_builders.h"

namespace ferret::readers::tools {

bool WriteNetscapeFatDb(const std::string& path, std::uint32_t pageSize,
                        const std::vector<CacheRecord>& records, std::string& error) {
  HASHINFO info{};
  info.bsize = pageSize;
  info.ffactor = 0;  // the library's defaults
  info.nelem = 1;
  info.lorder = 1234;  // pages in little-endian order, as Netscape wrote them on the PC
  // O_TRUNC empties any file already at `path`, so the result holds only these records.
  DB* db = dbopen(path.c_str(), O_CREAT | O_RDWR | O_TRUNC, 0644, DB_HASH, &info);
  if (!db) {
    error = "dbopen failed: " + std::string(std::strerror(errno));
    return false;
  }
  bool ok = true;
  for (const CacheRecord& record : records) {
    auto key = testing::NetscapeKey(record.url);
    auto data = testing::NetscapeData(record);
    DBT keyThing{key.data(), key.size()};
    DBT dataThing{data.data(), data.size()};
    // With R_NOOVERWRITE a repeated URL keeps its first data, and put returns a positive value for
    // it, which the check below does not treat as a failure.
    int result = db->put(db, &keyThing, &dataThing, berkeley_db185::R_NOOVERWRITE);
    if (result < 0) {
      error = "put failed for " + record.url + ": " + std::strerror(errno);
      ok = false;
      break;
    }
  }
  // Close runs even after a failed put so that the handle is released. Its error is stored only
  // when nothing failed before, so the first reason stays in `error`.
  if (db->close(db) != 0 && ok) {
    error = "close failed: " + std::string(std::strerror(errno));
    ok = false;
  }
  return ok;
}

long ForEachLibraryPair(const std::string& path,
                        const std::function<void(const unsigned char*, std::size_t,
                                                 const unsigned char*, std::size_t)>& visit) {
  DB* db = dbopen(path.c_str(), O_RDONLY, 0, DB_HASH, nullptr);
  if (!db) return -1;
  long pairs = 0;
  DBT key{};
  DBT data{};
  // R_FIRST starts at the first pair and each later call passes R_NEXT. A nonzero result ends the
  // loop, whether the pairs ran out or seq failed.
  for (unsigned flag = berkeley_db185::R_FIRST; db->seq(db, &key, &data, flag) == 0;
       flag = berkeley_db185::R_NEXT) {
    visit(static_cast<const unsigned char*>(key.data), key.size,
          static_cast<const unsigned char*>(data.data), data.size);
    ++pairs;
  }
  db->close(db);
  return pairs;
}

}  // namespace ferret::readers::tools
