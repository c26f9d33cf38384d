/*
 * Maps an index file's base name to a table line that says which document class reads it, then
 * opens and loads that document. Lookup makes two passes over the table, first over whole names
 * and then over extensions, and the first line that matches in a pass wins. OpenIndexDocument
 * makes the document, opens it, gives it its path and drives its idle steps until it leaves the
 * loading state.
 */
#include "readers/index_formats.h"

#include "dump/dump_doc.h"
#include "framework/string_routines.h"
#include "readers/explorer16_doc.h"
#include "readers/index_cache_doc.h"
#include "readers/mosaic_doc.h"
#include "readers/netscape1_doc.h"
#include "readers/netscape2_doc.h"
#include "readers/opera_doc.h"
#include "readers/system_cache_doc.h"
#include "res/resource.h"

namespace {

// Gives each table line a plain function pointer that makes a new document of the named class.
template <typename Document>
std::unique_ptr<CIndexDoc> Make() {
  return std::make_unique<Document>();
}

// The program's nine document types in their order (the Open dialog lists their filters so,
// and a file whose name no line takes is tried as the first type, a dump); further formats
// follow them.
const CIndexFormat kFormats[] = {
    {{".idx"}, IDR_DUMPTYPE, &Make<CDumpDoc>, "Cache Ferret dump"},
    {{"fat", "fat."}, IDR_NETSCAPE1TYPE, &Make<CNetscape1Doc>, "Netscape 1.x cache"},
    {{".db"}, IDR_NETSCAPE2TYPE, &Make<CNetscape2Doc>, "Netscape 2/3 cache"},
    {{".url"}, IDR_OPERATYPE, &Make<COperaDoc>, "Opera cache"},
    {{".csh"}, IDR_MOSAICTYPE, &Make<CMosaicDoc>, "NCSA Mosaic cache"},
    {{".cif"}, IDR_EXPLORER3TYPE, kMakeExplorer3Doc, "Internet Explorer 3 system cache (Windows)"},
    {{"MAIN.IDX", ".ndx"},
     IDR_EXPLORER16TYPE,
     &Make<CExplorer16Doc>,
     "16-bit Internet Explorer cache"},
    {{".qdx"}, IDR_QUEUETYPE, nullptr, "Cache Ferret grab queue"},
    {{"fat.sac"}, IDR_GRABCACHETYPE, &Make<CIndexCacheDoc>, "Cache Ferret grab cache"},
};

// A name starting with a dot, as ".idx", is an extension; any other name, "fat." included, is a
// whole file name.
bool IsExtension(std::string_view name) { return name.front() == '.'; }

// A whole name must equal the file name, ignoring case. An extension must be a strict suffix:
// ".idx" takes "a.IDX" because its last four characters are ".IDX", but it does not take a file
// named just ".idx", whose size is not greater.
bool NameTakes(std::string_view wanted, std::string_view fileName) {
  if (!IsExtension(wanted)) return EqualsNoCase(fileName, wanted);
  return fileName.size() > wanted.size() &&
         EqualsNoCase(fileName.substr(fileName.size() - wanted.size()), wanted);
}

// Goes through the lines in table order, and each line's names in order. It looks only at whole
// names or only at extensions, as `extensions` says, and skips null places.
const CIndexFormat* FirstTaking(std::span<const CIndexFormat> formats, std::string_view fileName,
                                bool extensions) {
  for (const CIndexFormat& format : formats) {
    for (const char* name : format.names) {
      if (name != nullptr && IsExtension(name) == extensions && NameTakes(name, fileName))
        return &format;
    }
  }
  return nullptr;
}

}  // namespace

std::span<const CIndexFormat> IndexFormats() { return kFormats; }

// The whole-name pass runs first. So "MAIN.IDX" finds the 16-bit Explorer line, even though the
// dump line's ".idx" stands earlier in the table.
const CIndexFormat* FindIndexFormat(std::span<const CIndexFormat> formats, std::string_view path) {
  const std::string fileName = BaseNameOfPath(path);
  if (const CIndexFormat* byName = FirstTaking(formats, fileName, false)) return byName;
  return FirstTaking(formats, fileName, true);
}

const CIndexFormat* FindIndexFormat(std::string_view path) {
  return FindIndexFormat(IndexFormats(), path);
}

// Looks only at the format's whole names. For example, the grab-cache line gives true for
// "fat.sac" and false for any name it would take only by extension.
bool TakesWholeName(const CIndexFormat& format, std::string_view path) {
  const std::string fileName = BaseNameOfPath(path);
  for (const char* name : format.names)
    if (name != nullptr && !IsExtension(name) && NameTakes(name, fileName)) return true;
  return false;
}

// Makes nothing when no line takes the name or when the line has no factory, as with the grab
// queue line.
std::unique_ptr<CIndexDoc> OpenIndexDocument(const std::string& path) {
  const CIndexFormat* format = FindIndexFormat(path);
  if (format == nullptr || format->make == nullptr) return nullptr;
  std::unique_ptr<CIndexDoc> document = format->make();
  // A failed open drops the new document; the path name is set only after a successful open.
  if (!document->OnOpenDocument(path)) return nullptr;
  document->SetPathName(path, false);
  // A reader loads one record per idle step; a dump asked to convert itself relinks.
  while (document->GetState() == CIndexDoc::kLoading) document->IdleStep();
  return document;
}
