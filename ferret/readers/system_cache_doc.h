// The document of Internet Explorer's system URL cache, CExplorer3Doc, without the system
// headers its class needs: a factory where the system has that cache (Windows), none elsewhere.
#pragma once

#include <memory>

class CIndexDoc;

extern std::unique_ptr<CIndexDoc> (*const kMakeExplorer3Doc)();
