// Copying an entry's file (Save As and the dump writer): blocks of 9128 bytes, a GIF or
// JPEG entry whose size is not yet measured is measured from the first block, failures go
// to the journal at level ERROR ("Unable to open cache file %s", "Unable to create file
// %s", "Write error on file %s"). The copy is written beside the destination and moved over
// it when complete, so a failed copy leaves no partial file and an older file stays intact;
// a new file of a dump is written in place instead (CopyTarget::kNewFile).
#pragma once

#include <string>

class CCacheEntry;

inline constexpr std::size_t kCopyBlockSize = 9128;

// kNewFile is for a destination no file had a moment ago (a dump's new file): the copy is
// written in place through a CNewFile, and a file that has the name after all is replaced
// as with kReplace.
enum class CopyTarget { kReplace, kNewFile };

bool CopyEntryFile(CCacheEntry& entry, const std::string& source, const std::string& destination,
                   CopyTarget target = CopyTarget::kReplace);
