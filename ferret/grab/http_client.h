// CHttpClient: one HTTP/1.0 transfer on the user-interface thread, without blocking it. The
// host lookup, the connection and the data arrive as window messages at the client's hidden
// "WSA Notification Sink" window; the portable transfer core assembles the header and
// streams the body to the output file. When the transfer ends the owner window receives
// WM_COMMAND with the client's command identifier and reads the outcome.
#pragma once

#include <winsock2.h>

#include <memory>
#include <string>

#include "grab/http_transfer.h"

// The system's network interface, started for as long as the object lives ("Grab pages"
// holds one for its run).
class CNetworkInterface {
 public:
  CNetworkInterface() { m_bStarted = WSAStartup(MAKEWORD(2, 2), &m_data) == 0; }
  ~CNetworkInterface() {
    if (m_bStarted) WSACleanup();
  }
  CNetworkInterface(const CNetworkInterface&) = delete;
  CNetworkInterface& operator=(const CNetworkInterface&) = delete;
  bool IsStarted() const { return m_bStarted; }

 private:
  WSADATA m_data{};
  bool m_bStarted = false;
};

class CHttpClient {
 public:
  static constexpr UINT kLookupMessage = 1324;  // WSAAsyncGetHostByName is done
  static constexpr UINT kSocketMessage = 1325;  // WSAAsyncSelect events

  CHttpClient(HWND owner, unsigned commandId);
  // Cancels a pending lookup and closes the socket, the output file and the sink.
  ~CHttpClient();
  CHttpClient(const CHttpClient&) = delete;
  CHttpClient& operator=(const CHttpClient&) = delete;

  // Whether the sink window exists (a resource failure of the system otherwise).
  bool IsCreated() const { return m_hSink != nullptr; }
  // Begins the transfer. A wait of more than `readTimeoutSeconds` for the connection or for
  // the next bytes fails it, so a silent server cannot hold the queue.
  void Start(const CFetchOrder& order, int readTimeoutSeconds);

  const CHttpTransfer& Transfer() const { return *m_transfer; }
  int GetState() const { return m_transfer ? m_transfer->GetState() : CHttpTransfer::kCreated; }

 private:
  static LRESULT CALLBACK SinkProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void OnLookup(LPARAM result);
  void OnSocket(WPARAM socket, LPARAM event);
  void OnTimeout();
  void Connect(const std::string& address);
  void ReceiveAll();
  void RestartTimer();
  void Fail(int error);
  void Finish();

  HWND m_hOwner;
  unsigned m_nCommandId;
  HWND m_hSink = nullptr;
  SOCKET m_socket = INVALID_SOCKET;
  HANDLE m_hLookup = nullptr;
  char m_hostEntry[MAXGETHOSTSTRUCT] = {};
  UINT m_nTimeoutMs = 60000;
  bool m_bFinished = false;
  std::unique_ptr<CHttpTransfer> m_transfer;
};
