// File-system operations on Windows, through the ANSI functions so that paths are in the
// system's single-byte code page like every other path the program handles.
#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <algorithm>
#include <string_view>

#include "framework/file_system.h"
#include "framework/scoped_handles.h"

namespace {

// FILETIME (100 ns since 1601) to seconds since 1970.
std::int64_t UnixSeconds(const FILETIME& time) {
  // FILETIME counts 100 ns ticks since 1601. The ticks are divided down to whole seconds (rounding
  // down), then the seconds between 1601 and 1970 are subtracted. For example, 116444736000000000
  // ticks gives 11644473600 s, which is 0.
  ULARGE_INTEGER value;
  value.LowPart = time.dwLowDateTime;
  value.HighPart = time.dwHighDateTime;
  constexpr std::uint64_t kEpochDifference = 11644473600ULL;
  // A zero FILETIME means no time is known; it gives 0 rather than a large negative number.
  if (value.QuadPart == 0) return 0;
  return static_cast<std::int64_t>(value.QuadPart / 10000000ULL) -
         static_cast<std::int64_t>(kEpochDifference);
}

}  // namespace

std::optional<FileStatus> StatPath(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  // An empty path is refused before the system call.
  if (path.empty() || !GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return {};
  FileStatus status;
  // The size comes in two 32-bit halves, joined here into one 64-bit count.
  status.size = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  status.lastAccess = UnixSeconds(data.ftLastAccessTime);
  status.lastWrite = UnixSeconds(data.ftLastWriteTime);
  status.isDirectory = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  return status;
}

std::vector<std::string> ListFilesInDirectory(const std::string& directory) {
  std::vector<std::string> names;
  std::string pattern = directory;
  // The separator is appended only when the name does not already end in one. An empty directory
  // gives the bare pattern, which searches the current directory.
  if (!pattern.empty() && pattern.back() != '\\' && pattern.back() != '/') pattern += '\\';
  // On Windows "*.*" matches every name, including names without a dot.
  pattern += "*.*";
  WIN32_FIND_DATAA found{};
  CScopedFindHandle search(FindFirstFileA(pattern.c_str(), &found));
  // A search that cannot start gives an empty list, the same as an empty directory.
  if (!search) return names;
  do {
    // Directories, "." and ".." included, are skipped. Every other entry is kept whatever its
    // other attributes.
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.emplace_back(found.cFileName);
  } while (FindNextFileA(search.Get(), &found));
  return names;
}

std::optional<std::vector<std::string>> ListNamesInDirectory(const std::string& directory) {
  std::string pattern = directory;
  if (!pattern.empty() && pattern.back() != '\\' && pattern.back() != '/') pattern += '\\';
  // "*" matches every entry, and "." and ".." are removed below.
  pattern += "*";
  WIN32_FIND_DATAA found{};
  CScopedFindHandle search(FindFirstFileA(pattern.c_str(), &found));
  if (!search) return std::nullopt;
  std::vector<std::string> names;
  do {
    const std::string_view name = found.cFileName;
    if (name != "." && name != "..") names.emplace_back(name);
  } while (FindNextFileA(search.Get(), &found));
  return names;
}

bool RemoveFileAt(const std::string& path) { return !path.empty() && DeleteFileA(path.c_str()); }

bool MakeDirectoryAt(const std::string& path) { return CreateDirectoryA(path.c_str(), nullptr); }

bool MoveFileOver(const std::string& from, const std::string& to) {
  // MOVEFILE_REPLACE_EXISTING lets the move take the place of a file at `to`.
  // MOVEFILE_WRITE_THROUGH makes the call return only once the move has been written to disk.
  return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

int OpenFileForReading(const std::string& path) {
  // _O_BINARY turns off the C library's line-ending translation.
  return ::_open(path.c_str(), _O_RDONLY | _O_BINARY);
}

int CreateNewFile(const std::string& path, bool* nameTaken) {
  // Cleared first so that every path out of the function leaves a defined value.
  if (nameTaken != nullptr) *nameTaken = false;
  // CREATE_NEW fails when anything already has the name. The share flags let other handles read
  // and write the file while this one is open.
  CScopedHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) {
    // GetLastError is read at once, before the scoped handle or any other call can change it.
    const DWORD error = GetLastError();
    if (nameTaken != nullptr)
      *nameTaken = error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
    return -1;
  }
  // The descriptor owns the handle from here on; without _O_TEXT its writes are binary.
  const int descriptor = ::_open_osfhandle(reinterpret_cast<intptr_t>(file.Get()), _O_BINARY);
  // On success the descriptor closes the handle, so the scoped handle must let it go. On failure
  // the handle is closed and the empty file just made is deleted, so the name is free again.
  if (descriptor >= 0) {
    file.Release();
  } else {
    file.Reset();
    DeleteFileA(path.c_str());
  }
  return descriptor;
}

int CreateOrTruncateFile(const std::string& path) {
  // The permission flags matter only when the file is created; an existing file keeps its own.
  return ::_open(path.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, _S_IREAD | _S_IWRITE);
}

// The C library counts bytes in an unsigned int: larger reads and writes go in parts.
constexpr std::size_t kMostBytesAtOnce = std::size_t{1} << 30;

long long ReadFromFile(int descriptor, void* data, std::size_t size) {
  // Reads are capped at 2^30 bytes (1073741824). A request for 3 GiB returns at most 1 GiB, and
  // the caller reads again for the rest.
  return ::_read(descriptor, data, static_cast<unsigned>(std::min(size, kMostBytesAtOnce)));
}

bool WriteAllToFile(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    // Each pass writes at most 2^30 bytes. A 3 GiB write therefore takes at least three calls, and
    // partial writes are drained by the loop.
    const int written = ::_write(descriptor, bytes.data(),
                                 static_cast<unsigned>(std::min(bytes.size(), kMostBytesAtOnce)));
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

long long SizeOfFile(int descriptor) {
  struct _stat64 info {};
  // _fstat64 gives a 64-bit size, so files over 4 GiB are reported correctly.
  return ::_fstat64(descriptor, &info) == 0 ? info.st_size : -1;
}

bool CloseFile(int descriptor) { return ::_close(descriptor) == 0; }

std::FILE* WritingStreamOver(int descriptor) {
  // On failure the descriptor is closed here, as the header promises, so ownership never stays
  // with the caller.
  std::FILE* stream = ::_fdopen(descriptor, "wb");
  if (stream == nullptr) CloseFile(descriptor);
  return stream;
}
