// The program's dump documents for the dump commands: dumps open as ordinary documents of the
// dump type (with their windows), and the temporary dump the program keeps for display.
#pragma once

#include <string>

#include "dump/dump_command.h"

class CMultiDocTemplate;

class CAppDumpDocuments : public CDumpDocuments {
 public:
  // `dumpType` may be none (no dump can be opened then); `temporaryDump` may be none.
  CAppDumpDocuments(CMultiDocTemplate* dumpType, CTempDoc* temporaryDump,
                    std::string programDirectory)
      : m_pDumpType(dumpType),
        m_pTemporaryDump(temporaryDump),
        m_strProgramDirectory(std::move(programDirectory)) {}

  CDumpDoc* OpenDump(const std::string& path) override;
  CDumpDoc* NewDump(const std::string& path) override;
  CTempDoc* TemporaryDump() override { return m_pTemporaryDump; }
  std::string ProgramDirectory() const override { return m_strProgramDirectory; }

 private:
  CMultiDocTemplate* m_pDumpType;
  CTempDoc* m_pTemporaryDump;
  std::string m_strProgramDirectory;
};
