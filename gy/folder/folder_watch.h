// Watches one folder for sub-folders being created, renamed or deleted, on a thread of its
// own, and posts a message to a window when that happens. The thread waits in 10 ms slices,
// so that it ends promptly when told to.
#pragma once

#include <windows.h>

#include <atomic>
#include <string>
#include <thread>

class TFolderWatch {
 public:
  // Posts `message` to `window` on every change of the watched folder's sub-folders.
  TFolderWatch(HWND window, UINT message) : window_(window), message_(message) {}
  ~TFolderWatch() { Stop(); }
  TFolderWatch(const TFolderWatch&) = delete;
  TFolderWatch& operator=(const TFolderWatch&) = delete;

  // Watches `folder` instead of the folder watched so far; an empty path watches nothing.
  void Watch(const std::string& folder);
  void Stop();
  const std::string& Folder() const { return folder_; }

 private:
  void Run(std::string folder);
  HWND window_;
  UINT message_;
  std::string folder_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};
