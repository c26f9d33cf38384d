// What the reader document tests share: a cache folder with its files, the journal and the
// questions asked, and loading a document to the end as the idle loop would.
#pragma once

#include <string>
#include <vector>

#include "entries/cache_doc.h"
#include "framework/document.h"
#include "framework/scripted_prompt.h"
#include "framework/tests/scratch_directory.h"

namespace ferret::readers::testing {

// Records the notification codes a document sends its views.
class RecordingView : public CViewObserver {
 public:
  void OnUpdate(CViewObserver*, int hint, CObject*) override { hints.push_back(hint); }
  std::vector<int> hints;
};

// Runs the document's idle steps until it leaves the loading state; the number of steps.
int LoadToTheEnd(CIndexDoc& document);

class ReaderFixture {
 public:
  ReaderFixture();
  ~ReaderFixture();

  // The cache folder, with its trailing separator.
  std::string CacheDirectory() const { return scratch_.Directory(); }
  std::string Path(const std::string& name) const { return scratch_.Path(name); }
  // Creates a cache file in the cache folder.
  void CacheFile(const std::string& name, const std::string& content = "cached bytes") const;
  // The journal's message lines so far, without its opening and closing lines.
  std::vector<std::string> JournalLines();
  // True when some journal line is exactly `line`.
  bool JournalHas(const std::string& line);

  CScriptedPrompt prompt;

 private:
  ScratchDirectory scratch_;
  ScratchDirectory journalFolder_;
  std::vector<std::string> journal_;
  CScopedPrompt scopedPrompt_{prompt};
};

}  // namespace ferret::readers::testing
