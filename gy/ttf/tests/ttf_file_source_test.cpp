#include "ttf/ttf_file_source.h"

#include <gtest/gtest.h>

#include <random>

#include "ttf/tests/ttf_builder.h"

namespace {

Bytes Pattern(std::size_t size) {
  Bytes contents(size);
  for (std::size_t i = 0; i < contents.size(); ++i) {
    contents[i] = static_cast<unsigned char>(i * 7 + i / 251);
  }
  return contents;
}

// The file source serves reads from two windows of the file; whatever the pattern of
// offsets and sizes, it must give exactly the bytes that the file holds.
TEST(TTFFileSourceTest, AnyReadGivesTheFilesBytes) {
  const Bytes contents = Pattern(20011);
  const TemporaryFile file(contents);
  TTFFileSource source(file.path());
  ASSERT_TRUE(source.IsOpen());
  TTFMemorySource expected(contents);

  std::mt19937 random(20240601);
  std::uniform_int_distribution<std::uint64_t> offsets(0, contents.size() + 100);
  std::uniform_int_distribution<std::size_t> counts(0, 6000);
  Bytes got(6000), want(6000);
  for (int i = 0; i < 2000; ++i) {
    // Mostly small reads near each other, as the name reader does; now and then a jump
    // or a read larger than a window.
    const std::uint64_t offset = offsets(random);
    const std::size_t count = i % 10 == 0 ? counts(random) : counts(random) % 40;
    const std::size_t gotCount = source.ReadAt(offset, got.data(), count);
    const std::size_t wantCount = expected.ReadAt(offset, want.data(), count);
    ASSERT_EQ(gotCount, wantCount) << "offset " << offset << " count " << count;
    ASSERT_TRUE(std::equal(got.begin(), got.begin() + gotCount, want.begin()))
        << "offset " << offset << " count " << count;
  }
  EXPECT_EQ(source.ReadAt(contents.size(), got.data(), 1), 0u);
  EXPECT_EQ(source.ReadAt(~std::uint64_t{0}, got.data(), 10), 0u);
}

// Walking the file in steps of every size from 1 to 64 bytes crosses the end of a window at
// every alignment.
TEST(TTFFileSourceTest, SequentialWalksCrossWindowEnds) {
  const Bytes contents = Pattern(9001);
  const TemporaryFile file(contents);
  TTFFileSource source(file.path());
  ASSERT_TRUE(source.IsOpen());
  for (std::size_t step = 1; step <= 64; ++step) {
    Bytes walked;
    unsigned char chunk[64];
    for (std::uint64_t offset = 0; offset < contents.size(); offset += step) {
      const std::size_t got = source.ReadAt(offset, chunk, step);
      walked.insert(walked.end(), chunk, chunk + got);
    }
    ASSERT_EQ(walked, contents) << "step " << step;
  }
}

}  // namespace
