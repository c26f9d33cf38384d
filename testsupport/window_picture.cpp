/*
 * Saves what the screen shows of a window as a 24-bit bitmap file, for a person to view.
 * SaveWindowPicture brings the window to the front and pumps messages through LetItPaint so that
 * it repaints. It then takes the window rectangle in screen coordinates. ScreenPixels copies that
 * area from a screen device context, held by ScreenDC, into a DIB section and returns its rows.
 * SaveWindowPicture finally writes the file header, the info header and the rows in that order.
 */
#include "testsupport/window_picture.h"

#include <cstdlib>
#include <fstream>
#include <vector>

#include "testsupport/screen_dpi.h"

namespace testsupport {

namespace {

// A device context of the whole screen, released with the scope.
class ScreenDC {
 public:
  ScreenDC() : dc_(GetDC(nullptr)) {}
  ~ScreenDC() {
    if (dc_) ReleaseDC(nullptr, dc_);
  }
  ScreenDC(const ScreenDC&) = delete;
  ScreenDC& operator=(const ScreenDC&) = delete;
  HDC Get() const { return dc_; }

 private:
  HDC dc_;
};

// The pixels of `area` of the screen, bottom-up 24-bit rows as a bitmap file keeps them.
std::vector<char> ScreenPixels(const RECT& area, BITMAPINFOHEADER& header) {
  // `area` is in screen coordinates, so pixels of other windows covering it are copied too.
  const int width = area.right - area.left, height = area.bottom - area.top;
  header = {};
  header.biSize = sizeof header;
  header.biWidth = width;
  // A positive height makes the DIB bottom-up, which is the row order a bitmap file stores, so the
  // rows can be written unchanged.
  header.biHeight = height;
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biCompression = BI_RGB;
  ScreenDC screen;
  HDC memory = CreateCompatibleDC(screen.Get());
  void* bits = nullptr;
  HBITMAP canvas = CreateDIBSection(screen.Get(), reinterpret_cast<BITMAPINFO*>(&header),
                                    DIB_RGB_COLORS, &bits, nullptr, 0);
  std::vector<char> pixels;
  if (memory && canvas && bits) {
    HGDIOBJ old = SelectObject(memory, canvas);
    BitBlt(memory, 0, 0, width, height, screen.Get(), area.left, area.top, SRCCOPY);
    // The drawing into the DIB section has to be finished before its bits are read.
    GdiFlush();
    // Each row is padded to a multiple of 4 bytes: a width of 101 gives 303 bytes, rounded to 304.
    const std::size_t size = static_cast<std::size_t>((width * 3 + 3) & ~3) * height;
    pixels.assign(static_cast<char*>(bits), static_cast<char*>(bits) + size);
    // The bitmap is selected out again before DeleteObject below, which does not delete a bitmap
    // still selected into a device context.
    SelectObject(memory, old);
  }
  if (canvas) DeleteObject(canvas);
  if (memory) DeleteDC(memory);
  // When any GDI object could not be made, the pixels stay empty and the image size is 0, which
  // SaveWindowPicture treats as nothing to save.
  header.biSizeImage = static_cast<DWORD>(pixels.size());
  return pixels;
}

// Handles the window's messages for a moment, so that it paints.
void LetItPaint(HWND window) {
  RedrawWindow(window, nullptr, nullptr,
               RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
  // About 200 ms of message pumping for every window of this thread, so the painting queued by
  // RedrawWindow gets handled.
  for (int round = 0; round < 20; ++round) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    Sleep(10);
  }
}

}  // namespace

std::string SaveWindowPicture(HWND window, const std::string& name) {
  const char* folder = std::getenv("SCREENSHOT_DIR");
  if (!folder || !*folder || !IsWindow(window)) return {};
  // The result is not checked: a folder that already exists is fine, and a failure shows up when
  // the file cannot be written.
  CreateDirectoryA(folder, nullptr);
  SetForegroundWindow(window);
  BringWindowToTop(window);
  LetItPaint(window);
  RECT area{};
  GetWindowRect(window, &area);
  // A minimised or zero-sized window gives an empty rectangle and no picture.
  if (area.right <= area.left || area.bottom <= area.top) return {};
  BITMAPINFOHEADER header{};
  std::vector<char> pixels = ScreenPixels(area, header);
  if (pixels.empty()) return {};

  // For folder "shots", name "main" and 144 from WindowDpiOf, the path is shots\main-144dpi.bmp.
  const std::string path =
      std::string(folder) + "\\" + name + "-" + std::to_string(WindowDpiOf(window)) + "dpi.bmp";
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;  // "BM"
  // The pixels start right after the 14-byte file header and the 40-byte info header, at offset
  // 54.
  file.bfOffBits = sizeof file + sizeof header;
  file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels.size());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&file), sizeof file);
  out.write(reinterpret_cast<const char*>(&header), sizeof header);
  out.write(pixels.data(), static_cast<std::streamsize>(pixels.size()));
  // The path is returned only when opening and every write succeeded; otherwise an empty string is
  // returned.
  return out ? path : std::string();
}

}  // namespace testsupport
