/*
 * Joins the face full names with " & " and appends a suffix chosen by the lowercased extension:
 * names {"A", "B"} for x.ttc give "A & B (TrueType)".
 */
#include "ttf/ttf_registry_name.h"

#include "ttf/ttf_file_names.h"

std::string FontRegistryValueName(std::string_view fileName,
                                  std::span<const std::string> faceFullNames) {
  if (faceFullNames.empty()) return {};
  std::string valueName = faceFullNames.front();
  for (const std::string& fullName : faceFullNames.subspan(1)) valueName += " & " + fullName;
  valueName += LowerCaseExtension(fileName) == ".otf" ? " (OpenType)" : " (TrueType)";
  return valueName;
}
