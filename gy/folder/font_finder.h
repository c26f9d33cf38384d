// The Folder view's file finder: the font files of a folder and, on request, of all its
// sub-folders. It reports every folder it enters, and whoever hears the report may stop the
// whole search there.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct TFontSearch {
  std::string Folder;  // where to start; a trailing backslash is optional
  bool Recurse = false;
  bool IncludeOpenType = true;  // see IsFolderFontFile
};

// Called with each folder entered (with a trailing backslash); false stops the search.
using TFolderEntered = std::function<bool(const std::string& folder)>;

// The full paths of the font files found (files of a folder before those of its sub-folders),
// hidden and system files included, or none when the search was stopped. Folders that are
// links elsewhere (junctions, symbolic links) are not entered, so no search runs in circles.
std::optional<std::vector<std::string>> FindFontFiles(const TFontSearch& search,
                                                      const TFolderEntered& entered);
