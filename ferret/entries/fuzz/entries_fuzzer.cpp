// Feeds arbitrary bytes to the parsers of untrusted input in the entry model. The first
// byte picks the parser: 0 an index file through the line reader, 1 GIF and JPEG
// measurement, 2 an HTML page's title.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "entries/image_size.h"
#include "entries/index_file.h"
#include "entries/line_reader.h"
#include "entries/page_title.h"
#include "html/html_entities.h"

namespace {

void IndexFile(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return;
  // The next byte picks the caller's buffer size: small ones stress the cut.
  const std::size_t lineSize = 2 + data[0] % 2047;
  std::FILE* file = fmemopen(const_cast<std::uint8_t*>(data + 1), size - 1, "rb");
  if (!file) return;
  CLineReader reader(file);
  std::string line;
  const std::string directory = "C:\\DUMP\\";
  while (reader.ReadLine(line, lineSize)) {
    if (line.size() >= lineSize) std::abort();
    std::unique_ptr<CCacheEntry> entry = ParseIndexLine(line, directory);
    if (!entry) continue;
    // An entry's file always lies in the index's directory.
    if (entry->m_pszLocalFile.compare(0, directory.size(), directory) != 0 ||
        !IsPlainBaseName(entry->m_pszLocalFile.substr(directory.size()))) {
      std::abort();
    }
    std::string written = FormatIndexLine(*entry);
    if (written.size() < 2 || written.compare(written.size() - 2, 2, "\r\n") != 0) std::abort();
  }
  std::fclose(file);
}

void ImageSize(const std::uint8_t* data, std::size_t size) {
  std::int16_t width = -1, height = -1;
  MeasureGif(data, size, width, height);
  if (size < 3 && (width != -1 || height != -1)) std::abort();
  width = height = -1;
  MeasureJpeg(data, size, width, height);
}

void PageTitle(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (PageTitleOfText(text).size() > size) std::abort();  // decoding never lengthens a text
  DecodeEntities(EncodeEntities(text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  switch (data[0] % 3) {
    case 0:
      IndexFile(data + 1, size - 1);
      break;
    case 1:
      ImageSize(data + 1, size - 1);
      break;
    case 2:
      PageTitle(data + 1, size - 1);
      break;
  }
  return 0;
}
