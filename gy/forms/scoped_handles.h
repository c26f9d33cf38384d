// Owners of Win32 handles: each type releases its handle the one way the system wants it
// released, when the owner goes or is given another handle. All of them move and none copies;
// a moved-from owner holds nothing and releases nothing.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <utility>

namespace gy::forms {

// Owns one handle described by `TTraits`: its type, its empty value, which values are
// real handles and how one is released.
template <typename TTraits>
class TScopedHandle {
 public:
  using THandle = typename TTraits::THandle;

  TScopedHandle() = default;
  explicit TScopedHandle(THandle handle) : handle_(handle) {}
  ~TScopedHandle() { Reset(); }
  TScopedHandle(TScopedHandle&& other) noexcept : handle_(other.Release()) {}
  TScopedHandle& operator=(TScopedHandle&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
  }
  TScopedHandle(const TScopedHandle&) = delete;
  TScopedHandle& operator=(const TScopedHandle&) = delete;

  THandle Get() const { return handle_; }
  explicit operator bool() const { return TTraits::Valid(handle_); }
  // Gives up the handle without releasing it.
  THandle Release() { return std::exchange(handle_, TTraits::Empty()); }
  // Releases the handle held and takes `handle`.
  void Reset(THandle handle = TTraits::Empty()) {
    THandle old = std::exchange(handle_, handle);
    if (TTraits::Valid(old)) TTraits::Close(old);
  }
  // Releases the handle held; the address receives the next one from a call that fills it
  // in (RegOpenKeyExA and the like).
  THandle* Receive() {
    Reset();
    return &handle_;
  }

 private:
  THandle handle_ = TTraits::Empty();
};

namespace scoped {

struct TKernelTraits {
  using THandle = HANDLE;
  static THandle Empty() { return nullptr; }
  // Kernel calls report failure as null or as INVALID_HANDLE_VALUE, depending on the call.
  static bool Valid(THandle handle) { return handle && handle != INVALID_HANDLE_VALUE; }
  static void Close(THandle handle) { CloseHandle(handle); }
};

struct TChangeTraits {
  using THandle = HANDLE;
  static THandle Empty() { return INVALID_HANDLE_VALUE; }
  static bool Valid(THandle handle) { return handle && handle != INVALID_HANDLE_VALUE; }
  static void Close(THandle handle) { FindCloseChangeNotification(handle); }
};

struct TFindTraits {
  using THandle = HANDLE;
  static THandle Empty() { return INVALID_HANDLE_VALUE; }
  static bool Valid(THandle handle) { return handle != INVALID_HANDLE_VALUE; }
  static void Close(THandle handle) { FindClose(handle); }
};

// Handles whose empty value is null and that `kClose` releases.
template <typename T, auto kClose>
struct TNullTraits {
  using THandle = T;
  static THandle Empty() { return nullptr; }
  static bool Valid(THandle handle) { return handle != nullptr; }
  static void Close(THandle handle) { kClose(handle); }
};

inline void CloseKey(HKEY key) { RegCloseKey(key); }
inline void DeleteGdiObject(HGDIOBJ object) { DeleteObject(object); }
inline void DeleteCreatedDC(HDC dc) { DeleteDC(dc); }
inline void DestroyImageList(HIMAGELIST images) { ImageList_Destroy(images); }
inline void DestroyMenuHandle(HMENU menu) { DestroyMenu(menu); }
inline void DeleteEnhancedMetafile(HENHMETAFILE metafile) { DeleteEnhMetaFile(metafile); }

}  // namespace scoped

// A kernel object: a file, an event, a process (CloseHandle).
using TKernelHandle = TScopedHandle<scoped::TKernelTraits>;
// A file search begun with FindFirstFileA (FindClose).
using TFindHandle = TScopedHandle<scoped::TFindTraits>;
// A folder watched with FindFirstChangeNotificationA (FindCloseChangeNotification).
using TChangeNotification = TScopedHandle<scoped::TChangeTraits>;
// An opened or created registry key (RegCloseKey).
using TRegistryKey = TScopedHandle<scoped::TNullTraits<HKEY, scoped::CloseKey>>;
// GDI objects (DeleteObject). Select one into a device context with TSelectedObject, so that
// it is selected out again before it is deleted.
template <typename TObject>
using TGdiObject = TScopedHandle<scoped::TNullTraits<TObject, scoped::DeleteGdiObject>>;
using TFontHandle = TGdiObject<HFONT>;
using TBrushHandle = TGdiObject<HBRUSH>;
using TPenHandle = TGdiObject<HPEN>;
using TBitmapHandle = TGdiObject<HBITMAP>;
// A device context made by CreateDCA or CreateCompatibleDC (DeleteDC).
using TCreatedDC = TScopedHandle<scoped::TNullTraits<HDC, scoped::DeleteCreatedDC>>;
// An image list (ImageList_Destroy).
using TImageList = TScopedHandle<scoped::TNullTraits<HIMAGELIST, scoped::DestroyImageList>>;
// A menu that no window owns, such as a loaded pop-up menu (DestroyMenu).
using TMenuHandle = TScopedHandle<scoped::TNullTraits<HMENU, scoped::DestroyMenuHandle>>;

// A recorded enhanced metafile (DeleteEnhMetaFile).
using TEnhMetafile =
    TScopedHandle<scoped::TNullTraits<HENHMETAFILE, scoped::DeleteEnhancedMetafile>>;

// The device context of a window's client area, or of the whole screen for a null window,
// released to its window (ReleaseDC).
class TWindowDC {
 public:
  explicit TWindowDC(HWND window) : window_(window), dc_(GetDC(window)) {}
  ~TWindowDC() {
    if (dc_) ReleaseDC(window_, dc_);
  }
  TWindowDC(TWindowDC&& other) noexcept
      : window_(other.window_), dc_(std::exchange(other.dc_, nullptr)) {}
  TWindowDC& operator=(TWindowDC&&) = delete;
  TWindowDC(const TWindowDC&) = delete;
  TWindowDC& operator=(const TWindowDC&) = delete;

  HDC Get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// Painting in answer to WM_PAINT: BeginPaint on construction, EndPaint on destruction.
class TPaintDC {
 public:
  explicit TPaintDC(HWND window) : window_(window) { dc_ = BeginPaint(window, &paint_); }
  ~TPaintDC() { EndPaint(window_, &paint_); }
  TPaintDC(const TPaintDC&) = delete;
  TPaintDC& operator=(const TPaintDC&) = delete;

  HDC Get() const { return dc_; }
  const RECT& Dirty() const { return paint_.rcPaint; }

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
  HDC dc_ = nullptr;
};

// Selects an object into a device context and, on destruction, selects back the object that
// was there before. Declare it after the owner of the object it selects, so that the object
// is selected out before it is deleted.
class TSelectedObject {
 public:
  TSelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), old_(SelectObject(dc, object)) {}
  ~TSelectedObject() {
    if (dc_ && old_) SelectObject(dc_, old_);
  }
  TSelectedObject(TSelectedObject&& other) noexcept
      : dc_(std::exchange(other.dc_, nullptr)), old_(other.old_) {}
  TSelectedObject& operator=(TSelectedObject&&) = delete;
  TSelectedObject(const TSelectedObject&) = delete;
  TSelectedObject& operator=(const TSelectedObject&) = delete;

  // Selects another object in the same place; the destructor still restores the first one.
  void Select(HGDIOBJ object) const { SelectObject(dc_, object); }

 private:
  HDC dc_;
  HGDIOBJ old_;
};

}  // namespace gy::forms
