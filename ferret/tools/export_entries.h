// Export: the entries of a cache or dump as comma-separated lines, one per entry,
//   URL,file,accessed date,accessed time,modified date,modified time,size,'title'
// with the dates and times in the locale's local form. Ordinary fields are written as they
// are; a field holding a comma, a double quote or a line break is put in double quotes with
// its double quotes doubled (the title keeps its single quotes inside), so every line has
// eight fields for a spreadsheet whatever its URL and title hold.
#pragma once

#include <string>

class CCacheEntry;
class CIndexDoc;

std::string ExportLine(const CCacheEntry& entry);

// Writes every entry of `document`, in its order, to `path`; false (journalled as "Unable to
// create export file %s") when the file cannot be written.
bool WriteExportFile(const CIndexDoc& document, const std::string& path);

// The Export command: asks for a file ("Export entries to file"), makes sure its folder
// exists, writes it and remembers its folder in the settings.
void ExportEntries(CIndexDoc& document);
