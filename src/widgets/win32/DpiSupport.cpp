/*
 * Looks up the newer per-DPI calls of user32 and LoadIconWithScaleDown of comctl32 at run time,
 * and falls back to system-wide answers where they are missing. Each lookup runs once, cached in a
 * function-local static. WindowDpi and SystemMetricForDpi both fall back on SystemDpi.
 * LoadIconAtSize first reads the icon group's directory to decide whether an exact image exists
 * before asking for a scaled-down one.
 */
#include "widgets/win32/DpiSupport.h"

#include <cstdint>
#include <cstring>

#include "widgets/DisplayScale.h"

namespace tintara::win32 {
namespace {

template <typename Function>
Function Lookup(const wchar_t* module, const char* name) {
  const HMODULE handle = GetModuleHandleW(module);
  // GetModuleHandleW only finds a module already loaded in the process; when it is not, the caller
  // takes its fallback.
  if (handle == nullptr) return nullptr;
  // The signature is the documented one; the cast goes through the generic pointer.
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(handle, name)));
}

// One directory entry of an icon group resource, as the resource compiler writes it.
#pragma pack(push, 2)
struct GroupIconEntry {
  BYTE width;  // 0 stands for 256
  BYTE height;
  BYTE colorCount;
  BYTE reserved;
  WORD planes;
  WORD bitCount;
  DWORD bytesInRes;
  WORD id;
};
#pragma pack(pop)

// The group data is a 6-byte header with the entry count at bytes 4 and 5 (little-endian), then
// 14-byte packed entries. The loop stops at the count or at the first entry that would run past
// the resource: a 34-byte resource declaring 3 entries has only 2 read, since 6 + 3 * 14 = 48 >
// 34.
bool HasImageOfSize(HINSTANCE instance, int resourceId, int width, int height) {
  const HRSRC found = FindResourceW(instance, MAKEINTRESOURCEW(resourceId), RT_GROUP_ICON);
  if (found == nullptr) return false;
  const HGLOBAL loaded = LoadResource(instance, found);
  const auto* bytes = static_cast<const std::uint8_t*>(loaded ? LockResource(loaded) : nullptr);
  const DWORD size = SizeofResource(instance, found);
  if (bytes == nullptr || size < 6) return false;
  const WORD count = static_cast<WORD>(bytes[4] | (bytes[5] << 8));
  for (WORD i = 0; i < count && 6 + (i + 1) * sizeof(GroupIconEntry) <= size; ++i) {
    GroupIconEntry entry{};
    std::memcpy(&entry, bytes + 6 + i * sizeof(GroupIconEntry), sizeof entry);
    const int w = entry.width == 0 ? 256 : entry.width;
    const int h = entry.height == 0 ? 256 : entry.height;
    if (w == width && h == height) return true;
  }
  return false;
}

}  // namespace

int SystemDpi() {
  using GetDpiForSystemFunction = UINT(WINAPI*)();
  // Looked up at the first call only; later calls reuse the pointer, null or not.
  static const auto getDpiForSystem =
      Lookup<GetDpiForSystemFunction>(L"user32.dll", "GetDpiForSystem");
  if (getDpiForSystem != nullptr) return static_cast<int>(getDpiForSystem());
  const WindowDC screen(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen.get(), LOGPIXELSY) : 0;
  // Without the call, and with no screen DC or a zero reading, the design DPI is used.
  return dpi > 0 ? dpi : DisplayScale::kDesignDpi;
}

int WindowDpi(HWND window) {
  using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
  static const auto getDpiForWindow =
      Lookup<GetDpiForWindowFunction>(L"user32.dll", "GetDpiForWindow");
  // A null window, or a zero answer as for an invalid window, falls back to the system-wide DPI.
  if (getDpiForWindow != nullptr && window != nullptr) {
    const UINT dpi = getDpiForWindow(window);
    if (dpi > 0) return static_cast<int>(dpi);
  }
  return SystemDpi();
}

int SystemMetricForDpi(int index, int dpi) {
  using GetSystemMetricsForDpiFunction = int(WINAPI*)(int, UINT);
  static const auto getSystemMetricsForDpi =
      Lookup<GetSystemMetricsForDpiFunction>(L"user32.dll", "GetSystemMetricsForDpi");
  if (getSystemMetricsForDpi != nullptr)
    return getSystemMetricsForDpi(index, static_cast<UINT>(dpi));
  // MulDiv rounds the scaled metric: 16 pixels at a system DPI of 96 asked for at 144 gives 24.
  return MulDiv(GetSystemMetrics(index), dpi, SystemDpi());
}

OwnedIcon LoadIconAtSize(HINSTANCE instance, int resourceId, int width, int height) {
  // An exact image skips the scale-down and goes straight to LoadImageW, which picks it; a failed
  // scale-down also ends up there.
  if (!HasImageOfSize(instance, resourceId, width, height)) {
    using LoadIconWithScaleDownFunction = HRESULT(WINAPI*)(HINSTANCE, PCWSTR, int, int, HICON*);
    // Version 6 of the common controls, which the manifest asks for, has it.
    static const auto loadIconWithScaleDown =
        Lookup<LoadIconWithScaleDownFunction>(L"comctl32.dll", "LoadIconWithScaleDown");
    HICON icon = nullptr;
    if (loadIconWithScaleDown != nullptr &&
        SUCCEEDED(
            loadIconWithScaleDown(instance, MAKEINTRESOURCEW(resourceId), width, height, &icon)) &&
        icon != nullptr) {
      return OwnedIcon(icon);
    }
  }
  return OwnedIcon(static_cast<HICON>(
      LoadImageW(instance, MAKEINTRESOURCEW(resourceId), IMAGE_ICON, width, height, 0)));
}

}  // namespace tintara::win32
