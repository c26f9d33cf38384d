// The browser system of a real Windows: the 32-bit registry view, WIN.INI through the
// profile functions, the ini files of the Windows directory.
#pragma once

#include "browser/browser_system.h"
#include "framework/scoped_handles.h"

// Every override goes straight to Win32 or to the shared DDE and automation helpers. Browsers take
// a CBrowserSystem, so tests can give them an in-memory system instead.
class CWin32BrowserSystem : public CBrowserSystem {
 public:
  std::optional<std::string> ReadRegistry(RegistryRoot root, const std::string& key,
                                          const std::string& name, std::size_t maxChars) override;
  std::string ReadProfile(const std::string& file, const std::string& section,
                          const std::string& key, std::size_t maxChars) override;
  void WriteProfile(const std::string& file, const std::string& section, const std::string& key,
                    const std::string& value) override;
  bool FileExists(const std::string& path) override;
  bool IsWin32s() override;
  // Returns 33 when the process starts, and a number below 32 when it does not.
  int RunProgram(const std::string& program, const std::string& arguments,
                 const std::string& directory) override;
  bool LoadDummyWinsock(unsigned long& error) override;
  // Resetting the module lets a later LoadDummyWinsock load it again.
  void FreeDummyWinsock() override { m_winsock.Reset(); }
  bool DdeRequest(const std::string& service, const std::string& topic, const std::string& item,
                  std::string& reply, std::size_t maxReply) override;
  bool DdePoke(const std::string& service, const std::string& topic, const std::string& item,
               const std::string& data) override;
  bool DdeExecute(const std::string& service, const std::string& topic,
                  const std::string& command) override;
  void BringWindowToFront(const std::string& title) override;
  std::string ShortPathName(const std::string& path) override;
  bool OpenWithSystem(const std::string& path) override;
  AutomationResult CallAutomation(const std::string& progId,
                                  const std::vector<AutomationCall>& calls) override;

 private:
  // Holds winsock.dll from LoadDummyWinsock until FreeDummyWinsock, and makes LoadDummyWinsock
  // refuse while it is held.
  CScopedModule m_winsock;
};
