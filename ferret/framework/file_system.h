// The few file-system operations FERRET's portable code needs, with the system's
// single-byte paths. Paths may use "\" or "/" as separators on Windows; on other systems
// only "/" separates (tests build their paths with it).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct FileStatus {
  std::uint64_t size = 0;
  std::int64_t lastAccess = 0;  // seconds since 1 January 1970
  std::int64_t lastWrite = 0;
  bool isDirectory = false;
};

// Status of the file or directory at `path`, or nothing when it cannot be read.
std::optional<FileStatus> StatPath(const std::string& path);

inline bool PathIsFile(const std::string& path) {
  std::optional<FileStatus> status = StatPath(path);
  return status && !status->isDirectory;
}

inline bool PathIsDirectory(const std::string& path) {
  std::optional<FileStatus> status = StatPath(path);
  return status && status->isDirectory;
}

// Names (not paths) of the files in `directory`, sub-directories left out, in the order
// the system lists them. Empty when the directory cannot be read.
std::vector<std::string> ListFilesInDirectory(const std::string& directory);

// Names of everything in `directory` (files, sub-directories and the rest, "." and ".." left
// out), or nothing when the directory cannot be read.
std::optional<std::vector<std::string>> ListNamesInDirectory(const std::string& directory);

// Deletes the file at `path`; true when it was deleted.
bool RemoveFileAt(const std::string& path);
// Creates one directory; true when it was created.
bool MakeDirectoryAt(const std::string& path);
// Moves `from` over `to`, replacing a file that is there; true on success.
bool MoveFileOver(const std::string& from, const std::string& to);
