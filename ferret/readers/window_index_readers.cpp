#include "readers/window_index_readers.h"

namespace ferret::readers {

namespace {

// Decodes the record at the window's position with `decode`; moves past a record read
// and closes the file at the end of the records or on bad data.
template <typename Decode>
WindowRecord nextRecord(IndexWindow& window, Decode decode) {
  if (!window.isOpen()) return WindowRecord{};
  window.slideIfNeeded();
  WindowRecord result = window.atEnd() ? WindowRecord{} : decode(window.held(), window.position());
  if (result.outcome == RecordOutcome::Read) {
    window.setPosition(window.position() + result.length);
  } else {
    window.close();
  }
  return result;
}

}  // namespace

bool MosaicIndexReader::open(const std::string& path) {
  if (!window_.open(path)) return false;
  start();
  return true;
}

void MosaicIndexReader::open(std::unique_ptr<std::istream> stream) {
  window_.open(std::move(stream));
  start();
}

void MosaicIndexReader::start() {
  window_.setPosition(kMosaicHeaderSize);
  window_.skipZeros();
}

WindowRecord MosaicIndexReader::next() {
  WindowRecord result = nextRecord(window_, decodeMosaicRecord);
  if (result.outcome == RecordOutcome::Read) window_.skipZeros();
  return result;
}

bool OperaIndexReader::open(const std::string& path) {
  if (!window_.open(path)) return false;
  start();
  return true;
}

void OperaIndexReader::open(std::unique_ptr<std::istream> stream) {
  window_.open(std::move(stream));
  start();
}

void OperaIndexReader::start() {
  version_ = window_.held().u16be(0).value_or(0);
  window_.setPosition(2);
}

WindowRecord OperaIndexReader::next() { return nextRecord(window_, decodeOperaRecord); }

}  // namespace ferret::readers
