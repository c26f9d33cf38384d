// Writing a whole file safely: the bytes go to a temporary file in the same folder, which
// then replaces the old file in one move. A crash, a full disk or a write error never
// leaves a truncated file behind; the old file stays as it was until the new one is complete.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

class CAtomicFile {
 public:
  CAtomicFile() = default;
  ~CAtomicFile();  // discards an uncommitted file
  CAtomicFile(const CAtomicFile&) = delete;
  CAtomicFile& operator=(const CAtomicFile&) = delete;

  // Creates the temporary file beside `path`; false when it cannot be created.
  bool Open(const std::string& path);
  bool IsOpen() const { return m_file != nullptr; }
  // Appends bytes; false (and the file is spoiled) when they were not all written.
  bool Write(const void* data, std::size_t size);
  bool Write(std::string_view text) { return Write(text.data(), text.size()); }
  // Closes the temporary file and moves it over `path`; false when any write failed or
  // the move failed, in which case the temporary file is removed and `path` is unchanged.
  bool Commit();
  // Removes the temporary file; `path` is unchanged.
  void Discard();

  const std::string& TargetPath() const { return m_target; }

 private:
  std::FILE* m_file = nullptr;
  std::string m_target;
  std::string m_temporary;
  bool m_failed = false;
};

// Writes `bytes` as the whole content of `path` through a CAtomicFile.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);
