// Mosaic's automation binding on the real system: a test automation class (the in-process
// server fake_mosaic_automation.dll, which logs the calls it gets) is registered under the
// Mosaic class name for the current user while a test runs, and removed again. Wine reads only
// the machine's classes: there (in the test's own prefix) the class goes under those instead.
#include "browser/ole_automation.h"

#include <windows.h>

#include <objbase.h>

#include <gtest/gtest.h>

#include "browser/browser.h"
#include "browser/tests/fake_browser_process.h"
#include "browser/win32_browser_system.h"
#include "entries/tests/document_fixtures.h"
#include "testsupport/program_under_test.h"

namespace {

// Set from the first command-line argument left after gtest's own; the tests that need the server
// skip when it is empty.
std::string gServer;  // the test automation server's path

// Must match the class ID that fake_mosaic_automation.cpp serves.
constexpr const char* kClassId = "{5E0C7C1A-3B6D-4F2E-9C41-8A7B2D6E0F13}";
// Key paths relative to a root, used under both the current user and the machine.
const std::string kProgIdKey =
    std::string("Software\\Classes\\") + CMosaicBrowser::kAutomationClass;
const std::string kClassKey = std::string("Software\\Classes\\CLSID\\") + kClassId;

bool SetValue(HKEY root, const std::string& key, const std::string& name,
              const std::string& value) {
  HKEY handle = nullptr;
  // Missing keys along the path are created.
  if (RegCreateKeyExA(root, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &handle, nullptr) !=
      ERROR_SUCCESS)
    return false;
  // An empty name writes the key's default value; the size counts the terminating zero.
  const LONG set = RegSetValueExA(handle, name.empty() ? nullptr : name.c_str(), 0, REG_SZ,
                                  reinterpret_cast<const BYTE*>(value.c_str()),
                                  static_cast<DWORD>(value.size() + 1));
  RegCloseKey(handle);
  return set == ERROR_SUCCESS;
}

bool MosaicIsRegistered() {
  CLSID found{};
  return SUCCEEDED(CLSIDFromProgID(L"Mosaic.MosaicCCI", &found));
}

// Removes the test class where a run that did not finish left it.
void RemoveLeftTestClass() {
  CLSID found{};
  CLSID test{};
  // Keys are removed only when the Mosaic class name resolves to the test class, so a real
  // registration is left alone.
  if (FAILED(CLSIDFromProgID(L"Mosaic.MosaicCCI", &found)) ||
      FAILED(CLSIDFromString(L"{5E0C7C1A-3B6D-4F2E-9C41-8A7B2D6E0F13}", &test)) ||
      !IsEqualCLSID(found, test))
    return;
  for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
    RegDeleteTreeA(root, kProgIdKey.c_str());
    RegDeleteTreeA(root, kClassKey.c_str());
  }
}

class OleAutomationTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
    RemoveLeftTestClass();
    // A real Mosaic would receive the calls, so the test does not run at all.
    if (MosaicIsRegistered()) GTEST_SKIP() << "a Mosaic class is registered on this machine";
    // The server runs in this process and reads its log path from this process's environment.
    SetEnvironmentVariableA("FAKE_MOSAIC_LOG", log.c_str());
  }
  void TearDown() override {
    // Every root that Register tried, including one whose writes failed part-way.
    for (HKEY root : m_registeredUnder) {
      RegDeleteTreeA(root, kProgIdKey.c_str());
      RegDeleteTreeA(root, kClassKey.c_str());
    }
    SetEnvironmentVariableA("FAKE_MOSAIC_LOG", nullptr);
    // Lets COM unload the server once DllCanUnloadNow answers S_OK, before COM is shut down.
    CoFreeUnusedLibraries();
    CoUninitialize();
  }
  // The Mosaic class name names the test class; `withServer` also names its server.
  void Register(bool withServer) {
    // The current user is tried first and the machine second; each root is noted before writing,
    // so TearDown also clears a partial write, and the loop stops at the first root where the
    // class name resolves.
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
      m_registeredUnder.push_back(root);
      if (!RegisterUnder(root, withServer)) continue;
      if (MosaicIsRegistered()) return;
    }
    // The skip only ends this helper, so each test checks IsSkipped after calling it.
    GTEST_SKIP() << "the test class cannot be registered where this system reads classes";
  }
  bool RegisterUnder(HKEY root, bool withServer) {
    // Without the server entry the class name resolves, but the class cannot be created: the
    // kCannotAttach case.
    if (!SetValue(root, kProgIdKey + "\\CLSID", "", kClassId)) return false;
    if (!withServer) return true;
    const std::string server = kClassKey + "\\InprocServer32";
    // "Apartment" lets the server be loaded into this thread, which CoInitialize made
    // single-threaded.
    return SetValue(root, server, "", testsupport::WindowsPath(gServer)) &&
           SetValue(root, server, "ThreadingModel", "Apartment");
  }
  std::vector<std::string> Calls() const { return ferret_test::Lines(ScratchDirectory::Read(log)); }

  ScratchProgramState state;
  // Declared after `state`, so the scratch directory exists when the path is made.
  const std::string log = state.scratch.Path("mosaic.log");

 private:
  std::vector<HKEY> m_registeredUnder;
};

TEST_F(OleAutomationTest, MethodsAreCalledByNameWithTheirArguments) {
  if (gServer.empty()) GTEST_SKIP() << "the test automation server's path is not given";
  Register(true);
  if (IsSkipped()) return;
  EXPECT_EQ(
      CallAutomationMethods(
          CMosaicBrowser::kAutomationClass,
          {{"ResolveUrl", "file:///C|/T/A.HTM#top"}, {"DoActivate", {}}, {"DoUserCommand", 4L}}),
      AutomationResult::kDone);
  // A call without an argument logs the method with nothing after the "|".
  EXPECT_EQ(Calls(), (std::vector<std::string>{"ResolveUrl|file:///C|/T/A.HTM#top", "DoActivate|",
                                               "DoUserCommand|4"}));
  // A method the object does not have stops the calls there.
  EXPECT_EQ(
      CallAutomationMethods(CMosaicBrowser::kAutomationClass, {{"GoHome", {}}, {"DoActivate", {}}}),
      AutomationResult::kCallFailed);
  // "GoHome" does not resolve, so nothing is logged and "DoActivate" after it is never called: the
  // log keeps its three lines.
  EXPECT_EQ(Calls().size(), 3u);
}

TEST_F(OleAutomationTest, MosaicIsShownPagesAndToldToQuitThroughItsClass) {
  if (gServer.empty()) GTEST_SKIP() << "the test automation server's path is not given";
  Register(true);
  if (IsSkipped()) return;
  CWin32BrowserSystem system;
  CMosaicBrowser mosaic(system);
  EXPECT_FALSE(mosaic.ShowFile("C:\\Temp\\Ferret\\PAGE.HTM", "part"));
  EXPECT_TRUE(mosaic.Exit());
  EXPECT_EQ(Calls(), (std::vector<std::string>{"ResolveUrl|file:///C|/Temp/Ferret/PAGE.HTM#part",
                                               "DoActivate|", "DoUserCommand|4"}));
}

TEST_F(OleAutomationTest, AMissingClassOrServerIsTold) {
  // Before Register the class name does not resolve at all.
  EXPECT_EQ(CallAutomationMethods(CMosaicBrowser::kAutomationClass, {{"DoActivate", {}}}),
            AutomationResult::kNotRegistered);
  Register(false);
  if (IsSkipped()) return;
  EXPECT_EQ(CallAutomationMethods(CMosaicBrowser::kAutomationClass, {{"DoActivate", {}}}),
            AutomationResult::kCannotAttach);
  CWin32BrowserSystem system;
  CMosaicBrowser mosaic(system);
  EXPECT_FALSE(mosaic.Exit());
  EXPECT_TRUE(state.JournalHas(" INFO: Unable to attach Mosaic dispatch ptr"));
  // Attaching failed, so the server logged nothing.
  EXPECT_TRUE(Calls().empty());
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // InitGoogleTest has removed its own flags, so argv[1] is the server path.
  if (argc > 1) gServer = argv[1];
  return RUN_ALL_TESTS();
}
