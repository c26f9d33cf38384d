// CToolBar: a toolbar whose buttons come from a toolbar resource (button size and the list
// of command ids, 0 for a separator) with the pictures in the bitmap of the same number.
// Tool tips come from the commands' prompt strings. The bar docks on any side of its frame:
// drag it by its gripper (or any place between buttons) to another side.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/scoped_handles.h"
#include "framework/wnd.h"

// The items of a toolbar resource: button width and height, count, then the command ids,
// either in 16-bit fields after a version word of 1 or in 32-bit fields without one (as
// windres writes it). False when the bytes do not hold such a resource.
struct ToolbarResource {
  int buttonWidth = 0;
  int buttonHeight = 0;
  std::vector<UINT> items;  // 0 stands for a separator
};
bool ParseToolbarResource(const std::uint8_t* bytes, std::size_t size, ToolbarResource& out);

class CToolBar : public CWnd {
 public:
  enum class DockSide { kTop, kBottom, kLeft, kRight };

  ~CToolBar() override;

  bool Create(HWND parent, UINT controlId);
  // Replaces the buttons and pictures by those of toolbar resource `resourceId`, with the
  // pictures drawn for the bar's DPI.
  bool LoadToolBar(UINT resourceId);
  // Loads the bar's pictures and sizes its buttons again for the DPI its window moved to.
  void OnDpiChanged();
  UINT GetResourceId() const { return m_nResourceId; }
  // The command ids of the buttons in order, 0 for separators.
  const std::vector<UINT>& GetItems() const { return m_items; }

  void SetButtonState(UINT id, bool enabled, bool checked);
  bool IsButtonEnabled(UINT id) const;
  bool IsButtonChecked(UINT id) const;

  DockSide GetDockSide() const { return m_side; }
  void SetDockSide(DockSide side);
  bool IsHorizontal() const { return m_side == DockSide::kTop || m_side == DockSide::kBottom; }
  // The size the bar needs when docked on its side.
  SIZE CalcSize() const;

  // Called when the user drops the dragged bar at a screen point.
  std::function<void(POINT)> m_onDrop;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void ApplyLayout();
  void DrawGripper();

  UINT m_nResourceId = 0;
  std::vector<UINT> m_items;
  CScopedImageList m_hImages;
  DockSide m_side = DockSide::kTop;
  bool m_bDragging = false;
};
