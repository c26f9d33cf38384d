// Systems other than Windows have no URL cache of Internet Explorer to read.
#include "readers/system_cache_doc.h"

std::unique_ptr<CIndexDoc> (*const kMakeExplorer3Doc)() = nullptr;
