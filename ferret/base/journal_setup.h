// The journal's settings at start-up and from the options sheet.
#pragma once

#include <string>

class CJournal;
class CSettingsStore;

// The build date the version line names.
inline constexpr const char* kBuildDateText = "Jun 24 1998";

// Start-up: reads "journal" "file", "debug" and "flushonwrite"; the debug setting becomes
// the debug-output flag; the journal opens when the trace is on and a file is named; then
// the INFO line "Cache Ferret version %s built %s" is written.
void StartJournal(CSettingsStore& store, CJournal& journal, const std::string& productVersion);

// The "Diagnostic trace" choice of the options sheet: stores "debug" and "flushonwrite"
// (both the choice) and "file" (the program folder, with its trailing separator, and
// "journal.txt"), then switches the journal on or off. The debug-output flag keeps its
// start-up value.
void SetDiagnosticTrace(CSettingsStore& store, CJournal& journal, bool on,
                        const std::string& programFolder);
