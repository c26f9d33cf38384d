// Small text routines shared by FERRET's parts: path pieces, trimming, case-blind
// comparison, printf-style formatting and the file URL of a local path. Path routines
// treat both "\" and "/" as separators. Case conversion is plain ASCII.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#if defined(__MINGW32__)
#define FERRET_PRINTF(fmt, args) __attribute__((format(gnu_printf, fmt, args)))
#else
#define FERRET_PRINTF(fmt, args) __attribute__((format(printf, fmt, args)))
#endif

// printf into a std::string.
std::string FormatText(const char* format, ...) FERRET_PRINTF(1, 2);
std::string FormatTextV(const char* format, std::va_list args);

// Position of the first or last "\" or "/" in `text`, or npos.
std::size_t FindFirstSlash(std::string_view text);
std::size_t FindLastSlash(std::string_view text);
// The directory part of a path, up to and including its last separator ("" when none).
std::string DirectoryOfPath(std::string_view path);
// The part of a path after its last separator (the whole path when it has none).
std::string BaseNameOfPath(std::string_view path);

// Appends `c` unless the text already ends with it.
void EnsureTrailing(std::string& text, char c);
// Removes one trailing `c` when the text ends with it.
void StripTrailing(std::string& text, char c);
// Removes bytes below 33 at both ends.
std::string TrimControls(std::string_view text);

char UpperAscii(char c);
char LowerAscii(char c);
std::string UpperCased(std::string_view text);
std::string LowerCased(std::string_view text);
bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
// Position of `needle` in `haystack` compared without regard to case, or npos.
std::size_t FindNoCase(std::string_view haystack, std::string_view needle);

// Shortens a path or URL for a label: while `fits` says the text is too wide, keep the
// drive (for a URL the part up to the first "/" after "://") and its separator, then
// "...", and drop one more leading directory on each pass. The file name is always kept.
std::string ShortenPathForLabel(std::string_view path,
                                const std::function<bool(std::string_view)>& fits);

// "file:///" followed by the path with every "\" turned into "/" and every ":" into "|".
std::string FileUrlOfPath(std::string_view path);
// The same replacement in place, without the prefix.
void MakeFileUrlPath(std::string& path);

// Reads an unsigned decimal number the way "%lu" does: blanks skipped, optional sign,
// leading digits; 0 when there are none. Wraps like the 32-bit original on overflow.
std::uint32_t ParseUnsigned32(std::string_view text);
// Reads a signed decimal number the same way.
std::int32_t ParseSigned32(std::string_view text);
