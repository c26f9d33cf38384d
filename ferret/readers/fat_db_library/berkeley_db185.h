// The Berkeley DB 1.85 interface of Debian's libdb1-compat, which ships no header.
// Only the hash access method is declared. Test tooling only: the program reads "fat.db"
// itself.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

struct DBT {
  void* data;
  std::size_t size;
};

enum DBTYPE { DB_BTREE, DB_HASH, DB_RECNO };

struct DB {
  DBTYPE type;
  int (*close)(DB*);
  int (*del)(const DB*, const DBT*, unsigned);
  int (*get)(const DB*, const DBT*, DBT*, unsigned);
  int (*put)(const DB*, DBT*, const DBT*, unsigned);
  int (*seq)(const DB*, DBT*, DBT*, unsigned);
  int (*sync)(const DB*, unsigned);
  void* internal;
  int (*fd)(const DB*);
};

struct HASHINFO {
  unsigned bsize;      // page (bucket) size
  unsigned ffactor;    // fill factor
  unsigned nelem;      // expected number of elements
  unsigned cachesize;  // bytes of page cache
  std::uint32_t (*hash)(const void*, std::size_t);
  int lorder;  // byte order of the pages: 1234 little-endian
};

DB* dbopen(const char* file, int flags, int mode, DBTYPE type, const void* openinfo);

}  // extern "C"

namespace berkeley_db185 {
constexpr unsigned R_FIRST = 3;
constexpr unsigned R_NEXT = 7;
constexpr unsigned R_NOOVERWRITE = 8;
}  // namespace berkeley_db185
