// The indexes FERRET opens by file name, in one table: the program registers a document type
// for each line and opens files through it, and the command-line front end and the tests open
// any index through it without windows. A new cache reader is one line of the table.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>

class CIndexDoc;

struct CIndexFormat {
  // Whole file names ("fat.sac") and extensions with their dot (".idx"), compared without
  // regard to case; unused places are empty.
  std::array<const char*, 3> names;
  // The document type (res/resource.h): its menu, icon and document string. A format without
  // resources of its own names those of a kindred type.
  unsigned documentType;
  // A new, unopened document of the format; none while the format has no document class (or
  // none on this system).
  std::unique_ptr<CIndexDoc> (*make)();
  // The format as people call it ("Netscape 2/3 cache").
  const char* displayName;
};

// Every format, in the order the program registers their document types.
std::span<const CIndexFormat> IndexFormats();

// The format that takes the file name of `path`: a whole name matches before any extension,
// wherever its line stands; none when no format takes the name.
const CIndexFormat* FindIndexFormat(std::string_view path);
const CIndexFormat* FindIndexFormat(std::span<const CIndexFormat> formats, std::string_view path);
// Whether `format` takes the file name of `path` as a whole name rather than by its extension.
bool TakesWholeName(const CIndexFormat& format, std::string_view path);

// The document for `path`, opened and loaded to its end; none when no format takes the name,
// the format has no document class, or the open fails (the document has told why).
std::unique_ptr<CIndexDoc> OpenIndexDocument(const std::string& path);
