// The binary cache indexes read through an IndexWindow: NCSA Mosaic's "mosaic.csh"
// (little-endian) and Opera's "DCACHE.URL" (big-endian). A record is decoded from the
// bytes the window holds; one that runs past them is bad data.
#pragma once

#include <cstddef>
#include <cstdint>

#include "readers/bounded_bytes.h"
#include "readers/cache_record.h"

namespace ferret::readers {

enum class RecordOutcome { kRead, kEnd, kBad };

struct WindowRecord {
  RecordOutcome outcome = RecordOutcome::kEnd;
  CacheRecordView record;   // valid until the reader moves on
  std::size_t length = 0;   // bytes of the record, for Read
  std::uint8_t status = 0;  // Opera: only status 2 makes an entry
};

inline constexpr std::size_t kMosaicHeaderSize = 40;
inline constexpr std::uint16_t kOperaNameOnlyVersion = 1013;  // from here on, file names only
inline constexpr std::uint8_t kOperaStatusCached = 2;

// The Mosaic record at `at`: End when the mark byte there is not 1 or nothing is held there.
WindowRecord DecodeMosaicRecord(const BoundedBytes& held, std::size_t at);

// A Mosaic date (local time, year counted from 1900) as seconds since 1970; 0 for a year
// of 0 and for dates the clock cannot hold.
std::uint32_t SecondsOfMosaicDate(int month, int day, int yearSince1900, int hour, int minute,
                                  int second);

// The Opera record at `at`: End when nothing is held there or the URL length is 5 or less.
WindowRecord DecodeOperaRecord(const BoundedBytes& held, std::size_t at);

}  // namespace ferret::readers
