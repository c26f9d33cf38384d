// Base64 text of bytes (RFC 4648 alphabet, with padding), for protected values in the
// profile file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

std::string EncodeBase64(std::string_view bytes);
// The bytes of a base64 text, or nothing when it is not well formed.
std::optional<std::string> DecodeBase64(std::string_view text);
