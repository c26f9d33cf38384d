// The owners of Win32 handles: each releases its handle exactly once, and only its own.
#include "forms/scoped_handles.h"

#include <gtest/gtest.h>

#include <utility>

namespace gy::forms {
namespace {

// GetObjectType returns 0 once a GDI object has been deleted.
bool GdiObjectAlive(HGDIOBJ object) { return GetObjectType(object) != 0; }

// GetHandleInformation fails for a closed kernel handle.
bool KernelHandleAlive(HANDLE handle) {
  DWORD flags = 0;
  return GetHandleInformation(handle, &flags) != FALSE;
}

TEST(ScopedHandles, AMovedFromOwnerReleasesNothingAndTheNewOwnerReleasesOnce) {
  TBrushHandle first(CreateSolidBrush(RGB(1, 2, 3)));
  HBRUSH brush = first.Get();
  {
    TBrushHandle second(std::move(first));
    // The moved-from owner tests false; its destruction at the end of the test must not delete the
    // brush again.
    EXPECT_FALSE(first);
    EXPECT_EQ(second.Get(), brush);
    EXPECT_TRUE(GdiObjectAlive(brush));
  }
  // Leaving the block destroyed `second`, which deleted the brush.
  EXPECT_FALSE(GdiObjectAlive(brush));

  TKernelHandle event(CreateEventA(nullptr, TRUE, FALSE, nullptr));
  HANDLE raw = event.Get();
  TKernelHandle taker;
  // Move assignment into an empty owner transfers the event without closing it.
  taker = std::move(event);
  EXPECT_TRUE(KernelHandleAlive(raw));
  taker.Reset();
  EXPECT_FALSE(KernelHandleAlive(raw));
}

TEST(ScopedHandles, ReleaseGivesTheHandleUpAndResetReleasesTheOldOne) {
  TPenHandle pen(CreatePen(PS_SOLID, 1, RGB(0, 0, 0)));
  HPEN first = pen.Get();
  // Resetting to a new pen deletes the old one first.
  pen.Reset(CreatePen(PS_SOLID, 2, RGB(0, 0, 0)));
  EXPECT_FALSE(GdiObjectAlive(first));
  // Release hands the pen back undeleted and empties the owner, so the Reset after it has nothing
  // to delete.
  HPEN second = pen.Release();
  EXPECT_FALSE(pen);
  pen.Reset();
  EXPECT_TRUE(GdiObjectAlive(second));
  // A temporary owner takes the released pen and deletes it.
  TPenHandle(second).Reset();
  EXPECT_FALSE(GdiObjectAlive(second));
}

TEST(ScopedHandles, FailedOpeningsHoldNothing) {
  // CreateFileA and FindFirstFileA fail with INVALID_HANDLE_VALUE, RegOpenKeyExA with null.
  TKernelHandle file(CreateFileA("C:\\gy-no-such-folder\\file", GENERIC_READ, 0, nullptr,
                                 OPEN_EXISTING, 0, nullptr));
  EXPECT_FALSE(file);
  WIN32_FIND_DATAA found{};
  TFindHandle search(FindFirstFileA("C:\\gy-no-such-folder\\*.ttf", &found));
  EXPECT_FALSE(search);
  // Receive gives the API the address to write the key into.
  TRegistryKey key;
  EXPECT_NE(
      RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\gy no such key", 0, KEY_READ, key.Receive()),
      ERROR_SUCCESS);
  EXPECT_FALSE(key);
  // The same owner receives again; "Software" under the current user exists, so a key is now held.
  EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software", 0, KEY_READ, key.Receive()),
            ERROR_SUCCESS);
  EXPECT_TRUE(key);
}

TEST(ScopedHandles, ASelectedObjectIsSelectedOutAgain) {
  TWindowDC screen(nullptr);
  ASSERT_NE(screen.Get(), nullptr);
  TCreatedDC dc(CreateCompatibleDC(screen.Get()));
  HGDIOBJ original = GetCurrentObject(dc.Get(), OBJ_FONT);
  TFontHandle first(CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, ""));
  TFontHandle second(CreateFontA(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, ""));
  {
    TSelectedObject selected(dc.Get(), first.Get());
    EXPECT_EQ(GetCurrentObject(dc.Get(), OBJ_FONT), first.Get());
    selected.Select(second.Get());
    EXPECT_EQ(GetCurrentObject(dc.Get(), OBJ_FONT), second.Get());
    // After the move only `moved` restores the original font when the block ends.
    TSelectedObject moved(std::move(selected));
  }
  // Put back once, by the owner it was moved to.
  EXPECT_EQ(GetCurrentObject(dc.Get(), OBJ_FONT), original);
}

}  // namespace
}  // namespace gy::forms
