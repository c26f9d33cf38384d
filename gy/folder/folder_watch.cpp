/*
 * Runs one watch thread at a time: Watch joins any earlier thread through Stop before starting a
 * new one. The thread posts the owner's message each time a sub-folder name changes.
 */
#include "folder/folder_watch.h"

#include "forms/scoped_handles.h"

void TFolderWatch::Watch(const std::string& folder) {
  Stop();
  folder_ = folder;
  if (folder.empty()) return;
  stop_ = false;
  thread_ = std::thread(&TFolderWatch::Run, this, folder);
}

void TFolderWatch::Stop() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  folder_.clear();
}

void TFolderWatch::Run(std::string folder) {
  gy::forms::TChangeNotification change(
      FindFirstChangeNotificationA(folder.c_str(), FALSE, FILE_NOTIFY_CHANGE_DIR_NAME));
  if (!change) return;
  constexpr DWORD kSliceMs = 10;
  while (!stop_) {
    if (WaitForSingleObject(change.Get(), kSliceMs) != WAIT_OBJECT_0) continue;
    PostMessageA(window_, message_, 0, 0);
    // Re-arms the notification for the next change; if that fails, the thread ends.
    if (!FindNextChangeNotification(change.Get())) return;
  }
}
