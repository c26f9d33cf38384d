/*
 * Runs one HTTP transfer at a time for a queue document and delivers each completion through a
 * hidden message-only window. Begin creates the network interface and that window and stores this
 * object in the window's user data; Fetch then makes a CHttpClient that is told to send command
 * kClientDone to the window. OwnerProc passes that command to OnClientDone, which reads the
 * outcome, drops the client and reports to the queue. Begin must succeed before Fetch is called.
 */
#include "grab/win32_queue_fetcher.h"

#include "base/settings_store.h"
#include "grab/http_client.h"

namespace {

constexpr const char* kOwnerClass = "FerretGrabQueueOwner";
constexpr unsigned kClientDone = 1;

}  // namespace

CWin32QueueFetcher::CWin32QueueFetcher(CQueueDoc& queue) : m_queue(queue) {}

CWin32QueueFetcher::~CWin32QueueFetcher() {
  m_client.reset();
  if (m_hOwner) {
    // Clearing the user data first means a message that arrives while the window is being
    // destroyed finds no fetcher in OwnerProc.
    SetWindowLongPtrA(m_hOwner, GWLP_USERDATA, 0);
    DestroyWindow(m_hOwner);
  }
}

bool CWin32QueueFetcher::Begin() {
  m_network = std::make_unique<CNetworkInterface>();
  if (!m_network->IsStarted()) return false;
  WNDCLASSA windowClass{};
  // The class is registered once per process, and later fetchers reuse it.
  if (!GetClassInfoA(GetModuleHandleA(nullptr), kOwnerClass, &windowClass)) {
    windowClass.lpfnWndProc = &OwnerProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kOwnerClass;
    RegisterClassA(&windowClass);
  }
  m_hOwner = CreateWindowExA(0, kOwnerClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
  if (!m_hOwner) return false;
  SetWindowLongPtrA(m_hOwner, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  return true;
}

LRESULT CALLBACK CWin32QueueFetcher::OwnerProc(HWND window, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
  auto* fetcher = reinterpret_cast<CWin32QueueFetcher*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  // The pointer is null until Begin stores it, so messages sent while CreateWindowExA runs go to
  // DefWindowProcA.
  if (fetcher && message == WM_COMMAND && LOWORD(wParam) == kClientDone) {
    fetcher->OnClientDone();
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

void CWin32QueueFetcher::Fetch(const CFetchOrder& order) {
  // A new client replaces any client still running, which destroys that client.
  m_client = std::make_unique<CHttpClient>(m_hOwner, kClientDone);
  m_client->Start(order, Settings().Get(settings::kReadTimeout));
}

void CWin32QueueFetcher::Cancel() { m_client.reset(); }

void CWin32QueueFetcher::OnClientDone() {
  // A completion already queued when Cancel dropped the client arrives with no client and is
  // ignored.
  if (!m_client) return;
  const CFetchOutcome outcome = CFetchOutcome::Of(m_client->Transfer());
  // The client is released before the queue hears of it, so a fetch the queue starts fills
  // m_client afresh, and this object is not touched after the call returns.
  m_client.reset();
  m_queue.OnFetchDone(outcome);  // may start the next fetch, or end the run and this fetcher
}
