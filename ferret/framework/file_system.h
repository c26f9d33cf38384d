// The few file-system operations FERRET's portable code needs, with the system's
// single-byte paths. Paths may use "\" or "/" as separators on Windows; on other systems
// only "/" separates (tests build their paths with it).
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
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

// --- Files through their descriptors ---
// For code that keeps its own buffers, where a C stream would only add a copy and (on a short
// file) a second read. A descriptor comes from one of the three opening functions and is
// closed by CloseFile.

// `path` opened for reading; -1 when it cannot be opened.
int OpenFileForReading(const std::string& path);
// `path` created for writing only when nothing has that name: an existing file is never opened
// or truncated, nor a link followed, so two writers can never share the file. -1 otherwise,
// and `nameTaken` (when given) then says whether something has the name.
int CreateNewFile(const std::string& path, bool* nameTaken = nullptr);
// `path` created, or the file there emptied, for writing; -1 when that fails.
int CreateOrTruncateFile(const std::string& path);
// Reads up to `size` bytes: the count read, 0 at the end of the file, -1 on an error.
long long ReadFromFile(int descriptor, void* data, std::size_t size);
// Writes all of `bytes`; false when they were not all written.
bool WriteAllToFile(int descriptor, std::string_view bytes);
// The size of the open file, -1 when it cannot be read.
long long SizeOfFile(int descriptor);
// Closes the descriptor; false when the close reported an error (a write may be lost).
bool CloseFile(int descriptor);
// A buffered C stream writing to `descriptor`, which it owns from then on (fclose closes
// both); nothing when it cannot be made, and the descriptor is then closed.
std::FILE* WritingStreamOver(int descriptor);
