/*
 * Tests StartJournal and SetDiagnosticTrace, which configure a CJournal from the journal settings
 * in a scratch FERRET.INI. The fixed clock makes the start and close banners predictable, so whole
 * file contents can be compared. StartJournal opens the file only when the trace flag is on and a
 * file is named. SetDiagnosticTrace stores the journal settings and opens or closes the file to
 * match.
 */
#include "base/journal_setup.h"

#include <gtest/gtest.h>

#include "base/journal.h"
#include "base/settings_store.h"
#include "base/tests/fixed_clock.h"
#include "framework/tests/scratch_directory.h"

namespace {

class JournalSetupTest : public testing::Test {
 protected:
  // The store must point at the scratch profile before any Write. The clock must be set before the
  // journal opens, because the opening line carries its time.
  JournalSetupTest() {
    store.SetFile(scratch.Path("FERRET.INI"));
    journal.SetClock(&clock);
  }
  ScratchDirectory scratch;
  FixedClock clock;
  CSettingsStore store;
  CJournal journal;
};

TEST_F(JournalSetupTest, TheTraceOpensTheNamedFileWithTheVersionLine) {
  store.Write(settings::kJournalFile, scratch.Path("trace.txt"));
  store.Write(settings::kJournalDebug, true);
  store.Write(settings::kJournalFlushOnWrite, true);
  StartJournal(store, journal, "2.00");
  EXPECT_TRUE(journal.DebugOutput());
  EXPECT_TRUE(journal.FlushOnWrite());
  EXPECT_EQ(ScratchDirectory::Read(scratch.Path("trace.txt")),
            "**** Journal started on Wed Jun 24 10:15:00 1998\r\n"
            " INFO: Cache Ferret version 2.00 built Jun 24 1998\r\n");
}

TEST_F(JournalSetupTest, WithoutTheTraceOrAFileTheJournalStaysClosed) {
  store.Write(settings::kJournalFile, scratch.Path("trace.txt"));
  // The file is named but the debug flag is off, so the journal must not open.
  StartJournal(store, journal, "2.00");
  EXPECT_FALSE(journal.IsOpen());
  store.Write(settings::kJournalDebug, true);
  // An empty file name keeps the journal closed even with the trace on, yet the debug-output flag
  // still follows the setting.
  store.Write(settings::kJournalFile, "");
  StartJournal(store, journal, "2.00");
  EXPECT_FALSE(journal.IsOpen());
  EXPECT_TRUE(journal.DebugOutput());
}

TEST_F(JournalSetupTest, SwitchingTheTraceOnLaterLeavesTheDebugOutputOff) {
  StartJournal(store, journal, "2.00");
  SetDiagnosticTrace(store, journal, true, scratch.Directory());
  EXPECT_TRUE(journal.IsOpen());
  // Turning the trace on at run time opens journal.txt in the given folder and saves all three
  // settings, but leaves the journal's debug output as it was.
  EXPECT_FALSE(journal.DebugOutput());
  EXPECT_TRUE(store.Get(settings::kJournalDebug));
  EXPECT_TRUE(store.Get(settings::kJournalFlushOnWrite));
  EXPECT_EQ(store.Get(settings::kJournalFile), scratch.Path("journal.txt"));
  journal.Log(CJournal::kInfo, "seen");
  // Turning it off writes the closing banner and clears flush-on-write in the store.
  SetDiagnosticTrace(store, journal, false, scratch.Directory());
  EXPECT_FALSE(journal.IsOpen());
  EXPECT_FALSE(store.Get(settings::kJournalFlushOnWrite));
  EXPECT_EQ(ScratchDirectory::Read(scratch.Path("journal.txt")),
            "**** Journal started on Wed Jun 24 10:15:00 1998\r\n INFO: seen\r\n"
            "**** Journal closed on Wed Jun 24 10:15:00 1998\r\n");
}

}  // namespace
