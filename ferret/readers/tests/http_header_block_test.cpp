/*
 * Checks HttpHeaderValue, which matches the field name, in any case, against the start of each
 * line before the first empty line and returns the rest of the first matching line, or nothing
 * when no line matches.
 */
#include "readers/http_header_block.h"

#include <gtest/gtest.h>

TEST(HttpHeaderValue, FindsAFieldBeforeTheEmptyLine) {
  const std::string block =
      "HTTP/1.0 200 OK\r\ncontent-type: text/html\r\nContent-Length: 40\r\n\r\nContent-Type: "
      "after/end\r\n";
  struct Case {
    const char* name;
    std::optional<std::string> value;
  } cases[] = {
      {"Content-Type", "text/html"},
      {"CONTENT-LENGTH", "40"},
      {"Content", "ype: text/html"},  // a prefix matches the first line that begins with it
      {"Server", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(HttpHeaderValue(block, c.name), c.value) << c.name;
  EXPECT_EQ(HttpHeaderValue("", "Content-Type"), std::nullopt);
  EXPECT_EQ(HttpHeaderValue("Content-Type:", "Content-Type"), "");  // no value past the line
  // A bare newline also ends a line, and a field on the last line with no line ending is still
  // found.
  EXPECT_EQ(HttpHeaderValue("X: 1\nContent-Type: image/gif", "Content-Type"), "image/gif");
}
