// Dates of HTTP headers: the three forms a "Last-Modified" value comes in, and the form of
// the "If-Modified-Since" value this client sends.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Seconds since 1970 (Greenwich time) of a date in the asctime form ("Sun Nov  6 08:49:37
// 1994"), the RFC 1123 form ("Sun, 06 Nov 1994 08:49:37 GMT") or the RFC 850 form ("Sunday,
// 06-Nov-94 08:49:37 GMT"), chosen by the value's fourth character; 0 for anything
// unreadable or a date that does not exist.
std::uint32_t ParseHttpDate(std::string_view value);

// `seconds` as Greenwich time in the form "Sunday, 06-Nov-94 08:49:37 GMT", with English
// names whatever the locale.
std::string FormatHttpDate(std::uint32_t seconds);
