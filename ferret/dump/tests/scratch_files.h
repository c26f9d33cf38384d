// A scratch directory per test and small file helpers for the dump tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

class ScratchDir {
 public:
  // The directory is named after the running test, so it must be made while a test runs. A random
  // number is appended so that reruns and parallel runs get separate directories.
  ScratchDir() {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("ferret_") + info->test_suite_name() + "_" + info->name();
    // Parameterised test names contain '/', which would otherwise split the name into nested
    // directories.
    for (char& c : name)
      if (c == '/') c = '_';
    m_path = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(m_path);
  }
  ~ScratchDir() {
    // The error_code form keeps the destructor from throwing; whatever cannot be removed is left
    // behind.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }
  // Copying is forbidden so that only one object ever removes the directory.
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return m_path; }
  // The directory as text with a trailing separator, the form FERRET keeps directories in.
  std::string dir() const { return (m_path / "").string(); }
  // This only builds the path; no file is created.
  std::string file(const std::string& name) const { return (m_path / name).string(); }

 private:
  std::filesystem::path m_path;
};

inline std::string ReadWholeFile(const std::string& path) {
  // Binary mode returns the bytes unchanged, and a file that cannot be opened reads as an empty
  // string.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteWholeFile(const std::string& path, const std::string& bytes) {
  // An existing file is truncated and replaced, byte for byte.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}
