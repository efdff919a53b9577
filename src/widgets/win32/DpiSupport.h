#pragma once

#include <windows.h>

#include "widgets/win32/OwnedHandles.h"

namespace tintara::win32 {

// The DPI calls of newer systems, looked up at run time: the program also runs where
// they are missing, at the system-wide DPI.

// The system-wide DPI: GetDpiForSystem, else the screen's LOGPIXELSY.
int SystemDpi();
// The window's own DPI (GetDpiForWindow, which follows the monitor for per-monitor
// aware windows), else the system-wide one.
int WindowDpi(HWND window);
// A system metric at a DPI: GetSystemMetricsForDpi, else the system-wide metric
// scaled from the system-wide DPI.
int SystemMetricForDpi(int index, int dpi);

// The image of an icon resource at width x height: the image of exactly that size when
// the icon has one, else drawn down from the next larger image by the common controls
// (LoadIconWithScaleDown), else the system's choice (LoadImageW). Null when the
// resource is missing.
OwnedIcon LoadIconAtSize(HINSTANCE instance, int resourceId, int width, int height);

}  // namespace tintara::win32
