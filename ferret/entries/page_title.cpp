/*
 * Both run CHtmlStream's title scan: on memory directly, and on a file only if it opens.
 */
#include "entries/page_title.h"

#include "html/html_stream.h"

std::string PageTitleOfText(std::string_view html) {
  CHtmlStream stream;
  stream.OpenMemory(html);
  return stream.PageTitle();
}

std::string PageTitleOfFile(const std::string& path) {
  CHtmlStream stream;
  if (!stream.Open(path)) return {};
  return stream.PageTitle();
}
