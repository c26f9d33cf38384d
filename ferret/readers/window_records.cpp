/*
 * Decodes one cache-index record at a given offset, in either the Mosaic or the Opera layout. Each
 * decoder reads a chain of length-prefixed texts through a helper that moves a shared cursor, then
 * reads fixed-offset numbers after the last text. The result is End when no record starts there,
 * and Bad when a record starts but any part of it runs past the held bytes. Otherwise it is Read,
 * with the record's byte length so the caller can step to the next record.
 */
#include "readers/window_records.h"

#include "readers/local_time.h"

namespace ferret::readers {

namespace {

constexpr std::uint8_t kMosaicRecordMark = 1;
constexpr std::uint16_t kOperaMinUrlLength = 6;

// A bad record has an empty record and a length of zero, so a caller cannot step past it.
WindowRecord bad() { return WindowRecord{RecordOutcome::kBad, {}, 0, 0}; }

// A Mosaic text: its length with the zero, then the text whose last byte is that zero.
// Moves `at` past it.
std::optional<std::string_view> MosaicText(const BoundedBytes& held, std::size_t& at) {
  // The length counts the closing zero, so a length of zero, or a last byte that is not zero,
  // rejects the text. For example, a length of 4 covers 8 bytes and moves `at` by 8.
  auto length = held.U32le(at);
  if (!length || *length == 0 || !held.Holds(at + 4, *length)) return std::nullopt;
  if (*held.ByteAt(at + 4 + *length - 1) != 0) return std::nullopt;
  auto text = held.Text(at + 4, *length);
  at += 4 + *length;
  return text;
}

// An Opera text: its 16-bit length, then exactly that many bytes. Moves `at` past it.
std::optional<std::string_view> OperaText(const BoundedBytes& held, std::size_t& at) {
  auto length = held.U16be(at);
  if (!length || !held.Holds(at + 2, *length)) return std::nullopt;
  auto text = held.Text(at + 2, *length);
  at += 2 + *length;
  return text;
}

}  // namespace

// A year of 0 marks an absent date; otherwise a year of 96, for example, becomes 1996 before
// conversion.
std::uint32_t SecondsOfMosaicDate(int month, int day, int yearSince1900, int hour, int minute,
                                  int second) {
  if (yearSince1900 == 0) return 0;
  return LocalTimeToSeconds(1900 + yearSince1900, month, day, hour, minute, second);
}

WindowRecord DecodeMosaicRecord(const BoundedBytes& held, std::size_t at) {
  auto mark = held.ByteAt(at);
  if (!mark || *mark != kMosaicRecordMark) return WindowRecord{};
  std::size_t field = at + 1;
  auto url = MosaicText(held, field);
  auto localFile = url ? MosaicText(held, field) : std::nullopt;
  auto contentType = localFile ? MosaicText(held, field) : std::nullopt;
  if (!contentType) return bad();

  // 4 unread bytes, six date bytes, 4 unread bytes, the size.
  const std::size_t dateAt = field + 4;
  // The date bytes lie before the size, so ByteAt is dereferenced below only after this later
  // field was found held. Example: with `at` 100 and three texts of length 3 (7 bytes each), field
  // is 122, dateAt is 126, the size is at 136, and the length is 40.
  auto size = held.U32le(dateAt + 10);
  if (!size) return bad();
  auto dateByte = [&](std::size_t i) {
    // Each date byte is read as signed, so 255 becomes -1.
    return static_cast<int>(static_cast<signed char>(*held.ByteAt(dateAt + i)));
  };

  WindowRecord result;
  result.outcome = RecordOutcome::kRead;
  result.record.url = *url;
  result.record.localFile = *localFile;
  result.record.contentType = *contentType;
  result.record.modified = SecondsOfMosaicDate(dateByte(0), dateByte(1), dateByte(2), dateByte(3),
                                               dateByte(4), dateByte(5));
  result.record.size = *size;
  result.length = dateAt + 14 - at;
  return result;
}

WindowRecord DecodeOperaRecord(const BoundedBytes& held, std::size_t at) {
  if (!held.Holds(at, 1)) return WindowRecord{};
  auto urlLength = held.U16be(at);
  if (!urlLength) return bad();
  // The length is read here only to decide on End; OperaText reads it again for the URL itself.
  if (*urlLength < kOperaMinUrlLength) return WindowRecord{};

  std::size_t field = at;
  auto url = OperaText(held, field);
  auto unread = url ? OperaText(held, field) : std::nullopt;
  auto localFile = unread ? OperaText(held, field) : std::nullopt;
  auto date = localFile ? OperaText(held, field) : std::nullopt;
  auto contentType = date ? OperaText(held, field) : std::nullopt;
  auto unread2 = contentType ? OperaText(held, field) : std::nullopt;
  if (!unread2) return bad();

  // After the texts: 10 unread bytes, the access date, 6 unread, the size, 4 unread,
  // the status, 1 unread, and a last counted field.
  auto accessed = held.U32be(field + 6);
  auto size = held.U32be(field + 16);
  auto status = held.ByteAt(field + 24);
  std::size_t lastAt = field + 26;
  auto last = OperaText(held, lastAt);
  if (!accessed || !size || !status || !last) return bad();

  WindowRecord result;
  result.outcome = RecordOutcome::kRead;
  result.record.url = *url;
  result.record.localFile = *localFile;
  result.record.contentType = *contentType;
  result.record.accessed = *accessed;
  result.record.size = *size;
  result.status = *status;
  result.length = lastAt - at;
  return result;
}

}  // namespace ferret::readers
