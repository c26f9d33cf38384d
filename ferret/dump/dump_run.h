// A dump run: a document copies the entries marked EF_DUMP into a dump, one entry per idle
// step, relinking its HTML pages on the way. Pages may pull further entries into the run (the
// images they show); a second pass from the first entry finds those. The same run copies
// entries into the temporary dump to show them in the browser (a display run).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dump/dump_naming.h"
#include "dump/relinker.h"
#include "entries/file_io.h"
#include "entries/index_doc.h"

class CDumpDoc;

// A dump; a display run (links to cached pages as the "cachedisplay" options say); a display
// run for a browser that hands no followed links back, which copies every cached page the copy
// links to, and theirs, and links them as files.
enum class DumpMode { kDump, kDisplay, kDisplayWithLinkedPages };

// Clears EF_DUMP and EF_NAMED on every entry of `source` and marks `entries` (all entries
// when none are given) for dumping, leaving out generated pages (types 6 and 8). Returns the
// number of steps the run expects: the number of entries given, or of all entries.
std::uint32_t MarkForDumping(CIndexDoc& source, const std::vector<CCacheEntry*>* entries);

class CDumpRun : public CIndexOperation, private CRelinkTargets {
 public:
  // Called when the run ends by itself: true when it completed, false when an entry failed.
  using EndHandler = std::function<void(bool completed)>;

  // Starts a run of the marked entries of `source` into `destination`: a dump (kDumping,
  // "Dumping cache" progress, the "conversion" options) or a display run (kCopyingForDisplay,
  // no progress dialog, the "cachedisplay" options).
  static void Start(CIndexDoc& source, CDumpDoc& destination, DumpMode mode, std::uint32_t expected,
                    EndHandler onEnd = {});

  CDumpRun(CIndexDoc& source, CDumpDoc& destination, DumpMode mode, std::uint32_t expected,
           EndHandler onEnd);

  int State() const override;
  void Begin(CIndexDoc& document) override;
  void Step(CIndexDoc& document) override;
  // Only a dump stops on the user's word; a display run goes on.
  bool IsCancellable() const override { return m_mode == DumpMode::kDump; }
  // The user stops the dump: the destination discards what the run added (closing when it is
  // left empty), and a running demonstration ends.
  void Cancel(CIndexDoc& document) override;

 private:
  bool CopyEntry(CCacheEntry& entry);
  void Complete();
  void Fail(const CCacheEntry& entry);

  Target Find(const std::string& url, TagCode code, bool imageLike) override;
  std::string MissingPageName(MissingPageKind kind) override;

  CIndexDoc& m_source;
  CDumpDoc& m_destination;
  DumpMode m_mode;
  std::uint32_t m_nExpected;
  CDumpTimeRun m_relink;
  CDumpNamer m_namer;
  std::string m_missingPageNames[2];
  CPageBuffers m_buffers;
  EndHandler m_onEnd;
};

// Showing entries in the browser copies them into the temporary dump first: marks `entries` and
// starts a display run (`mode` kDisplay or kDisplayWithLinkedPages).
void MarkForDisplay(CIndexDoc& source, CDumpDoc& temporaryDump,
                    const std::vector<CCacheEntry*>& entries, CDumpRun::EndHandler onEnd,
                    DumpMode mode = DumpMode::kDisplay);
