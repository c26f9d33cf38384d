/*
 * One folder serves as both dump and cache directory; saving only clears the modified flag.
 */
#include "dump/temp_doc.h"

CTempDoc::CTempDoc(const std::string& directory) {
  SetDumpDirectory(directory);
  SetCacheDirectory(directory);
}

bool CTempDoc::SaveIndex() {
  SetModifiedFlag(false);
  return true;
}

void CTempDoc::RemoveAllFiles() {
  for (CCacheEntry* entry : Entries()) RemoveEntryFile(*entry);
  DeleteContents();
}
