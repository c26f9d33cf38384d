// Writes Netscape 2/3 cache indexes with the real Berkeley DB 1.85 library.
//
//   fatdb_tool manifest FAT.DB PAGESIZE MANIFEST
//       one record per manifest line: URL, local file name, content type, modified,
//       accessed and size, separated by tabs (the sample cache is written this way)
//   fatdb_tool synthetic DIRECTORY PAGESIZE COUNT
//       DIRECTORY/fat.db with COUNT generated records, and a small file in DIRECTORY for
//       each of them, so that the program lists them all
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "readers/fat_db_library/fat_db_writer.h"
#include "readers/tests/cache_index_builders.h"

namespace {

using ferret::readers::CacheRecord;

int Usage() {
  std::cerr << "usage: fatdb_tool manifest FAT.DB PAGESIZE MANIFEST\n"
               "       fatdb_tool synthetic DIRECTORY PAGESIZE COUNT\n";
  return 2;
}

bool ReadManifest(const std::string& path, std::vector<CacheRecord>& records) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::stringstream split(line);
    for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
    if (fields.size() != 6) {
      std::cerr << "fatdb_tool: manifest line needs 6 tab-separated fields: " << line << "\n";
      return false;
    }
    records.push_back(CacheRecord{fields[0], fields[2], fields[1],
                                  static_cast<std::uint32_t>(std::stoul(fields[3])),
                                  static_cast<std::uint32_t>(std::stoul(fields[4])),
                                  static_cast<std::uint32_t>(std::stoul(fields[5]))});
  }
  return true;
}

bool WriteCacheFiles(const std::filesystem::path& directory,
                     const std::vector<CacheRecord>& records) {
  for (const CacheRecord& record : records) {
    std::ofstream file(directory / record.localFile, std::ios::binary);
    if (record.contentType == "text/html") {
      file << "<html><head><title>Page " << record.localFile << "</title></head><body>"
           << record.url << "</body></html>\n";
    } else {
      file << record.url << "\n";
    }
    if (!file) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) return Usage();
  const std::string command = argv[1];
  const std::string target = argv[2];
  const auto pageSize = static_cast<std::uint32_t>(std::strtoul(argv[3], nullptr, 10));
  std::vector<CacheRecord> records;
  std::string indexPath = target;
  if (command == "manifest") {
    if (!ReadManifest(argv[4], records)) {
      std::cerr << "fatdb_tool: cannot read manifest " << argv[4] << "\n";
      return 1;
    }
  } else if (command == "synthetic") {
    records = ferret::readers::testing::SyntheticRecords(std::strtoul(argv[4], nullptr, 10), 160);
    std::filesystem::create_directories(target);
    if (!WriteCacheFiles(target, records)) {
      std::cerr << "fatdb_tool: cannot write the cache files in " << target << "\n";
      return 1;
    }
    indexPath = (std::filesystem::path(target) / "fat.db").string();
  } else {
    return Usage();
  }
  std::string error;
  if (!ferret::readers::tools::WriteNetscapeFatDb(indexPath, pageSize, records, error)) {
    std::cerr << "fatdb_tool: " << error << "\n";
    return 1;
  }
  std::cout << "wrote " << records.size() << " records to " << indexPath << "\n";
  return 0;
}
