// The parts of a WARC 1.1 web archive that need no files: record headers with their CRLF
// framing, dates in the format's UTC form, target URIs, SHA-1 digests in base 32 and record
// ids.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ferret::warc {

using Sha1 = std::array<std::uint8_t, 20>;

struct Field {
  std::string name;
  std::string value;
};

// "YYYY-MM-DDThh:mm:ssZ" for seconds since 1970 in UTC.
std::string Date(std::uint32_t secondsSince1970);

// The URL as a target URI: bytes outside printable ASCII, spaces and the characters a URI may
// not hold ("<>\"\\^`{|}") are percent-encoded; everything else, "%" included, is kept.
std::string TargetUri(std::string_view url);

// RFC 4648 base 32 with padding, upper case.
std::string Base32(const std::uint8_t* bytes, std::size_t count);
// "sha1:" followed by the digest in base 32, as WARC-Block-Digest and WARC-Payload-Digest
// give it.
std::string DigestLabel(const Sha1& digest);

// "<urn:uuid:...>" of a version 4 UUID made from 16 random bytes.
std::string RecordId(std::array<std::uint8_t, 16> random);

// A record's header: "WARC/1.1", "WARC-Type", the fields in their order, "Content-Length"
// and the blank line that ends the header. Field values lose any CR or LF, so no value can
// start a line of its own.
std::string RecordHeader(std::string_view type, const std::vector<Field>& fields,
                         std::uint64_t contentLength);

// A response header as a cache kept it, made ready to stand before the body in a "response"
// record: lines end in CRLF and the header in an empty line; a header without a status line
// gets "HTTP/1.0 200 OK", as the cache kept only answers it could show. "Transfer-Encoding"
// lines go, since a cache keeps the body decoded. Empty when `kept` holds no line at all.
std::string HttpResponseHeader(std::string_view kept);

// True when `start`, the first bytes of a file, show a format whose data is compressed already
// (GIF, JPEG, PNG, gzip, ZIP): deflating it again would gain next to nothing.
bool IsCompressedFormat(std::string_view start);

// What ends every record's block: two CRLFs.
inline constexpr std::string_view kRecordEnd = "\r\n\r\n";

}  // namespace ferret::warc
