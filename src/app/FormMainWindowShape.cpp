#include "app/FormMainWindowShape.h"

namespace tintara {

void ApplyWindowRegion(Form& window) {
  DesktopServices& desktop = window.Desktop();
  // A region is in the window's own pixels: its size there, and the corner ellipse and
  // squares at its scale, so the squares still cover the rounded bottom corners.
  const std::int32_t w = window.DeviceExtent().width;
  const std::int32_t h = window.DeviceExtent().height;
  const std::int32_t ellipse = window.Scale().ToDevice(6);
  const std::int32_t corner = window.Scale().ToDevice(3);
  // The system leaves the right and bottom edges out of a rounded region, hence + 1.
  WindowRegion region = WindowRegion::RoundRect(desktop, 0, 0, w + 1, h + 1, ellipse, ellipse);
  AddRectToRegion(desktop, region, 0, h - corner, corner, h + 1);
  AddRectToRegion(desktop, region, w - corner, h - corner, w, h);
  // On failure the region stays ours and goes when `region` does.
  region.GiveToWindow(window.Handle());
}

void AddRectToRegion(DesktopServices& desktop, WindowRegion& region, std::int32_t x1,
                     std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  const WindowRegion rectangle = WindowRegion::Rectangular(desktop, x1, y1, x2, y2);
  region.Unite(rectangle);
}

void StartWindowDrag(DesktopServices& desktop, WindowHandle window) {
  desktop.ReleaseMouseCapture();
  desktop.SendSystemCommand(window, kSysCommandDragMove, 0);
}

}  // namespace tintara
