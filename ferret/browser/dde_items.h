// The texts of the browsers' DDE verbs: the items and commands FERRET sends, and the
// browser's items it reads. Everything read comes from another program: bounded and checked.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ferret::browser {

// The longest item of a browser request that is read; the rest is ignored.
inline constexpr std::size_t kMaxOpenUrlItem = 512;
// The longest window title kept from a "WWW_GetWindowInfo" reply.
inline constexpr std::size_t kMaxWindowTitle = 255;

// "WWW_OpenUrl" request item of a default ShowFile: "\"URL#fragment\",\"\",id,\"\",".
std::string OpenUrlItem(std::string_view url, std::string_view fragment, std::int32_t windowId);
// "WWW_OpenUrl" request item of Revisit: the quoted URL ends in a tab.
std::string RevisitItem(std::string_view url, std::int32_t windowId);
// "WWW_OpenURL" execute commands of Internet Explorer and Opera.
std::string ExplorerOpenUrlCommand(std::string_view url, std::string_view fragment);
std::string OperaOpenUrlCommand(std::string_view url, std::string_view fragment);
// "WWW_RegisterProtocol" / "WWW_UnRegisterProtocol" item for `protocol` ("http", "off&on",
// "online") handed to the service `service`.
std::string ProtocolItem(std::string_view service, std::string_view protocol);

// A "WWW_OpenURL" request of the browser: the URL between the first character and the next
// quotation mark, and the window id five characters after that quote.
struct OpenUrlRequest {
  std::string url;
  std::int32_t windowId = 0;
};
// Reads at most kMaxOpenUrlItem characters of `item`; nothing without a closing quote.
std::optional<OpenUrlRequest> ParseOpenUrlItem(std::string_view item);

// A "WWW_GetWindowInfo" reply: "\"URL\",\"title\"". The title, at most kMaxWindowTitle
// characters, or nothing when the reply holds no quoted title.
std::optional<std::string> WindowTitleOfInfo(std::string_view reply);

}  // namespace ferret::browser
