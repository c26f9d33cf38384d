// Owners of the Win32 resources FERRET acquires: each releases its resource the one right way
// when it goes out of scope, so no other code releases anything by hand.
//
// The handle owners are move-only; Get() lends the handle, Release() gives up ownership (for a
// handle that passes to the system, like clipboard memory), Reset() frees and takes another.
// The device-context and selection guards live only as long as the scope they are made in.
#pragma once

#include <windows.h>

#include <bcrypt.h>
#include <commctrl.h>

#include <utility>

// The handle type and how to free it: struct Traits { using Handle = ...; static Handle Invalid();
// static void Free(Handle); }. A handle equal to Invalid() owns nothing; traits whose handles
// have more than one such value say which they own with static bool Owns(Handle).
template <typename Traits>
class CScopedResource {
 public:
  using Handle = typename Traits::Handle;

  CScopedResource() = default;
  explicit CScopedResource(Handle handle) : m_handle(handle) {}
  ~CScopedResource() { Reset(); }
  CScopedResource(CScopedResource&& other) noexcept : m_handle(other.Release()) {}
  CScopedResource& operator=(CScopedResource&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
  }
  CScopedResource(const CScopedResource&) = delete;
  CScopedResource& operator=(const CScopedResource&) = delete;

  Handle Get() const { return m_handle; }
  explicit operator bool() const { return Owns(m_handle); }

  // Frees what is held and holds `handle` instead.
  void Reset(Handle handle = Traits::Invalid()) {
    if (Owns(m_handle)) Traits::Free(m_handle);
    m_handle = handle;
  }
  // Gives the handle up without freeing it.
  Handle Release() { return std::exchange(m_handle, Traits::Invalid()); }

 private:
  static bool Owns(Handle handle) {
    if constexpr (requires { Traits::Owns(handle); })
      return Traits::Owns(handle);
    else
      return handle != Traits::Invalid();
  }

  Handle m_handle = Traits::Invalid();
};

namespace scoped_handle_traits {

template <typename T, void (*FreeFunction)(T), T InvalidValue = nullptr>
struct Simple {
  using Handle = T;
  static Handle Invalid() { return InvalidValue; }
  static void Free(Handle handle) { FreeFunction(handle); }
};

inline void CloseKernelHandle(HANDLE handle) { CloseHandle(handle); }
inline void CloseFindHandle(HANDLE handle) { FindClose(handle); }
inline void CloseRegistryKey(HKEY key) { RegCloseKey(key); }
inline void DestroyMenuHandle(HMENU menu) { DestroyMenu(menu); }
inline void CloseHashAlgorithm(BCRYPT_ALG_HANDLE algorithm) {
  BCryptCloseAlgorithmProvider(algorithm, 0);
}
inline void DestroyHash(BCRYPT_HASH_HANDLE hash) { BCryptDestroyHash(hash); }
inline void DestroyIconHandle(HICON icon) { DestroyIcon(icon); }
inline void DestroyImageList(HIMAGELIST images) { ImageList_Destroy(images); }
inline void UnloadModule(HMODULE module) { FreeLibrary(module); }
inline void FreeGlobalMemory(HGLOBAL memory) { GlobalFree(memory); }
inline void FreeLocalMemory(HLOCAL memory) { LocalFree(memory); }

// Kernel handles: a failed open gives nullptr or INVALID_HANDLE_VALUE; both own nothing.
struct Kernel {
  using Handle = HANDLE;
  static Handle Invalid() { return nullptr; }
  static bool Owns(Handle handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }
  static void Free(Handle handle) { CloseKernelHandle(handle); }
};

// FindFirstFile gives INVALID_HANDLE_VALUE when nothing is found.
struct Find {
  using Handle = HANDLE;
  static Handle Invalid() { return INVALID_HANDLE_VALUE; }
  static void Free(Handle handle) { CloseFindHandle(handle); }
};

template <typename GdiHandle>
struct Gdi {
  using Handle = GdiHandle;
  static Handle Invalid() { return nullptr; }
  static void Free(Handle handle) { DeleteObject(handle); }
};

}  // namespace scoped_handle_traits

using CScopedHashAlgorithm = CScopedResource<
    scoped_handle_traits::Simple<BCRYPT_ALG_HANDLE, scoped_handle_traits::CloseHashAlgorithm>>;
using CScopedHash = CScopedResource<
    scoped_handle_traits::Simple<BCRYPT_HASH_HANDLE, scoped_handle_traits::DestroyHash>>;
using CScopedHandle = CScopedResource<scoped_handle_traits::Kernel>;
using CScopedFindHandle = CScopedResource<scoped_handle_traits::Find>;
using CScopedRegKey =
    CScopedResource<scoped_handle_traits::Simple<HKEY, scoped_handle_traits::CloseRegistryKey>>;
using CScopedMenu =
    CScopedResource<scoped_handle_traits::Simple<HMENU, scoped_handle_traits::DestroyMenuHandle>>;
using CScopedIcon =
    CScopedResource<scoped_handle_traits::Simple<HICON, scoped_handle_traits::DestroyIconHandle>>;
using CScopedImageList = CScopedResource<
    scoped_handle_traits::Simple<HIMAGELIST, scoped_handle_traits::DestroyImageList>>;
using CScopedModule =
    CScopedResource<scoped_handle_traits::Simple<HMODULE, scoped_handle_traits::UnloadModule>>;
using CScopedGlobalMemory =
    CScopedResource<scoped_handle_traits::Simple<HGLOBAL, scoped_handle_traits::FreeGlobalMemory>>;
using CScopedLocalMemory =
    CScopedResource<scoped_handle_traits::Simple<HLOCAL, scoped_handle_traits::FreeLocalMemory>>;
// A font, bitmap, brush or pen the program created.
template <typename GdiHandle>
using CScopedGdiObject = CScopedResource<scoped_handle_traits::Gdi<GdiHandle>>;

// An enumeration of the system URL cache, closed through the FindCloseUrlCache entry point
// that the caller loaded from wininet.dll at run time.
class CScopedUrlCacheFind {
 public:
  using Closer = BOOL(WINAPI*)(HANDLE);

  // The closing entry point of a loaded wininet.dll; none when it lacks one.
  static Closer CloserOf(HMODULE wininet) {
    return reinterpret_cast<Closer>(
        reinterpret_cast<void (*)()>(GetProcAddress(wininet, "FindCloseUrlCache")));
  }

  CScopedUrlCacheFind() = default;
  CScopedUrlCacheFind(HANDLE handle, Closer closer) : m_handle(handle), m_pCloser(closer) {}
  ~CScopedUrlCacheFind() { Reset(); }
  CScopedUrlCacheFind(CScopedUrlCacheFind&& other) noexcept
      : m_handle(std::exchange(other.m_handle, nullptr)), m_pCloser(other.m_pCloser) {}
  CScopedUrlCacheFind& operator=(CScopedUrlCacheFind&& other) noexcept {
    if (this != &other) {
      Reset();
      m_handle = std::exchange(other.m_handle, nullptr);
      m_pCloser = other.m_pCloser;
    }
    return *this;
  }
  CScopedUrlCacheFind(const CScopedUrlCacheFind&) = delete;
  CScopedUrlCacheFind& operator=(const CScopedUrlCacheFind&) = delete;

  HANDLE Get() const { return m_handle; }
  explicit operator bool() const { return m_handle != nullptr; }
  void Reset() {
    if (m_handle && m_pCloser) m_pCloser(m_handle);
    m_handle = nullptr;
  }

 private:
  HANDLE m_handle = nullptr;
  Closer m_pCloser = nullptr;
};

// The device context of a window's client area (GetDC), released with the scope.
class CClientDC {
 public:
  explicit CClientDC(HWND window) : m_hWnd(window), m_hDC(GetDC(window)) {}
  ~CClientDC() {
    if (m_hDC) ReleaseDC(m_hWnd, m_hDC);
  }
  CClientDC(const CClientDC&) = delete;
  CClientDC& operator=(const CClientDC&) = delete;
  operator HDC() const { return m_hDC; }

 private:
  HWND m_hWnd;
  HDC m_hDC;
};

// The painting context of WM_PAINT (BeginPaint), ended with the scope.
class CPaintDC {
 public:
  explicit CPaintDC(HWND window) : m_hWnd(window), m_hDC(BeginPaint(window, &m_paint)) {}
  ~CPaintDC() { EndPaint(m_hWnd, &m_paint); }
  CPaintDC(const CPaintDC&) = delete;
  CPaintDC& operator=(const CPaintDC&) = delete;
  operator HDC() const { return m_hDC; }

 private:
  HWND m_hWnd;
  PAINTSTRUCT m_paint{};
  HDC m_hDC;
};

// A memory device context like `reference` (CreateCompatibleDC), deleted with the scope.
class CCompatibleDC {
 public:
  explicit CCompatibleDC(HDC reference) : m_hDC(CreateCompatibleDC(reference)) {}
  ~CCompatibleDC() {
    if (m_hDC) DeleteDC(m_hDC);
  }
  CCompatibleDC(const CCompatibleDC&) = delete;
  CCompatibleDC& operator=(const CCompatibleDC&) = delete;
  operator HDC() const { return m_hDC; }

 private:
  HDC m_hDC;
};

// Selects `object` into `dc` and selects the previous object back with the scope, so the
// object can be freed afterwards and the context is left as it was found.
class CScopedSelection {
 public:
  CScopedSelection(HDC dc, HGDIOBJ object)
      : m_hDC(dc), m_hOld(dc && object ? SelectObject(dc, object) : nullptr) {}
  ~CScopedSelection() {
    if (m_hOld) SelectObject(m_hDC, m_hOld);
  }
  CScopedSelection(const CScopedSelection&) = delete;
  CScopedSelection& operator=(const CScopedSelection&) = delete;

 private:
  HDC m_hDC;
  HGDIOBJ m_hOld;
};

// The clipboard, opened for `owner` and closed with the scope; false when it could not be
// opened.
class CScopedClipboard {
 public:
  explicit CScopedClipboard(HWND owner) : m_bOpen(OpenClipboard(owner) != FALSE) {}
  ~CScopedClipboard() {
    if (m_bOpen) CloseClipboard();
  }
  CScopedClipboard(const CScopedClipboard&) = delete;
  CScopedClipboard& operator=(const CScopedClipboard&) = delete;
  explicit operator bool() const { return m_bOpen; }

 private:
  bool m_bOpen;
};
