#include "widgets/win32/BufferedPaint.h"

#include "platform/win32/DibHeaders.h"

namespace tintara::win32 {

BufferedPaint::BufferedPaint(HWND window) : session_(window) {
  const RECT& area = session_.area();
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  if (session_.dc() == nullptr || !memory_ || width <= 0 || height <= 0) return;
  // A section of the process's own memory rather than a device bitmap: it is given
  // back whole when the paint ends, where a device bitmap's pixels (under Wine) come
  // from an allocator that keeps a painted window's worth of memory long after.
  void* bits = nullptr;
  const BITMAPINFO header = TopDownDib(width, height);
  bitmap_.reset(CreateDIBSection(session_.dc(), &header, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!bitmap_ || bits == nullptr) return;
  previousBitmap_ = SelectObject(memory_.get(), bitmap_.get());
  if (previousBitmap_ == nullptr || previousBitmap_ == HGDI_ERROR) return;
  // Drawing code works in client coordinates whichever part is being painted.
  SetViewportOrgEx(memory_.get(), -area.left, -area.top, nullptr);
  buffered_ = true;
}

BufferedPaint::~BufferedPaint() {
  if (!buffered_) return;
  const RECT& area = session_.area();
  BitBlt(session_.dc(), area.left, area.top, area.right - area.left, area.bottom - area.top,
         memory_.get(), area.left, area.top, SRCCOPY);
  SelectObject(memory_.get(), previousBitmap_);
}

}  // namespace tintara::win32
