// Paths as installing and deleting fonts handle them: a file's name and folder, whether two
// paths name the same file, and the buffer the shell's Recycle Bin operation takes.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The last component of `path` (after either separator), and the rest with its separator.
std::string FileNameOf(std::string_view path);
std::string FolderOf(std::string_view path);

// Whether two Windows paths are spelled alike, ignoring case and which separator is used.
bool SamePath(std::string_view a, std::string_view b);

// The Recycle Bin operation's zero-filled 256-byte buffer: the path followed by two zero
// bytes. None for an empty path or one of more than 254 characters, which does not fit.
inline constexpr std::size_t kRecycleBinBufferBytes = 256;
std::optional<std::array<char, kRecycleBinBufferBytes>> RecycleBinBuffer(std::string_view path);
