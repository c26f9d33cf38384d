/*
 * Takes the extension from the last path component, splitting on either slash, so a dot in a
 * folder name is never used. IsFontFileName compares it, lower-cased, with the four font
 * extensions.
 */
#include "ttf/ttf_file_names.h"

#include <algorithm>
#include <cctype>

std::string LowerCaseExtension(std::string_view path) {
  const std::size_t separator = path.find_last_of("\\/");
  const std::string_view name =
      separator == std::string_view::npos ? path : path.substr(separator + 1);
  // rfind keeps only the last suffix, so "font.tar.ttf" gives ".ttf".
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return {};
  std::string extension(name.substr(dot));
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

bool IsFontFileName(std::string_view path) {
  const std::string extension = LowerCaseExtension(path);
  return extension == ".ttf" || extension == ".otf" || extension == ".ttc" || extension == ".otc";
}
