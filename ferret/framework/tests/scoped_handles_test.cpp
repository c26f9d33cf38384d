// The scoped owners free what they hold exactly once, when their scope ends, and not what
// they gave away.
#include "framework/scoped_handles.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// GetHandleInformation fails on a closed handle, so the tests can see a close happen without
// closing anything themselves.
bool KernelHandleIsOpen(HANDLE handle) {
  DWORD flags = 0;
  return GetHandleInformation(handle, &flags) != FALSE;
}

// GetObjectType returns zero for a handle that names no GDI object, which is how the deleted font
// is detected.
bool GdiObjectExists(HGDIOBJ object) { return GetObjectType(object) != 0; }

// Only the height is set and every other field stays zero; that is enough for a real GDI object to
// own.
HFONT MakeFont() {
  LOGFONTA font{};
  font.lfHeight = 12;
  return CreateFontIndirectA(&font);
}

TEST(ScopedHandles, AKernelHandleIsClosedWhenItsLastOwnerGoes) {
  HANDLE raw = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  ASSERT_NE(raw, nullptr);
  {
    CScopedHandle first(raw);
    // The moved-from owner must hold nothing, or both owners would close raw when the scope ends.
    CScopedHandle second(std::move(first));
    EXPECT_FALSE(first);
    EXPECT_EQ(second.Get(), raw);
    EXPECT_TRUE(KernelHandleIsOpen(raw));  // the move closed nothing
  }
  // Only the last owner, second, closed the event at the end of the scope.
  EXPECT_FALSE(KernelHandleIsOpen(raw));
}

TEST(ScopedHandles, AFailedOpenOwnsNothing) {
  CScopedHandle none(CreateFileA("C:\\no such folder here\\file.txt", GENERIC_READ, 0, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  EXPECT_EQ(none.Get(), INVALID_HANDLE_VALUE);
  EXPECT_FALSE(none) << "INVALID_HANDLE_VALUE is no handle";
  EXPECT_FALSE(CScopedHandle(nullptr));
}

TEST(ScopedHandles, ReleaseGivesTheHandleAwayAndResetFreesTheOldOne) {
  HANDLE kept = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  HANDLE replaced = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  {
    CScopedHandle owner(replaced);
    // Reset closes the handle it held before it takes the new one, so replaced is gone at once.
    owner.Reset(kept);
    EXPECT_FALSE(KernelHandleIsOpen(replaced));
    // Release hands the handle back and empties the owner, so the scope end must leave kept open.
    EXPECT_EQ(owner.Release(), kept);
    EXPECT_FALSE(owner);
  }
  EXPECT_TRUE(KernelHandleIsOpen(kept));
  // Gives kept to a new owner so the event is still closed when the test ends.
  CScopedHandle cleanup(kept);
}

TEST(ScopedHandles, AFailedFindOwnsNothingAndAFoundOneIsClosed) {
  WIN32_FIND_DATAA found{};
  // FindFirstFileA reports failure as INVALID_HANDLE_VALUE, which the find owner must also treat
  // as empty.
  CScopedFindHandle none(FindFirstFileA("C:\\no such folder here\\*.*", &found));
  EXPECT_FALSE(none);

  char system[MAX_PATH] = "";
  ASSERT_GT(GetSystemDirectoryA(system, MAX_PATH), 0u);
  HANDLE raw = INVALID_HANDLE_VALUE;
  {
    // The system directory always holds entries, so the search succeeds and has a next entry to
    // enumerate.
    CScopedFindHandle search(FindFirstFileA((std::string(system) + "\\*.*").c_str(), &found));
    ASSERT_TRUE(search);
    raw = search.Get();
    EXPECT_TRUE(FindNextFileA(raw, &found));
  }
  EXPECT_FALSE(FindNextFileA(raw, &found));  // closed: the handle no longer enumerates
}

TEST(ScopedHandles, ARegistryKeyIsClosedWithItsScope) {
  HKEY raw = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software", 0, KEY_READ, &raw), ERROR_SUCCESS);
  {
    CScopedRegKey key(raw);
    EXPECT_EQ(RegQueryInfoKeyA(key.Get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                               nullptr, nullptr, nullptr, nullptr, nullptr),
              ERROR_SUCCESS);
  }
  // The same raw key fails once its owner has closed it at the end of the scope.
  EXPECT_NE(RegQueryInfoKeyA(raw, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                             nullptr, nullptr, nullptr, nullptr),
            ERROR_SUCCESS);
}

TEST(ScopedHandles, ASelectedFontGoesBackOutBeforeItIsDeleted) {
  CClientDC screen(nullptr);
  CCompatibleDC memory(screen);
  ASSERT_NE(static_cast<HDC>(memory), nullptr);
  // The memory context's own font, kept so the test can check it is put back.
  const HGDIOBJ original = GetCurrentObject(memory, OBJ_FONT);
  HFONT raw = nullptr;
  {
    CScopedGdiObject<HFONT> font(MakeFont());
    raw = font.Get();
    CScopedSelection selected(memory, font.Get());
    EXPECT_EQ(GetCurrentObject(memory, OBJ_FONT), raw);
  }
  // The selection ended first (declared last), so the context holds its own font again and
  // the deleted font was not in use.
  EXPECT_EQ(GetCurrentObject(memory, OBJ_FONT), original);
  // DeleteObject will not delete an object still selected into a context, so this also shows the
  // selection ended first.
  EXPECT_FALSE(GdiObjectExists(raw));
}

}  // namespace
