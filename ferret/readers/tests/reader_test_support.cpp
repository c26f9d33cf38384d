/*
 * Implements the reader tests' shared helpers: running a document's idle steps until loading ends,
 * and a fixture that keeps the journal in a folder of its own and reads it back.
 */
#include "readers/tests/reader_test_support.h"

#include <algorithm>
#include <fstream>

#include "base/journal.h"
#include "readers/tests/cache_index_builders.h"

namespace ferret::readers::testing {

int LoadToTheEnd(CIndexDoc& document) {
  int steps = 0;
  // The loop stops after ten million steps even if the document still reports loading, so a reader
  // that never finishes returns rather than hanging the test.
  while (document.GetState() == CIndexDoc::kLoading && steps < 10000000) {
    document.IdleStep();
    ++steps;
  }
  return steps;
}

ReaderFixture::ReaderFixture() { Journal().Open(journalFolder_.Path("journal.txt")); }

ReaderFixture::~ReaderFixture() { Journal().Close(); }

void ReaderFixture::CacheFile(const std::string& name, const std::string& content) const {
  WriteFile(scratch_.Path(name), content);
}

std::vector<std::string> ReaderFixture::JournalLines() {
  const std::string file = journalFolder_.Path("journal.txt");
  // The journal is closed first so that everything written so far is on disk before reading.
  Journal().Close();
  {
    std::ifstream in(file, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      // A trailing carriage return is removed, and lines starting with "****" are skipped.
      if (line.rfind("****", 0) != 0) journal_.push_back(line);
    }
  }
  Journal().Open(file);  // empty again: the lines read are kept here
  return journal_;
}

bool ReaderFixture::JournalHas(const std::string& line) {
  auto lines = JournalLines();
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace ferret::readers::testing
