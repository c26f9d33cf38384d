/*
 * Runs one fetch order as a chain of Windows Sockets notifications delivered to a hidden
 * message-only window. Start either connects at once to a host that begins with a digit or starts
 * an asynchronous name lookup, OnLookup connects to the first IPv4 address, and OnSocket sends the
 * request once connected and hands the received bytes to the CHttpTransfer. One timer is restarted
 * at each step that waits for an answer, so OnTimeout fires only after a full silent interval.
 * Every path ends in Finish, which acts once: it closes the socket and posts WM_COMMAND with the
 * command identifier to the owner.
 */
#include "grab/http_client.h"

#include <ws2tcpip.h>

#include <cstring>

#include "base/journal.h"
#include "grab/http_texts.h"

namespace {

// One class name serves every client; it is registered the first time a client is made.
constexpr const char* kSinkClass = "FerretWsaNotificationSink";
constexpr UINT_PTR kTimeoutTimer = 1;

// GetClassInfoA succeeds once the class exists, so later clients skip registration; a failed
// RegisterClassA shows up as a null sink from CreateWindowExA.
void RegisterSinkClass(WNDPROC procedure) {
  WNDCLASSA windowClass{};
  if (GetClassInfoA(GetModuleHandleA(nullptr), kSinkClass, &windowClass)) return;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = kSinkClass;
  RegisterClassA(&windowClass);
}

}  // namespace

CHttpClient::CHttpClient(HWND owner, unsigned commandId)
    : m_hOwner(owner), m_nCommandId(commandId) {
  RegisterSinkClass(&SinkProc);
  // HWND_MESSAGE makes a message-only window, which receives posted messages and timers but is
  // never shown.
  m_hSink = CreateWindowExA(0, kSinkClass, "WSA Notification Sink", 0, 0, 0, 0, 0, HWND_MESSAGE,
                            nullptr, GetModuleHandleA(nullptr), nullptr);
  // SinkProc finds its client through GWLP_USERDATA; until this is set, messages fall through to
  // DefWindowProcA.
  if (m_hSink) SetWindowLongPtrA(m_hSink, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

CHttpClient::~CHttpClient() {
  if (m_hLookup) WSACancelAsyncRequest(m_hLookup);
  if (m_socket != INVALID_SOCKET) closesocket(m_socket);
  m_transfer.reset();  // closes the output file
  if (m_hSink) {
    // The pointer is cleared first so that a message handled during DestroyWindow no longer
    // reaches the client being destroyed.
    SetWindowLongPtrA(m_hSink, GWLP_USERDATA, 0);
    DestroyWindow(m_hSink);
  }
}

LRESULT CALLBACK CHttpClient::SinkProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* client = reinterpret_cast<CHttpClient*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (client == nullptr) return DefWindowProcA(window, message, wParam, lParam);
  switch (message) {
    case kLookupMessage:
      client->OnLookup(lParam);
      return 0;
    case kSocketMessage:
      client->OnSocket(wParam, lParam);
      return 0;
    case WM_TIMER:
      // Only the client's own timer identifier counts as a time-out.
      if (wParam == kTimeoutTimer) client->OnTimeout();
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

void CHttpClient::Start(const CFetchOrder& order, int readTimeoutSeconds) {
  // The transfer exists before the sink check, so even a client without a sink can report its
  // failure through Transfer().
  m_transfer = std::make_unique<CHttpTransfer>(order);
  // A time-out of 30 seconds, for example, becomes 30000 milliseconds.
  m_nTimeoutMs = static_cast<UINT>(readTimeoutSeconds) * 1000;
  if (!m_hSink) {
    Fail(WSAENOBUFS);
    return;
  }
  const std::string& host = m_transfer->Target().host;
  if (!m_transfer->NeedsLookup()) {
    Connect(host);
    return;
  }
  m_transfer->SetState(CHttpTransfer::kLookingUp);
  Journal().Log(CJournal::kInfo, "Looking up to %s", host.c_str());
  RestartTimer();
  // The lookup writes into m_hostEntry, which must outlive the request; the destructor cancels a
  // pending lookup for that reason.
  m_hLookup =
      WSAAsyncGetHostByName(m_hSink, kLookupMessage, host.c_str(), m_hostEntry, sizeof m_hostEntry);
  if (!m_hLookup) Fail(WSAGetLastError());
}

void CHttpClient::OnLookup(LPARAM result) {
  // A lookup answer that arrives after a time-out or failure has moved the state on is ignored.
  if (m_transfer->GetState() != CHttpTransfer::kLookingUp) return;
  m_hLookup = nullptr;
  const int error = WSAGETASYNCERROR(result);
  Journal().Log(CJournal::kInfo, "DNS responded %d", error);
  if (error != 0) {
    Fail(error);
    return;
  }
  // The lookup result is bounds-checked like any received bytes: one IPv4 address at least.
  const auto* entry = reinterpret_cast<const hostent*>(m_hostEntry);
  if (entry->h_addrtype != AF_INET || entry->h_length != 4 || !entry->h_addr_list ||
      !entry->h_addr_list[0]) {
    Fail(kErrorHostNotFound);
    return;
  }
  in_addr address;
  std::memcpy(&address, entry->h_addr_list[0], sizeof address);
  // The address goes back to dotted text so Connect treats looked-up and literal hosts the same
  // way.
  Connect(inet_ntoa(address));
}

void CHttpClient::Connect(const std::string& address) {
  m_transfer->SetState(CHttpTransfer::kConnecting);
  Journal().Log(CJournal::kInfo, "Connecting to %s", address.c_str());
  m_socket = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (m_socket == INVALID_SOCKET) {
    Fail(WSAGetLastError());
    return;
  }
  // Registering before connect ensures the FD_CONNECT of the non-blocking connect is caught;
  // WSAAsyncSelect also makes the socket non-blocking.
  WSAAsyncSelect(m_socket, m_hSink, kSocketMessage,
                 FD_READ | FD_WRITE | FD_OOB | FD_ACCEPT | FD_CONNECT | FD_CLOSE);
  sockaddr_in peer{};
  peer.sin_family = AF_INET;
  peer.sin_port = htons(static_cast<u_short>(m_transfer->Target().port));
  if (inet_pton(AF_INET, address.c_str(), &peer.sin_addr) != 1) {
    Fail(kErrorHostNotFound);
    return;
  }
  RestartTimer();
  // WSAEWOULDBLOCK is the normal answer of a non-blocking connect; the result then arrives as
  // FD_CONNECT.
  if (connect(m_socket, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == SOCKET_ERROR &&
      WSAGetLastError() != WSAEWOULDBLOCK) {
    const int error = WSAGetLastError();
    Journal().Log(CJournal::kInfo, "Error on connect %d", error);
    Fail(error);
  }
}

void CHttpClient::OnSocket(WPARAM socket, LPARAM event) {
  // Events for a socket other than the current one, or after Finish, are dropped.
  if (static_cast<SOCKET>(socket) != m_socket || m_bFinished) return;
  const int error = WSAGETSELECTERROR(event);
  switch (WSAGETSELECTEVENT(event)) {
    case FD_CONNECT:
      if (error != 0) return Fail(error);
      m_transfer->SetState(CHttpTransfer::kConnected);
      return;
    case FD_WRITE: {
      if (error != 0) return Fail(error);
      // FD_WRITE can repeat whenever send space frees up; sending only in kConnected sends the
      // request once, because Request moves the state on to kReadingHeader.
      if (m_transfer->GetState() != CHttpTransfer::kConnected) return;
      const std::string request = m_transfer->Request();
      RestartTimer();
      if (send(m_socket, request.data(), static_cast<int>(request.size()), 0) == SOCKET_ERROR)
        Journal().Log(CJournal::kInfo, "Error on send");
      return;
    }
    case FD_READ:
      if (error != 0) return Fail(error);
      ReceiveAll();
      return;
    case FD_CLOSE:
      if (error != 0) return Fail(error);
      ReceiveAll();  // bytes that arrived with the close
      if (m_bFinished) return;
      // Close closes the output file and marks the transfer done unless it already failed.
      m_transfer->Close();
      Finish();
      return;
  }
}

void CHttpClient::ReceiveAll() {
  char buffer[4096];
  // Reads until recv would block, the peer has closed (0 bytes), or the transfer says it is
  // finished.
  while (!m_transfer->IsFinished()) {
    const int count = recv(m_socket, buffer, sizeof buffer, 0);
    if (count == SOCKET_ERROR) {
      const int error = WSAGetLastError();
      if (error != WSAEWOULDBLOCK) Journal().Log(CJournal::kInfo, "Error on recv %d", error);
      break;
    }
    if (count == 0) break;
    RestartTimer();
    m_transfer->Receive(std::string_view(buffer, static_cast<std::size_t>(count)));
  }
  // Only a failure ends the client here; a transfer that succeeds ends at FD_CLOSE.
  if (m_transfer->GetState() == CHttpTransfer::kFailed) Finish();
}

// SetTimer with the same identifier replaces the running timer, so each call restarts the full
// interval.
void CHttpClient::RestartTimer() { SetTimer(m_hSink, kTimeoutTimer, m_nTimeoutMs, nullptr); }

void CHttpClient::OnTimeout() {
  if (m_bFinished) return;
  // States up to kConnected report kErrorTimedOut ("Connect timed out"); any later state reports
  // kErrorNoAnswer.
  Fail(m_transfer->GetState() <= CHttpTransfer::kConnected ? kErrorTimedOut : kErrorNoAnswer);
}

void CHttpClient::Fail(int error) {
  if (m_bFinished) return;
  m_transfer->Fail(error);
  Finish();
}

void CHttpClient::Finish() {
  if (m_bFinished) return;
  m_bFinished = true;
  if (m_hSink) KillTimer(m_hSink, kTimeoutTimer);
  if (m_socket != INVALID_SOCKET) {
    closesocket(m_socket);
    m_socket = INVALID_SOCKET;
  }
  // Posted rather than sent, so the owner handles the outcome after this handler has returned.
  PostMessageA(m_hOwner, WM_COMMAND, m_nCommandId, 0);
}
