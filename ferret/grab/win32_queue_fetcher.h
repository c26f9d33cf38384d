// The program's fetcher for a grab queue: the Windows Sockets interface held for the run, one
// CHttpClient per fetch, and a hidden owner window at which each client's completion command
// arrives, so every queue hears only its own client.
#pragma once

#include <windows.h>

#include <memory>

#include "grab/queue_doc.h"

class CHttpClient;
class CNetworkInterface;

class CWin32QueueFetcher : public CQueueFetcher {
 public:
  explicit CWin32QueueFetcher(CQueueDoc& queue);
  ~CWin32QueueFetcher() override;

  bool Begin() override;
  void Fetch(const CFetchOrder& order) override;
  void Cancel() override;

 private:
  static LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void OnClientDone();

  CQueueDoc& m_queue;
  std::unique_ptr<CNetworkInterface> m_network;
  HWND m_hOwner = nullptr;
  std::unique_ptr<CHttpClient> m_client;
};
