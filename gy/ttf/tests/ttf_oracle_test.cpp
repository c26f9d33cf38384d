// Reads the font files of the installed Debian font packages (TrueType, OpenType and
// collections) and compares every name with an independent reading by Python's fontTools
// (fonttools_names.py): the TrueType-only readers' names of each file, and the names of
// each face as the readers of OpenType files and collections read them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ttf/ttf_faces.h"
#include "ttf/ttf_file_names.h"
#include "ttf/ttf_reader.h"

namespace {

namespace fs = std::filesystem;

// The same absolute interpreter runs both the fontTools probe and the comparison script.
const char kPython[] = "/usr/bin/python3";

// Collects regular files with font extensions under both folders, skipping any folder that is
// missing. Sorting fixes the order the script sees and the order checked below.
std::vector<std::string> InstalledFontFiles() {
  std::vector<std::string> files;
  std::error_code error;
  for (const char* folder : {"/usr/share/fonts", "/usr/share/wine/fonts"}) {
    if (!fs::is_directory(folder, error)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
      if (entry.is_regular_file(error) && IsFontFileName(entry.path().string()))
        files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Two hex digits per byte: "4142" gives "AB". A trailing odd digit is ignored, an empty field
// gives an empty string, and non-hex text makes std::stoi throw.
std::string FromHex(const std::string& hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

// std::getline drops the empty field after a trailing tab, so one is added back: "a\tb\t" gives
// "a", "b", "". Empty fields in the middle are kept, and an empty line gives no fields.
std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream stream(line);
  std::string field;
  while (std::getline(stream, field, '\t')) fields.push_back(field);
  if (!line.empty() && line.back() == '\t') fields.emplace_back();
  return fields;
}

// Reads the command's standard output to the end. `status` is -1 when popen fails; otherwise it is
// pclose's wait status, which is 0 when the command exited with 0. The pointer is released before
// pclose so the deleter does not close the stream a second time.
std::string RunCommand(const std::string& command, int& status) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string output;
  if (!pipe) {
    status = -1;
    return output;
  }
  char buffer[4096];
  for (std::size_t got; (got = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) {
    output.append(buffer, got);
  }
  status = pclose(pipe.release());
  return output;
}

struct OracleReading {
  int result;
  TTTFNameTable names;
  std::string fullName;
};

// What fontTools reads from one file: with the TrueType-only readers, and face by face.
struct OracleFile {
  OracleReading strict;
  std::vector<OracleReading> faces;
};

// Each name ID is compared separately, so a failure names the ID that differs.
void ExpectReading(const OracleReading& expected, int result, const TTTFNameTable& names,
                   const std::string& fullName) {
  EXPECT_EQ(result, expected.result);
  for (int id = 0; id < TTTFNameTable::kNameCount; ++id) {
    EXPECT_EQ(names.ByNameID(id), expected.names.ByNameID(id)) << "name ID " << id;
  }
  EXPECT_EQ(fullName, expected.fullName);
}

// Writes the font list to a file and runs the script on it. Each output line has 12 tab-separated
// fields: the path, "strict" or a face index, the result code, hex-encoded names by ID from field
// 3 on, and the hex full name in field 11. Each file is then read with the strict readers and face
// by face, and the results are compared.
TEST(FontOracleTest, InstalledFontsReadAsFontToolsReadsThem) {
  const std::vector<std::string> files = InstalledFontFiles();
  if (files.empty())
    GTEST_SKIP() << "no font files under /usr/share/fonts or /usr/share/wine/fonts";
  int status = 0;
  // Standard error is discarded; a non-zero exit means fontTools cannot be imported, and the test
  // is skipped.
  RunCommand(std::string(kPython) + " -c 'import fontTools' 2>/dev/null", status);
  if (status != 0) GTEST_SKIP() << kPython << " has no fontTools (Debian's python3-fonttools)";

  // The process ID in the name keeps concurrent runs from sharing a list.
  const fs::path list =
      fs::temp_directory_path() / ("gy-ttf-oracle-" + std::to_string(getpid()) + ".txt");
  {
    std::ofstream out(list);
    for (const std::string& file : files) out << file << '\n';
  }
  const std::string script = PROJECT_SOURCE_DIR "/gy/ttf/tests/fonttools_names.py";
  const std::string output =
      RunCommand(std::string(kPython) + " " + script + " " + list.string(), status);
  // The list is removed before the status is checked, so a failed run leaves no file behind.
  fs::remove(list);
  ASSERT_EQ(status, 0) << "fonttools_names.py failed";

  std::map<std::string, OracleFile> oracle;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    const std::vector<std::string> fields = SplitTabs(line);
    ASSERT_EQ(fields.size(), 12u) << line;
    OracleReading reading{std::stoi(fields[2]), {}, FromHex(fields[11])};
    for (int id = 0; id < TTTFNameTable::kNameCount; ++id)
      reading.names.ByNameID(id) = FromHex(fields[3 + id]);
    // operator[] creates the entry the first time a path appears.
    OracleFile& file = oracle[fields[0]];
    if (fields[1] == "strict") {
      file.strict = reading;
    } else {
      // A file's face lines must arrive in order 0, 1, 2 and so on, with no gaps.
      ASSERT_EQ(fields[1], std::to_string(file.faces.size())) << line;
      file.faces.push_back(reading);
    }
  }
  // Every listed file must have produced at least one line.
  ASSERT_EQ(oracle.size(), files.size());

  std::map<std::string, int> filesByKind, facesByKind;
  int strictWithFullName = 0, faces = 0, facesWithFullName = 0;
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    const OracleFile& expected = oracle.at(file);
    TTTFNameTable names;
    // The TrueType-only readers, compared with the "strict" line.
    const int result = ReadTrueTypeNames(file, names);
    ExpectReading(expected.strict, result, names, ReadTrueTypeFullName(file));
    if (result == kTTFReadOk && !names.FullName.empty()) ++strictWithFullName;

    // The face count must equal the number of face lines fontTools produced for the file.
    EXPECT_EQ(CountFontFaces(file), static_cast<int>(expected.faces.size()));
    for (int face = 0; face < static_cast<int>(expected.faces.size()); ++face) {
      SCOPED_TRACE("face " + std::to_string(face));
      TTTFNameTable faceNames;
      const int faceResult = ReadFontFaceNames(file, face, faceNames);
      ExpectReading(expected.faces[face], faceResult, faceNames, ReadFontFaceFullName(file, face));
      if (faceResult == kTTFReadOk && !faceNames.FullName.empty()) ++facesWithFullName;
    }
    // Files and faces are tallied by lower-case extension for the summary printed below.
    ++filesByKind[LowerCaseExtension(file)];
    facesByKind[LowerCaseExtension(file)] += static_cast<int>(expected.faces.size());
    faces += static_cast<int>(expected.faces.size());
  }

  std::cout << "compared " << files.size() << " files, " << faces << " faces:";
  for (const auto& [kind, count] : filesByKind) {
    std::cout << " " << kind << " " << count << " files " << facesByKind[kind] << " faces;";
  }
  std::cout << "\n";
  // The comparison means something only when real names were read.
  EXPECT_GE(strictWithFullName, filesByKind[".ttf"] / 2);
  EXPECT_GE(facesWithFullName, faces / 2);
}

}  // namespace
