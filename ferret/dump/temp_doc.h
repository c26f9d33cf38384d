// CTempDoc: the temporary dump that entries are copied into to be shown in the browser. It
// lives in the "temp" directory of the settings, builds no index pages at the end of a run
// and writes no index file; its image summary pages are written on request.
#pragma once

#include "dump/dump_doc.h"

class CTempDoc : public CDumpDoc {
 public:
  // A temporary dump in `directory` (ending with a separator).
  explicit CTempDoc(const std::string& directory);

  bool SaveIndex() override;
  // Empties the temporary dump and deletes its files (the program does this when it ends).
  void RemoveAllFiles();
  void BuildIndexPages() override {}
  // Its summary pages are named after its directory (G.HTM, J.HTM).
  std::string GeneratedPageBase() const override { return GetDumpDirectory(); }
};
