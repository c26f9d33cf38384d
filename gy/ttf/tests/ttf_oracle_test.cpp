// Reads the TrueType files of the installed Debian font packages and compares every name
// with an independent reading by Python's fontTools (fonttools_names.py).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ttf/ttf_reader.h"

namespace {

namespace fs = std::filesystem;

const char kPython[] = "/usr/bin/python3";

bool IsTtfName(const fs::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".ttf";
}

std::vector<std::string> InstalledTrueTypeFiles() {
  std::vector<std::string> files;
  std::error_code error;
  for (const char* folder : {"/usr/share/fonts/truetype", "/usr/share/wine/fonts"}) {
    if (!fs::is_directory(folder, error)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
      if (entry.is_regular_file(error) && IsTtfName(entry.path())) files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::string FromHex(const std::string& hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream stream(line);
  std::string field;
  while (std::getline(stream, field, '\t')) fields.push_back(field);
  if (!line.empty() && line.back() == '\t') fields.emplace_back();
  return fields;
}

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

TEST(TrueTypeOracleTest, InstalledFontsReadAsFontToolsReadsThem) {
  const std::vector<std::string> files = InstalledTrueTypeFiles();
  if (files.empty())
    GTEST_SKIP() << "no TrueType files under /usr/share/fonts/truetype or /usr/share/wine/fonts";
  int status = 0;
  RunCommand(std::string(kPython) + " -c 'import fontTools' 2>/dev/null", status);
  if (status != 0) GTEST_SKIP() << kPython << " has no fontTools (Debian's python3-fonttools)";

  const fs::path list =
      fs::temp_directory_path() / ("gy-ttf-oracle-" + std::to_string(getpid()) + ".txt");
  {
    std::ofstream out(list);
    for (const std::string& file : files) out << file << '\n';
  }
  const std::string script = PROJECT_SOURCE_DIR "/gy/ttf/tests/fonttools_names.py";
  const std::string output =
      RunCommand(std::string(kPython) + " " + script + " " + list.string(), status);
  fs::remove(list);
  ASSERT_EQ(status, 0) << "fonttools_names.py failed";

  std::map<std::string, OracleReading> oracle;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    const std::vector<std::string> fields = SplitTabs(line);
    ASSERT_EQ(fields.size(), 11u) << line;
    OracleReading reading{std::stoi(fields[1]), {}, FromHex(fields[10])};
    for (int id = 0; id < TTTFNameTable::kNameCount; ++id)
      reading.names.ByNameID(id) = FromHex(fields[2 + id]);
    oracle[fields[0]] = reading;
  }
  ASSERT_EQ(oracle.size(), files.size());

  int withFullName = 0;
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    const OracleReading& expected = oracle.at(file);
    TTTFNameTable names;
    EXPECT_EQ(ReadTrueTypeNames(file, names), expected.result);
    for (int id = 0; id < TTTFNameTable::kNameCount; ++id) {
      EXPECT_EQ(names.ByNameID(id), expected.names.ByNameID(id)) << "name ID " << id;
    }
    EXPECT_EQ(ReadTrueTypeFullName(file), expected.fullName);
    if (!names.FullName.empty()) ++withFullName;
  }
  // The comparison means something only when real names were read.
  EXPECT_GE(withFullName, static_cast<int>(files.size()) / 2);
}

}  // namespace
