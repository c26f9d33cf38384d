// Writes the committed seed inputs of the cache index fuzzers from the format builders:
//   make_fuzz_seeds SEED-DIRECTORY
#include <filesystem>
#include <iostream>
#include <string>

#include "readers/tests/cache_index_builders.h"

using namespace ferret::readers;
using namespace ferret::readers::testing;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_fuzz_seeds SEED-DIRECTORY\n";
    return 2;
  }
  // One directory per fuzzer, named as that fuzzer's seeds are found.
  const std::filesystem::path root = argv[1];
  for (const char* name : {"text_index_records", "fat_db", "window_indexes"}) {
    std::filesystem::create_directories(root / name);
  }
  // Six generated records whose URLs are at most 90 characters long.
  auto records = SyntheticRecords(6, 90);
  bool ok = true;

  // The Netscape seed begins with its magic line and the Explorer seed has none; each record then
  // adds one line to both.
  std::string netscape = kNetscape1MagicLine;
  std::string explorer;
  for (const auto& record : records) {
    netscape += Netscape1Line(record);
    explorer += Explorer16Line(record);
  }
  // Failures are gathered with &= so that every seed is still written, and a single exit status
  // reports any failure.
  ok &= WriteFile((root / "text_index_records" / "netscape1").string(), netscape);
  ok &= WriteFile((root / "text_index_records" / "explorer16").string(), explorer);

  // For both page sizes the file spreads three records over two pages: the first page holds record
  // 0 and the second holds records 1 and 2.
  for (std::uint32_t pageSize : {512u, 1024u}) {
    FatDbPageBuilder first(pageSize), second(pageSize);
    first.Add(NetscapeKey(records[0].url), NetscapeData(records[0]));
    second.Add(NetscapeKey(records[1].url), NetscapeData(records[1]));
    second.Add(NetscapeKey(records[2].url), NetscapeData(records[2]));
    ok &= WriteFile((root / "fat_db" / ("pages" + std::to_string(pageSize))).string(),
                    FatDbFile(pageSize, 3, {first.Content(), second.Content()}));
  }

  // The window fuzzer reads Mosaic after an even first byte and Opera after an odd one.
  MosaicIndexBuilder mosaic;
  mosaic.Record(records[0], MosaicDate{11, 15, 94, 8, 12, 31}).Padding(3).Record(records[1]);
  // The selector byte goes first; the fuzzer strips it before the remaining bytes reach the
  // reader.
  Bytes mosaicSeed{0};
  mosaicSeed.insert(mosaicSeed.end(), mosaic.Content().begin(), mosaic.Content().end());
  ok &= WriteFile((root / "window_indexes" / "mosaic").string(), mosaicSeed);
  OperaIndexBuilder opera(1013);
  opera.Record(records[0]).Record(records[1], 1);
  Bytes operaSeed{1};
  operaSeed.insert(operaSeed.end(), opera.Content().begin(), opera.Content().end());
  ok &= WriteFile((root / "window_indexes" / "opera").string(), operaSeed);

  // Any failed write gives exit status 1; a usage error gives 2.
  if (!ok) {
    std::cerr << "make_fuzz_seeds: cannot write the seeds under " << root << "\n";
    return 1;
  }
  return 0;
}
