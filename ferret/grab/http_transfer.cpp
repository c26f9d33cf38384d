/*
 * Holds one fetch as a state machine that is fed bytes and never touches sockets. Request moves it
 * to reading the header, and Receive passes bytes to CHttpHead until the header is complete.
 * HeaderComplete then decides whether the body goes to the output file or is discarded. Close and
 * Fail end it, with Fail also closing the output file, and GetLocation reads a redirect target
 * from the stored header.
 */
#include "grab/http_transfer.h"

#include "base/journal.h"
#include "framework/string_routines.h"
#include "grab/http_date.h"
#include "grab/http_texts.h"

CHttpTransfer::CHttpTransfer(CFetchOrder order)
    : m_order(std::move(order)),
      m_target(SplitHttpUrl(m_order.url, m_order.proxyHost, m_order.proxyPort)) {}

CHttpTransfer::~CHttpTransfer() = default;

bool CHttpTransfer::NeedsLookup() const {
  // An empty host also counts as needing a lookup.
  return m_target.host.empty() || m_target.host[0] < '0' || m_target.host[0] > '9';
}

std::string CHttpTransfer::Request() {
  m_nState = kReadingHeader;
  // A fresh header, so each request starts parsing from nothing.
  m_head = CHttpHead();
  Journal().Log(CJournal::kInfo, "Sending");
  return BuildHttpRequest(m_target.requestPath, m_order.ifModifiedSince, m_order.user,
                          m_order.password);
}

void CHttpTransfer::Receive(std::string_view bytes) {
  Journal().Log(CJournal::kInfo, "Recved %d", static_cast<int>(bytes.size()));
  // Bytes that arrive in any state other than reading the header or the body are ignored.
  if (m_nState == kReadingBody) {
    WriteBody(bytes);
  } else if (m_nState == kReadingHeader) {
    const std::size_t taken = m_head.Feed(bytes);
    if (m_head.HasOverflowed()) {
      Fail(kErrorHeaderTooLarge);
    } else if (m_head.IsComplete()) {
      // Whatever in this chunk follows the empty line is the first part of the body.
      HeaderComplete(bytes.substr(taken));
    }
  }
}

void CHttpTransfer::HeaderComplete(std::string_view rest) {
  if (auto type = m_head.Find("Content-Type")) m_strContentType = std::string(*type);
  if (auto length = m_head.Find("Content-Length")) m_nContentLength = ParseUnsigned32(*length);
  if (auto modified = m_head.Find("Last-Modified")) m_tLastModified = ParseHttpDate(*modified);
  m_nStatus = m_head.Status();
  // Only 200, 301 and 302 keep their body; a 304 or 404, for example, is discarded and the output
  // file is left untouched.
  if (m_nStatus != 200 && m_nStatus != 301 && m_nStatus != 302) {
    m_nState = kDiscardingBody;
    return;
  }
  m_nState = kReadingBody;
  // "wb" truncates any file already at the path.
  m_output.reset(std::fopen(m_order.outputPath.c_str(), "wb"));
  if (!m_output) {
    Fail(kErrorCannotWrite);
    return;
  }
  WriteBody(rest);
}

void CHttpTransfer::WriteBody(std::string_view bytes) {
  if (!m_output || bytes.empty()) return;
  if (std::fwrite(bytes.data(), 1, bytes.size(), m_output.get()) != bytes.size())
    Fail(kErrorCannotWrite);
}

void CHttpTransfer::Close() {
  Journal().Log(CJournal::kInfo, "Close");
  // fclose flushes, so a failed write may show up only here; release hands the file to fclose so
  // the pointer does not close it again, and an earlier failure keeps its own code.
  if (m_output && std::fclose(m_output.release()) != 0 && m_nState != kFailed)
    Fail(kErrorCannotWrite);
  if (m_nState != kFailed) m_nState = kDone;
}

void CHttpTransfer::Fail(int error) {
  m_output.reset();
  m_nNetworkError = error;
  m_nState = kFailed;
  Journal().Log(CJournal::kInfo, "Error %d", error);
}

std::string CHttpTransfer::GetLocation() const {
  auto location = m_head.Find("Location");
  return location ? std::string(*location) : std::string();
}
