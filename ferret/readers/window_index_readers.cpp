#include "readers/window_index_readers.h"

namespace ferret::readers {

namespace {

// Decodes the record at the window's position with `decode`; moves past a record read
// and closes the file at the end of the records or on bad data.
template <typename Decode>
WindowRecord NextRecord(IndexWindow& window, Decode decode) {
  if (!window.IsOpen()) return WindowRecord{};
  window.SlideIfNeeded();
  WindowRecord result = window.AtEnd() ? WindowRecord{} : decode(window.Held(), window.Position());
  if (result.outcome == RecordOutcome::kRead) {
    window.SetPosition(window.Position() + result.length);
  } else {
    window.Close();
  }
  return result;
}

}  // namespace

bool MosaicIndexReader::Open(const std::string& path) {
  if (!window_.Open(path)) return false;
  Start();
  return true;
}

void MosaicIndexReader::Open(std::unique_ptr<std::istream> stream) {
  window_.Open(std::move(stream));
  Start();
}

void MosaicIndexReader::Start() {
  window_.SetPosition(kMosaicHeaderSize);
  window_.SkipZeros();
}

WindowRecord MosaicIndexReader::Next() {
  WindowRecord result = NextRecord(window_, DecodeMosaicRecord);
  if (result.outcome == RecordOutcome::kRead) window_.SkipZeros();
  return result;
}

bool OperaIndexReader::Open(const std::string& path) {
  if (!window_.Open(path)) return false;
  Start();
  return true;
}

void OperaIndexReader::Open(std::unique_ptr<std::istream> stream) {
  window_.Open(std::move(stream));
  Start();
}

void OperaIndexReader::Start() {
  version_ = window_.Held().U16be(0).value_or(0);
  window_.SetPosition(2);
}

WindowRecord OperaIndexReader::Next() { return NextRecord(window_, DecodeOperaRecord); }

}  // namespace ferret::readers
