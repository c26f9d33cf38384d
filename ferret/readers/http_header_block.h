// Looking a field up in an HTTP response header block, as the system URL cache keeps one
// per entry: lines end with LF (CR bytes are dropped), an empty line ends the header, and
// a line that begins with the field name (without regard to case) holds its value two
// characters after the name (the colon and one blank).
#pragma once

#include <optional>
#include <string>
#include <string_view>

std::optional<std::string> HttpHeaderValue(std::string_view block, std::string_view name);
