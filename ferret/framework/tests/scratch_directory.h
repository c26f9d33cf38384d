// A fresh directory for one test, removed with everything in it afterwards. Every FERRET test
// that needs files of its own takes one.
#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#ifdef _WIN32
#include <process.h>
#define FERRET_TEST_PID _getpid()
#else
#include <unistd.h>
#define FERRET_TEST_PID getpid()
#endif

class ScratchDirectory {
 public:
  ScratchDirectory() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("ferret-test-" + std::to_string(FERRET_TEST_PID) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::filesystem::path& Root() const { return path_; }
  // The directory with its trailing separator, as FERRET keeps directories.
  std::string Directory() const { return path_.string() + Separator(); }
  std::string Path(std::string_view name) const { return Directory() + std::string(name); }

  static char Separator() {
#ifdef _WIN32
    return '\\';
#else
    return '/';
#endif
  }

  // Writes `bytes` to `name` and returns its path.
  std::string Write(std::string_view name, std::string_view bytes) const {
    std::string path = Path(name);
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
  }

  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  std::filesystem::path path_;
};
