// A cache reader driven by a script of records, following the loading protocol the way
// every real reader does.
#pragma once

#include <string>
#include <vector>

#include "entries/cache_doc.h"

class ScriptedReaderDoc : public CCacheDoc {
 public:
  struct Record {
    std::string url;
    std::string type;
    std::string file;
    std::uint32_t modified;
    std::uint32_t accessed;
    std::uint32_t size;
  };

  explicit ScriptedReaderDoc(std::vector<Record> records, bool listDirectory = true)
      : m_records(std::move(records)), m_listDirectory(listDirectory) {}

  bool OnOpenDocument(const std::string& path) override {
    SetPathName(path);
    if (m_listDirectory)
      BeginLoading(path);
    else
      BeginLoading();
    Progress().m_nExpected = static_cast<std::uint32_t>(m_records.size());
    return true;
  }

  // One record per step; the step after the last one ends loading.
  void LoadStep() override {
    ++loadSteps;
    if (m_next == m_records.size()) {
      EndLoading();
      ReleaseRememberedEntries();
      return;
    }
    const Record& record = m_records[m_next++];
    AddCacheEntry(record.url, record.type, record.file, record.modified, record.accessed,
                  record.size);
    Progress().m_nDone = static_cast<std::uint32_t>(m_next);
    SendProgress();
  }

  // Runs idle passes until the document wants no more; returns their number.
  int RunIdle() {
    int passes = 0;
    while (IdleStep()) ++passes;
    return passes + 1;
  }

  int loadSteps = 0;

 private:
  std::vector<Record> m_records;
  std::size_t m_next = 0;
  bool m_listDirectory;
};
