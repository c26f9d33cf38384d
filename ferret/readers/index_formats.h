// Opening any index FERRET reads, by its path, without windows (the command-line front end,
// tests): the document type follows the file name as the program's Opening files does, and
// the document is loaded to its end before it is returned.
#pragma once

#include <memory>
#include <string>
#include <string_view>

class CIndexDoc;

// The formats by file name. `name` is a whole file name ("fat.sac") or an extension with its
// dot (".idx"), compared without regard to case; whole names are tried before extensions.
// Each cache reader adds its format to the table in open_index.cpp with one line.
struct CIndexFormat {
  const char* name;
  std::unique_ptr<CIndexDoc> (*make)();
};

// The document for `path`, opened and loaded; none when no format takes the name or the open
// fails (the reason was journalled or asked through the prompt).
std::unique_ptr<CIndexDoc> OpenIndexDocument(const std::string& path);

// Whether some format takes the file name of `path`.
bool IsKnownIndexName(std::string_view path);
