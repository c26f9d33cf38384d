#include "base/journal.h"

#include <cstdarg>

namespace {

const char* LevelName(int level) {
  switch (level) {
    case CJournal::kForce:
      return "FORCE";
    case CJournal::kError:
      return "ERROR";
    case CJournal::kInfo:
      return "INFO";
    case CJournal::kDetail:
      return "DETAIL";
  }
  return nullptr;
}

void WriteText(std::FILE* file, const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), file);  // write errors are ignored
}

}  // namespace

CJournal::~CJournal() { Close(); }

std::string CJournal::NowText() const {
  CClock systemClock;
  const CClock& clock = m_pClock ? *m_pClock : systemClock;
  return TimeText24(clock.LocalTime(clock.Now()));
}

void CJournal::Open(const std::string& path) {
  Close();
  m_file = std::fopen(path.c_str(), "wb");  // others may read and write it meanwhile
  if (!m_file) return;
  WriteText(m_file, "**** Journal started on " + NowText() + "\r\n");
  if (m_bFlush) std::fflush(m_file);
}

void CJournal::Close() {
  if (!m_file) return;
  WriteText(m_file, "**** Journal closed on " + NowText() + "\r\n");
  std::fclose(m_file);
  m_file = nullptr;
}

void CJournal::Enable(bool on, const std::string& path) {
  if (!on) {
    Close();
  } else if (!m_file) {
    Open(path);
  }
}

void CJournal::Log(int level, const char* format, ...) {
  if (!m_file) return;
  // Levels 0 to 3 obey the threshold; any other level is written, tagged UNKNOWN after a
  // line that names the number, so a wrong level in a caller shows in the journal.
  const char* name = LevelName(level);
  if (name && level > kThreshold) return;
  if (!name) {
    WriteLine("INFO", FormatText("Unconverted value %d", level));
    name = "UNKNOWN";
  }
  std::va_list args;
  va_start(args, format);
  std::string message = FormatTextV(format, args);
  va_end(args);
  WriteLine(name, message);
}

void CJournal::WriteLine(const char* name, const std::string& message) {
  std::string line = FormatText(" %s: ", name) + message;
  // The line, its break and a terminating zero fit in kMaxLineBytes.
  constexpr std::size_t kMaxText = kMaxLineBytes - 2;
  if (line.size() > kMaxText) line.resize(kMaxText);
  if (m_bDebugOutput && m_pDebugSink) {
    m_pDebugSink->Send("");
    m_pDebugSink->Send((line + "\n").c_str());
  }
  WriteText(m_file, line + "\r\n");
  if (m_bFlush) std::fflush(m_file);
  ++m_nLines;
}

void CJournal::SendToDebugger(const char* text) {
  if (m_pDebugSink) m_pDebugSink->Send(text);
}

CJournal& Journal() {
  static CJournal journal;
  return journal;
}
