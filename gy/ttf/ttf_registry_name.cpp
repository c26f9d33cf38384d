#include "ttf/ttf_registry_name.h"

#include <algorithm>
#include <cctype>

namespace {

bool HasOpenTypeExtension(std::string_view fileName) {
  const std::size_t separator = fileName.find_last_of("\\/");
  const std::string_view base =
      separator == std::string_view::npos ? fileName : fileName.substr(separator + 1);
  constexpr std::string_view kExtension = ".otf";
  return base.size() >= kExtension.size() &&
         std::equal(kExtension.begin(), kExtension.end(), base.end() - kExtension.size(),
                    [](char wanted, char c) {
                      return wanted == std::tolower(static_cast<unsigned char>(c));
                    });
}

}  // namespace

std::string FontRegistryValueName(std::string_view fileName,
                                  std::span<const std::string> faceFullNames) {
  if (faceFullNames.empty()) return {};
  std::string valueName = faceFullNames.front();
  for (const std::string& fullName : faceFullNames.subspan(1)) valueName += " & " + fullName;
  valueName += HasOpenTypeExtension(fileName) ? " (OpenType)" : " (TrueType)";
  return valueName;
}
