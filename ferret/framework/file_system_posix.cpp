// File-system operations on POSIX systems (the host build).
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string_view>

#include "framework/file_system.h"

// Returns nothing for an empty path without calling stat. stat follows symbolic links, so a link
// reports its target's size, times and kind. Times are whole seconds.
std::optional<FileStatus> StatPath(const std::string& path) {
  struct stat info {};
  if (path.empty() || ::stat(path.c_str(), &info) != 0) return {};
  FileStatus status;
  status.size = static_cast<std::uint64_t>(info.st_size);
  status.lastAccess = static_cast<std::int64_t>(info.st_atime);
  status.lastWrite = static_cast<std::int64_t>(info.st_mtime);
  status.isDirectory = S_ISDIR(info.st_mode);
  return status;
}

std::vector<std::string> ListFilesInDirectory(const std::string& directory) {
  std::vector<std::string> names;
  // An empty directory name stands for the current directory.
  std::string folder = directory.empty() ? "." : directory;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return names;
  // The separator is added only after opendir succeeds, so it is used only to build the per-entry
  // paths that PathIsFile checks. `folder` is never empty here, so back() is valid.
  if (folder.back() != '/') folder += '/';
  // Entries come in whatever order readdir gives them; nothing here sorts them.
  while (dirent* item = ::readdir(dir)) {
    std::string name = item->d_name;
    if (name == "." || name == "..") continue;
    // The directory says what most entries are; links and file systems that do not say are
    // asked one by one.
    const bool file =
        item->d_type == DT_REG ||
        ((item->d_type == DT_UNKNOWN || item->d_type == DT_LNK) && PathIsFile(folder + name));
    // A link is listed when its target is a regular file. A link whose target is missing or is a
    // directory is left out.
    if (file) names.push_back(name);
  }
  ::closedir(dir);
  return names;
}

std::optional<std::vector<std::string>> ListNamesInDirectory(const std::string& directory) {
  // Unlike ListFilesInDirectory, every kind of entry is kept. A failed opendir gives nothing
  // rather than an empty list, so callers can tell "cannot read" from "empty".
  DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str());
  if (!dir) return std::nullopt;
  std::vector<std::string> names;
  while (dirent* item = ::readdir(dir)) {
    const std::string_view name = item->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  ::closedir(dir);
  return names;
}

// An empty path is refused before unlink is called.
bool RemoveFileAt(const std::string& path) { return !path.empty() && ::unlink(path.c_str()) == 0; }

// The 0777 mode is reduced by the process umask.
bool MakeDirectoryAt(const std::string& path) { return ::mkdir(path.c_str(), 0777) == 0; }

bool MoveFileOver(const std::string& from, const std::string& to) {
  // POSIX rename replaces an existing file at `to` in one step.
  return std::rename(from.c_str(), to.c_str()) == 0;
}

int OpenFileForReading(const std::string& path) {
  // O_CLOEXEC keeps the descriptor from passing to programs started through exec.
  return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

int CreateNewFile(const std::string& path, bool* nameTaken) {
  // O_EXCL with O_CREAT makes open fail when anything has the name, a symbolic link included. The
  // link is not followed, which is what gives the one-writer guarantee. The 0666 mode is reduced
  // by the umask.
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  // errno is read straight after open, before any other call can change it. Only EEXIST counts as
  // the name being taken.
  if (nameTaken != nullptr) *nameTaken = descriptor < 0 && errno == EEXIST;
  return descriptor;
}

int CreateOrTruncateFile(const std::string& path) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
}

long long ReadFromFile(int descriptor, void* data, std::size_t size) {
  // read may return fewer bytes than asked even before the end of the file. Callers loop until 0.
  return ::read(descriptor, data, size);
}

bool WriteAllToFile(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    // A zero return would never make progress, so it fails like an error rather than looping
    // forever.
    if (written <= 0) return false;
    // A partial write drops only what was written. For example, 10 bytes with 6 written leaves 4
    // for the next pass.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

long long SizeOfFile(int descriptor) {
  struct stat info {};
  return ::fstat(descriptor, &info) == 0 ? static_cast<long long>(info.st_size) : -1;
}

bool CloseFile(int descriptor) { return ::close(descriptor) == 0; }

std::FILE* WritingStreamOver(int descriptor) {
  // The "b" in the mode has no effect on POSIX. On failure the descriptor is closed here, so the
  // caller never has to close it.
  std::FILE* stream = ::fdopen(descriptor, "wb");
  if (stream == nullptr) CloseFile(descriptor);
  return stream;
}
