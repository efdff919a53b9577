// Window shape, moving and showing on the memory desktop.
#include "platform/memory/MemoryDesktop.h"

namespace tintara {
namespace {

// Whether the pixel centre (cx, cy) lies in the box once its corners are cut by an
// ellipse of the given size.
bool InsideRoundedBox(const Rect& box, Size ellipse, double cx, double cy) {
  if (cx < box.left || cx >= box.Right() || cy < box.top || cy >= box.Bottom()) return false;
  if (ellipse.width <= 0 || ellipse.height <= 0) return true;
  const double rx = ellipse.width / 2.0;
  // The nearest point of the inner box, which is the box shrunk by the two radii on every side.
  // Clamping the centre to it finds the corner ellipse's centre when the pixel lies in a corner.
  // Example: box 0,0 sized 10 x 10 with ellipse 4 x 4 gives rx 2. Pixel (0,0) has centre 0.5,0.5
  // and clamps to 2,2.
  const double ry = ellipse.height / 2.0;
  double ex = cx;
  double ey = cy;
  if (cx < box.left + rx) ex = box.left + rx;
  if (cx > box.Right() - rx) ex = box.Right() - rx;
  if (cy < box.top + ry) ey = box.top + ry;
  if (cy > box.Bottom() - ry) ey = box.Bottom() - ry;
  // Away from the corners the box is square; in a corner the ellipse decides.
  if (ex == cx || ey == cy) return true;
  // Dividing by the radii turns the ellipse test into a unit-circle test. In the example, dx = dy
  // = -0.75, and 0.5625 + 0.5625 = 1.125 > 1, so that corner pixel is cut away.
  const double dx = (cx - ex) / rx;
  const double dy = (cy - ey) / ry;
  return dx * dx + dy * dy <= 1.0;
}

}  // namespace

bool MemoryRegion::Contains(Point pixel) const {
  // Each pixel is tested at its centre by adding 0.5. A region with no parts contains nothing.
  const double cx = pixel.x + 0.5;
  const double cy = pixel.y + 0.5;
  for (const Part& part : parts) {
    if (InsideRoundedBox(part.box, part.ellipse, cx, cy)) return true;
  }
  return false;
}

RegionHandle MemoryDesktop::NewRegion(MemoryRegion region) {
  const RegionHandle handle = nextRegion_;
  // Handles step by 0x10 and are never handed out again, so a deleted handle stays unknown to
  // every later call.
  nextRegion_ += 0x10;
  regions[handle] = std::move(region);
  return handle;
}

RegionHandle MemoryDesktop::CreateRoundRectRegion(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                                  std::int32_t y2, std::int32_t ellipseWidth,
                                                  std::int32_t ellipseHeight) {
  RegionHandle handle = 0;
  if (!Enter("CreateRoundRectRegion")) {
    // As the system makes it: the right and bottom edges stay outside.
    MemoryRegion region;
    // With x1 0 and x2 100 the box is 99 wide, so it covers pixels 0 to 98.
    region.parts.push_back({{x1, y1, x2 - x1 - 1, y2 - y1 - 1}, {ellipseWidth, ellipseHeight}});
    handle = NewRegion(std::move(region));
  }
  // The call is logged even when injection made it fail, with result 0, so tests can compare
  // regionCalls either way.
  regionCalls.push_back({"CreateRoundRectRgn",
                         {x1, y1, x2, y2, ellipseWidth, ellipseHeight},
                         static_cast<std::int64_t>(handle)});
  return handle;
}

RegionHandle MemoryDesktop::CreateRectRegion(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                             std::int32_t y2) {
  RegionHandle handle = 0;
  if (!Enter("CreateRectRegion")) {
    MemoryRegion region;
    // Unlike the rounded region, this keeps the full x2 - x1 by y2 - y1.
    region.parts.push_back({{x1, y1, x2 - x1, y2 - y1}, {0, 0}});
    handle = NewRegion(std::move(region));
  }
  regionCalls.push_back({"CreateRectRgn", {x1, y1, x2, y2}, static_cast<std::int64_t>(handle)});
  return handle;
}

bool MemoryDesktop::CombineRegionsOr(RegionHandle destination, RegionHandle first,
                                     RegionHandle second) {
  bool done = false;
  // Any unknown handle fails the call. The union is built in a separate list before it is
  // assigned, so the destination may also be first or second.
  if (!Enter("CombineRegionsOr") && regions.count(destination) != 0 && regions.count(first) != 0 &&
      regions.count(second) != 0) {
    MemoryRegion united;
    united.parts = regions[first].parts;
    const auto& more = regions[second].parts;
    united.parts.insert(united.parts.end(), more.begin(), more.end());
    regions[destination].parts = std::move(united.parts);
    done = true;
  }
  regionCalls.push_back({"CombineRgn",
                         {static_cast<std::int64_t>(destination), static_cast<std::int64_t>(first),
                          static_cast<std::int64_t>(second)},
                         done ? 1 : 0});
  return done;
}

bool MemoryDesktop::DeleteRegion(RegionHandle region) {
  bool done = false;
  // A region a window owns is the system's: the program can no longer delete it.
  if (!Enter("DeleteRegion")) {
    const auto it = regions.find(region);
    // Unknown handles also give false, and they are still logged.
    if (it != regions.end() && it->second.owner == 0) {
      regions.erase(it);
      done = true;
    }
  }
  regionCalls.push_back({"DeleteObject", {static_cast<std::int64_t>(region)}, done ? 1 : 0});
  return done;
}

std::int32_t MemoryDesktop::SetWindowRegion(WindowHandle window, RegionHandle region, bool redraw) {
  std::int32_t result = 0;
  const auto it = regions.find(region);
  if (!Enter("SetWindowRegion") && windows.count(window) != 0 && it != regions.end() &&
      it->second.owner == 0) {
    const auto previous = windowRegions.find(window);
    // The region the window held before is freed by the system when a new one is set, so it leaves
    // the live regions.
    if (previous != windowRegions.end()) regions.erase(previous->second);
    // From here DeleteRegion and another SetWindowRegion refuse this handle. It goes away only
    // when the window takes another region or is destroyed.
    it->second.owner = window;
    windowRegions[window] = region;
    result = 1;
  }
  regionCalls.push_back(
      {"SetWindowRgn",
       {static_cast<std::int64_t>(window), static_cast<std::int64_t>(region), redraw ? 1 : 0},
       result});
  return result;
}

bool MemoryDesktop::WindowContains(WindowHandle window, Point pixel) const {
  const auto w = windows.find(window);
  if (w == windows.end()) return false;
  const auto r = windowRegions.find(window);
  // at throws if the mapped handle has been removed from regions.
  if (r != windowRegions.end()) return regions.at(r->second).Contains(pixel);
  const auto p = placements.find(window);
  if (p == placements.end()) return false;
  // Window coordinates start at the window's top-left, so only the size counts. A window without a
  // placement contains nothing.
  return Rect{0, 0, p->second.bounds.width, p->second.bounds.height}.Contains(pixel);
}

void MemoryDesktop::DestroyWindow(WindowHandle window) {
  const auto r = windowRegions.find(window);
  if (r != windowRegions.end()) {
    // The region is freed together with its window, so no owned region is left behind.
    regions.erase(r->second);
    windowRegions.erase(r);
  }
  placements.erase(window);
  windows.erase(window);
}

void MemoryDesktop::ReleaseMouseCapture() {
  // Only the log entry matters here. SendSystemCommand reads it to tell whether a drag start
  // followed a capture release.
  Enter("ReleaseMouseCapture");
}

std::int64_t MemoryDesktop::SendSystemCommand(WindowHandle window, std::uint32_t command,
                                              std::int64_t lParam) {
  // This is read before Enter appends this call's own name, which would otherwise be the last
  // entry.
  const bool afterRelease = !calls.empty() && calls.back() == "ReleaseMouseCapture";
  Enter("SendSystemCommand");
  systemCommands.push_back({window, command, lParam, afterRelease});
  return 0;
}

std::vector<WindowHandle> MemoryDesktop::DragStarts() const {
  std::vector<WindowHandle> starts;
  for (const MemorySystemCommand& c : systemCommands) {
    // Only a command sent with lParam 0, immediately after ReleaseMouseCapture, counts as a drag
    // start.
    if (c.command == kSysCommandDragMove && c.lParam == 0 && c.afterCaptureRelease) {
      starts.push_back(c.window);
    }
  }
  return starts;
}

bool MemoryDesktop::RestoreWindow(WindowHandle window) {
  // A restore that was made to fail is not added to restoredWindows. An unknown window is added
  // but gives false.
  if (Enter("RestoreWindow")) return false;
  restoredWindows.push_back(window);
  if (windows.count(window) == 0) return false;
  // operator[] creates a hidden placement for a window that lacks one, so that call returns false
  // and leaves the window visible.
  MemoryWindowPlacement& placement = placements[window];
  const bool wasVisible = placement.visible;
  placement.visible = true;
  placement.minimized = false;
  return wasVisible;
}

Rect MemoryDesktop::DesktopBounds() {
  Enter("DesktopBounds");
  return desktopBounds;
}

std::int32_t MemoryDesktop::PrimaryScreenWidth() {
  Enter("PrimaryScreenWidth");
  return primaryScreenWidth;
}

Rect MemoryDesktop::WindowBounds(WindowHandle window) {
  Enter("WindowBounds");
  const auto it = placements.find(window);
  // An unknown window gives an empty Rect.
  return it == placements.end() ? Rect{} : it->second.bounds;
}

Rect MemoryDesktop::WorkAreaOf(WindowHandle window) {
  Enter("WorkAreaOf");
  if (workAreas.empty()) return desktopBounds;
  const auto it = placements.find(window);
  if (it != placements.end()) {
    const Rect& b = it->second.bounds;
    // The centre uses integer division: left 100 and width 301 give cx 250.
    const int cx = b.left + b.width / 2;
    const int cy = b.top + b.height / 2;
    for (const Rect& area : workAreas) {
      // Left and top edges are inside and right and bottom edges are outside. So a centre at x
      // 1920 is not in an area from 0 that is 1920 wide.
      if (cx >= area.left && cx < area.left + area.width && cy >= area.top &&
          cy < area.top + area.height) {
        return area;
      }
    }
  }
  // With no placement, or no area holding the centre, the first work area is used.
  return workAreas.front();
}

}  // namespace tintara
