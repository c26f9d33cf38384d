// The corpus of real HTML pages the relinker is checked and measured on: the HTML
// documentation that scripts/setup installs (cmake-doc and debian-reference-en), about 25 MB
// in some two thousand pages.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

inline std::vector<std::string> HtmlCorpusFiles() {
  const char* roots[] = {"/usr/share/doc/cmake-data/html", "/usr/share/debian-reference"};
  std::vector<std::string> files;
  for (const char* root : roots) {
#ifdef _WIN32
    const std::filesystem::path dir = std::string("Z:") + root;  // the Unix root under Wine
#else
    const std::filesystem::path dir = root;
#endif
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
      const std::string extension = it->path().extension().string();
      if (it->is_regular_file() && (extension == ".html" || extension == ".htm"))
        files.push_back(it->path().string());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}
