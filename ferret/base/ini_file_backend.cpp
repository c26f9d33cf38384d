/*
 * Reads and edits a private-profile file as a vector of lines. Each public call loads the whole
 * file into IniLines, split on LF with a trailing CR dropped. It then finds the first section and
 * key that match without regard to case, edits the vector, and saves every line with CR LF through
 * WriteFileAtomically. A file that cannot be opened reads as no lines.
 */
#include "base/ini_file_backend.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "framework/atomic_file.h"
#include "framework/string_routines.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && (IsBlank(text.back()) || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// The profile file as lines, and what each line is.
class IniLines {
 public:
  explicit IniLines(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return;
    std::string text;
    char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
    std::fclose(file);
    std::size_t start = 0;
    // Text ending in LF adds no empty last line, because the loop stops once start passes the end;
    // a last line without LF is still kept.
    while (start < text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      std::string line = text.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      m_lines.push_back(std::move(line));
      start = end + 1;
    }
  }

  // "[name]" with blanks around the name; nothing for other lines.
  static std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trimmed(line);
    if (line.empty() || line.front() != '[') return {};
    // Text after the first ']' is ignored, so "[ Users ] x" names "Users", while "[Users" is not a
    // header.
    std::size_t close = line.find(']');
    if (close == std::string_view::npos) return {};
    return Trimmed(line.substr(1, close - 1));
  }
  // The key of a "key=value" line (a line without "=" is a key without value).
  static std::string_view KeyName(std::string_view line) {
    std::size_t equals = line.find('=');
    return Trimmed(equals == std::string_view::npos ? line : line.substr(0, equals));
  }
  static std::string_view Value(std::string_view line) {
    std::size_t equals = line.find('=');
    return equals == std::string_view::npos ? std::string_view() : Trimmed(line.substr(equals + 1));
  }

  // Lines [first, last) of the first section called `section`: first is its header.
  bool FindSection(const std::string& section, std::size_t& first, std::size_t& last) const {
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
      std::optional<std::string_view> name = SectionName(m_lines[i]);
      if (!name || !EqualsNoCase(*name, section)) continue;
      first = i;
      last = i + 1;
      while (last < m_lines.size() && !SectionName(m_lines[last])) ++last;
      return true;
    }
    return false;
  }

  // The line of `key` within the section's lines, or npos.
  std::size_t FindKey(std::size_t first, std::size_t last, const std::string& key) const {
    // The search starts after the header and skips blank lines; when a key repeats, the first one
    // wins.
    for (std::size_t i = first + 1; i < last; ++i) {
      if (Trimmed(m_lines[i]).empty()) continue;
      if (EqualsNoCase(KeyName(m_lines[i]), key)) return i;
    }
    return std::string::npos;
  }

  bool Save(const std::string& path) const {
    std::string text;
    for (const std::string& line : m_lines) text += line + "\r\n";
    return WriteFileAtomically(path, text);
  }

  std::vector<std::string> m_lines;
};

}  // namespace

std::string CIniFileBackend::ReadString(const std::string& file, const std::string& section,
                                        const std::string& key, const std::string& defaultValue,
                                        std::size_t maxLength) {
  IniLines ini(file);
  std::size_t first, last;
  std::string result;
  std::size_t line;
  if (ini.FindSection(section, first, last) &&
      (line = ini.FindKey(first, last, key)) != std::string::npos) {
    std::string_view value = IniLines::Value(ini.m_lines[line]);
    // One pair of matching quotes around the value is removed.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
      // "'abc'" becomes "abc", while "'abc\"" or a lone quote is kept as read; blanks inside the
      // quotes stay.
      value = value.substr(1, value.size() - 2);
    }
    result = std::string(value);
  } else {
    // The default loses only trailing spaces, not tabs, before the length cut.
    result = defaultValue;
    while (!result.empty() && result.back() == ' ') result.pop_back();
  }
  // The cut applies to a read value and to the default alike: with maxLength 3, "abcdef" becomes
  // "abc".
  if (result.size() > maxLength) result.resize(maxLength);
  return result;
}

void CIniFileBackend::WriteString(const std::string& file, const std::string& section,
                                  const std::string& key, const std::string& value) {
  IniLines ini(file);
  std::size_t first, last;
  if (!ini.FindSection(section, first, last)) {
    // A new section is appended at the end, after one blank separator line when the file's last
    // line is not blank.
    if (!ini.m_lines.empty() && !Trimmed(ini.m_lines.back()).empty()) ini.m_lines.emplace_back();
    ini.m_lines.push_back("[" + section + "]");
    ini.m_lines.push_back(key + "=" + value);
    ini.Save(file);
    return;
  }
  std::size_t line = ini.FindKey(first, last, key);
  if (line != std::string::npos) {
    // The key keeps the spelling it has in the file.
    ini.m_lines[line] = std::string(IniLines::KeyName(ini.m_lines[line])) + "=" + value;
  } else {
    // A new key goes after the section's last non-blank line, so the blank lines before the next
    // section stay below it; in a section with only blank lines it goes right after the header.
    std::size_t insertAt = last;
    while (insertAt > first + 1 && Trimmed(ini.m_lines[insertAt - 1]).empty()) --insertAt;
    ini.m_lines.insert(ini.m_lines.begin() + static_cast<std::ptrdiff_t>(insertAt),
                       key + "=" + value);
  }
  ini.Save(file);
}

void CIniFileBackend::DeleteKey(const std::string& file, const std::string& section,
                                const std::string& key) {
  IniLines ini(file);
  std::size_t first, last;
  if (!ini.FindSection(section, first, last)) return;
  std::size_t line = ini.FindKey(first, last, key);
  if (line == std::string::npos) return;
  // Only the first matching line is removed, so a repeat further down becomes the one later reads
  // find.
  ini.m_lines.erase(ini.m_lines.begin() + static_cast<std::ptrdiff_t>(line));
  ini.Save(file);
}

void CIniFileBackend::DeleteSection(const std::string& file, const std::string& section) {
  IniLines ini(file);
  std::size_t first, last;
  if (!ini.FindSection(section, first, last)) return;
  // Erases the header and every line up to the next header, including the section's trailing blank
  // lines.
  ini.m_lines.erase(ini.m_lines.begin() + static_cast<std::ptrdiff_t>(first),
                    ini.m_lines.begin() + static_cast<std::ptrdiff_t>(last));
  ini.Save(file);
}
