#include "readers/index_formats.h"

#include <iterator>

#include "dump/dump_doc.h"
#include "readers/explorer16_doc.h"
#include "readers/index_cache_doc.h"
#include "readers/mosaic_doc.h"
#include "readers/netscape1_doc.h"
#include "readers/netscape2_doc.h"
#include "readers/opera_doc.h"
#include "framework/string_routines.h"

namespace {

template <typename Document>
std::unique_ptr<CIndexDoc> Make() {
  return std::make_unique<Document>();
}

// Whole names first, then extensions (so "MAIN.IDX" would come before ".idx").
const CIndexFormat kFormats[] = {
    {"fat.sac", &Make<CIndexCacheDoc>},  // the grab cache
    {"fat", &Make<CNetscape1Doc>},       // the browser caches
    {"fat.", &Make<CNetscape1Doc>},
    {"MAIN.IDX", &Make<CExplorer16Doc>},
    {".idx", &Make<CDumpDoc>},  // a dump
    {".db", &Make<CNetscape2Doc>},
    {".ndx", &Make<CExplorer16Doc>},
    {".url", &Make<COperaDoc>},
    {".csh", &Make<CMosaicDoc>},
};

const CIndexFormat* FormatOf(std::string_view path) {
  const std::string name = BaseNameOfPath(path);
  for (const CIndexFormat& format : kFormats) {
    const std::string_view wanted = format.name;
    const bool extension = wanted.front() == '.';
    if (!extension && EqualsNoCase(name, wanted)) return &format;
    if (extension && name.size() > wanted.size() &&
        EqualsNoCase(std::string_view(name).substr(name.size() - wanted.size()), wanted))
      return &format;
  }
  return nullptr;
}

}  // namespace

bool IsKnownIndexName(std::string_view path) { return FormatOf(path) != nullptr; }

std::unique_ptr<CIndexDoc> OpenIndexDocument(const std::string& path) {
  const CIndexFormat* format = FormatOf(path);
  if (format == nullptr) return nullptr;
  std::unique_ptr<CIndexDoc> document = format->make();
  if (!document->OnOpenDocument(path)) return nullptr;
  document->SetPathName(path, false);
  // A reader loads one record per idle step; a dump asked to convert itself relinks.
  while (document->GetState() == CIndexDoc::kLoading) document->IdleStep();
  return document;
}
