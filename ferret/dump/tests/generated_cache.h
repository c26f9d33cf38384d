// A generated browser cache for dump tests: pages on two hosts that link each other (relative
// and absolute links, fragments, links to pages that were never cached), GIF and JPEG images
// they show or only link to, all as files of a scratch cache directory listed in a CCacheDoc.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dump/dump_command.h"
#include "dump/dump_doc.h"
#include "dump/temp_doc.h"
#include "entries/cache_doc.h"
#include "framework/tests/scratch_directory.h"

// The bytes of a GIF of the given size (header, no colour table, one image descriptor).
inline std::string GifBytes(int width, int height) {
  std::string gif = "GIF89a";
  gif += std::string("\x01\x00\x01\x00\x00\x00\x00", 7);
  gif += ',';
  gif += std::string(4, '\0');
  gif += static_cast<char>(width & 0xFF);
  gif += static_cast<char>(width >> 8);
  gif += static_cast<char>(height & 0xFF);
  gif += static_cast<char>(height >> 8);
  gif += std::string(20, '\0');
  gif += ';';
  return gif;
}

// A baseline JPEG header with a start-of-frame marker giving the size.
inline std::string JpegBytes(int width, int height) {
  std::string jpeg("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 20);
  jpeg += std::string("\xFF\xC0\x00\x11\x08", 5);
  jpeg += static_cast<char>(height >> 8);
  jpeg += static_cast<char>(height & 0xFF);
  jpeg += static_cast<char>(width >> 8);
  jpeg += static_cast<char>(width & 0xFF);
  jpeg += std::string(40, '\x11');
  return jpeg;
}

class GeneratedCache {
 public:
  static constexpr const char* kHost = "http://www.example.com/";
  static constexpr const char* kOtherHost = "http://other.example.org/";

  explicit GeneratedCache(int pages = 240, int gifs = 35, int jpegs = 6) : m_pages(pages) {
    document.SetPathName(scratch.Path("fat.db"), false);
    for (int i = 0; i < gifs; ++i) AddFile(GifUrl(i), "image/gif", GifBytes(20 + i, 10 + i));
    for (int i = 0; i < jpegs; ++i) AddFile(JpegUrl(i), "image/jpeg", JpegBytes(100 + i, 60));
    for (int i = 0; i < pages; ++i) AddFile(PageUrl(i), "text/html", PageText(i, gifs));
  }

  static std::string PageUrl(int i) {
    if (i % 10 == 9) return std::string(kOtherHost) + "docs/p" + std::to_string(i) + ".htm";
    return std::string(kHost) + "dir" + std::to_string(i % 4) + "/page" + std::to_string(i) +
           ".html";
  }
  static std::string GifUrl(int i) {
    return std::string(kHost) + "images/icon" + std::to_string(i) + ".gif";
  }
  static std::string JpegUrl(int i) {
    return std::string(kHost) + "photos/photo" + std::to_string(i) + ".jpg";
  }

  std::string PageText(int i, int gifs) const {
    const int next = (i + 1) % m_pages;
    std::string text =
        "<html><head><title>Page " + std::to_string(i) + " &amp; more</title></head>\r\n<body>\r\n";
    text += "<h1>Page " + std::to_string(i) + "</h1><p>Some text about topic" +
            std::to_string(i % 7) + ".\r\n";
    text += "<a href=\"" + PageUrl(next) + "#top\">next</a>\r\n";
    text += "<A HREF=\"" + PageUrl((i + 37) % m_pages) + "\">far</A>\r\n";
    text += "<a href=\"../dir" + std::to_string((i + 1) % 4) + "/page" +
            std::to_string((i + 5) % m_pages) + ".html\">relative</a>\r\n";
    text += "<a href=\"never" + std::to_string(i) + ".html\">never cached</a>\r\n";
    text += "<img src=\"/images/icon" + std::to_string(i % gifs) + ".gif\" alt=icon>\r\n";
    text += "<img src=\"/images/gone" + std::to_string(i % 3) + ".gif\">\r\n";
    text += "<a href=\"/photos/photo" + std::to_string(i % 6) + ".jpg\">photo</a>\r\n";
    text += "<a href=\"#bottom\">self</a></body></html>\r\n";
    return text;
  }

  int PageCount() const { return m_pages; }

  ScratchDirectory scratch;
  CCacheDoc document;

 private:
  void AddFile(const std::string& url, const char* type, const std::string& bytes) {
    const std::string path = scratch.Write("C" + std::to_string(m_files++) + ".DAT", bytes);
    document.AddCacheEntry(url, type, path, 1000000 + m_files, 0, 0);
  }

  int m_pages;
  int m_files = 0;
};

// The application's dump documents for tests: owned here, opened and created on request.
class TestDumpDocuments : public CDumpDocuments {
 public:
  explicit TestDumpDocuments(CDocumentHost* host = nullptr, std::string temp = {}) : m_host(host) {
    if (!temp.empty()) m_temp = std::make_unique<CTempDoc>(temp);
  }
  CDumpDoc* OpenDump(const std::string& path) override {
    for (const auto& dump : dumps)
      if (dump->GetPathName() == path) return dump.get();
    auto dump = std::make_unique<CDumpDoc>();
    dump->SetHost(m_host);
    if (!dump->OnOpenDocument(path)) return nullptr;
    dump->SetPathName(path, false);
    ++opened;
    dumps.push_back(std::move(dump));
    return dumps.back().get();
  }
  CDumpDoc* NewDump(const std::string& path) override {
    auto dump = std::make_unique<CDumpDoc>();
    dump->SetHost(m_host);
    dump->SetPath(path);
    dumps.push_back(std::move(dump));
    return dumps.back().get();
  }
  CTempDoc* TemporaryDump() override { return m_temp.get(); }
  std::string ProgramDirectory() const override { return "C:\\PROGRAM\\"; }

  std::vector<std::unique_ptr<CDumpDoc>> dumps;
  int opened = 0;

 private:
  CDocumentHost* m_host;
  std::unique_ptr<CTempDoc> m_temp;
};

// Gives `document` idle steps until it wants no more; the number of steps taken.
inline int RunUntilIdle(CIndexDoc& document, int limit = 1000000) {
  int steps = 0;
  while (document.IdleStep() && ++steps < limit) {
  }
  return steps;
}
