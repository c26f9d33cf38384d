/*
 * Turns entries into comma-separated export lines and writes them to a file the user chooses.
 * ExportLine builds each line from eight fields, each quoted only when needed. WriteExportFile
 * writes the lines through an atomic file and commits it only when every write succeeded.
 * ExportEntries asks for the path and records its folder once the writing has worked.
 */
#include "tools/export_entries.h"

#include <ctime>

#include "base/journal.h"
#include "base/settings_store.h"
#include "dump/dump_command.h"
#include "entries/cache_entry.h"
#include "entries/index_doc.h"
#include "framework/atomic_file.h"
#include "framework/prompt.h"
#include "framework/string_routines.h"

namespace {

std::string LocalText(std::uint32_t seconds, const char* format) {
  const std::time_t time = static_cast<std::time_t>(seconds);
  // A time that localtime cannot convert gives an empty date or time field.
  const std::tm* local = std::localtime(&time);
  char text[64] = "";
  if (local != nullptr) std::strftime(text, sizeof text, format, local);
  return text;
}

// A field holding a comma, a double quote or a line break goes in double quotes, its double
// quotes doubled; any other field as it is.
std::string ExportField(const std::string& field) {
  // For example a"b,c is written as "a""b,c".
  if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
  std::string quoted = "\"";
  for (char c : field) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

}  // namespace

std::string ExportLine(const CCacheEntry& entry) {
  // The title is put in single quotes before the quoting, so a title x,y ends up as "'x,y'".
  const std::string fields[] = {
      entry.m_pszUrl,
      entry.LocalBaseName(),
      LocalText(entry.m_tAccessed, "%x"),
      LocalText(entry.m_tAccessed, "%X"),
      LocalText(entry.m_tModified, "%x"),
      LocalText(entry.m_tModified, "%X"),
      std::to_string(entry.m_nSize),
      "'" + entry.m_pszTitle + "'",
  };
  std::string line;
  for (std::size_t i = 0; i < std::size(fields); ++i)
    line += (i == 0 ? "" : ",") + ExportField(fields[i]);
  return line + "\r\n";
}

bool WriteExportFile(const CIndexDoc& document, const std::string& path) {
  CAtomicFile file;
  bool written = file.Open(path);
  for (const CCacheEntry* entry : document.Entries()) {
    // The first failed write stops the loop; an empty document still opens and commits an empty
    // file.
    if (!written) break;
    written = file.Write(ExportLine(*entry));
  }
  if (written && file.Commit()) return true;
  Journal().Log(CJournal::kError, "Unable to create export file %s", path.c_str());
  return false;
}

void ExportEntries(CIndexDoc& document) {
  FileDialogRequest request;
  request.title = "Export entries to file";
  request.initialDirectory = Settings().Get(settings::kExportPath);
  request.filter = "All Files (*.*)|*.*||";
  request.overwritePrompt = true;
  const std::optional<std::string> path = Prompt().ChooseSaveFile(request);
  // Cancelling the dialog or failing to make the folder returns without a message, and the folder
  // is remembered only after a successful write.
  if (!path || !EnsureDirectory(*path)) return;
  if (!WriteExportFile(document, *path)) return;
  Settings().Write(settings::kExportPath, DirectoryOfPath(*path));
}
