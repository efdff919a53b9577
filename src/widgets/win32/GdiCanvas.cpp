#include "widgets/win32/GdiCanvas.h"

#include <algorithm>

#include "platform/PlatformError.h"
#include "platform/win32/DibHeaders.h"
#include "widgets/NearestScaling.h"
#include "widgets/win32/TextConversion.h"

namespace tintara::win32 {
namespace {

COLORREF ToColorRef(TColor color) {
  return static_cast<COLORREF>(color & 0x00FFFFFFu);
}

RECT ToRect(const Rect& rect) {
  return {rect.left, rect.top, rect.Right(), rect.Bottom()};
}

// A pen as the toolkit describes it, selected for the guard's lifetime. Dotted lines
// leave their gaps alone, as the window system's shapes do on a plain background.
class SelectedPen {
 public:
  SelectedPen(HDC dc, const tintara::Pen& pen)
      : pen_(pen.style == PenStyle::Clear
                 ? nullptr
                 : CreatePen(pen.style == PenStyle::Dot ? PS_DOT : PS_SOLID,
                             pen.width > 0 ? pen.width : 1, ToColorRef(pen.color))),
        selection_(dc, pen_ ? static_cast<HGDIOBJ>(pen_.get()) : GetStockObject(NULL_PEN)),
        dc_(dc),
        previousMode_(SetBkMode(dc, TRANSPARENT)) {}
  ~SelectedPen() { SetBkMode(dc_, previousMode_); }
  SelectedPen(const SelectedPen&) = delete;
  SelectedPen& operator=(const SelectedPen&) = delete;

 private:
  OwnedPen pen_;
  SelectionGuard selection_;
  HDC dc_;
  int previousMode_;
};

class SelectedBrush {
 public:
  SelectedBrush(HDC dc, std::optional<TColor> color)
      : brush_(color ? CreateSolidBrush(ToColorRef(*color)) : nullptr),
        selection_(dc, brush_ ? static_cast<HGDIOBJ>(brush_.get()) : GetStockObject(NULL_BRUSH)) {}
  SelectedBrush(const SelectedBrush&) = delete;
  SelectedBrush& operator=(const SelectedBrush&) = delete;

 private:
  OwnedBrush brush_;
  SelectionGuard selection_;
};

UINT AlignmentFormat(TextAlign align) {
  switch (align) {
    case TextAlign::Right:
      return DT_RIGHT;
    case TextAlign::Center:
      return DT_CENTER;
    case TextAlign::Left:
      break;
  }
  return DT_LEFT;
}

}  // namespace

GdiCanvas::GdiCanvas(HDC dc, GdiResources& resources, int dpi)
    : dc_(dc), resources_(resources), dpi_(dpi), outermost_(SaveDC(dc)) {}

GdiCanvas::~GdiCanvas() {
  // Whatever Save calls were left open, the DC goes back to how it came.
  if (outermost_ != 0) RestoreDC(dc_, outermost_);
}

void GdiCanvas::Save() {
  saved_.push_back(SaveDC(dc_));
}

void GdiCanvas::Restore() {
  if (saved_.empty()) return;
  if (saved_.back() != 0) RestoreDC(dc_, saved_.back());
  saved_.pop_back();
}

void GdiCanvas::Translate(std::int32_t dx, std::int32_t dy) {
  OffsetViewportOrgEx(dc_, dx, dy, nullptr);
}

void GdiCanvas::IntersectClip(const Rect& rect) {
  // Logical coordinates: the system maps them through the moved origin.
  IntersectClipRect(dc_, rect.left, rect.top, rect.Right(), rect.Bottom());
}

void GdiCanvas::IntersectClipShape(RegionShape shape, const Rect& box, Size ellipse) {
  OwnedRegion region;
  switch (shape) {
    case RegionShape::Rectangle:
      region.reset(CreateRectRgn(box.left, box.top, box.Right(), box.Bottom()));
      break;
    case RegionShape::RoundRect:
      region.reset(CreateRoundRectRgn(box.left, box.top, box.Right(), box.Bottom(), ellipse.width,
                                      ellipse.height));
      break;
    case RegionShape::Ellipse:
      region.reset(CreateEllipticRgn(box.left, box.top, box.Right(), box.Bottom()));
      break;
  }
  if (!region) {
    // Without the shape nothing may show rather than everything.
    IntersectClipRect(dc_, 0, 0, 0, 0);
    return;
  }
  // A region is in device coordinates while the box is in logical ones: move it to where
  // the logical origin lies on the device (the painter moves the viewport origin; the
  // window origin is honoured as well).
  POINT window{};
  POINT viewport{};
  GetWindowOrgEx(dc_, &window);
  GetViewportOrgEx(dc_, &viewport);
  OffsetRgn(region.get(), viewport.x - window.x, viewport.y - window.y);
  // Combined with the clip in force, so the shape cannot paint outside the control or
  // the area being repainted; Restore takes it off again. The DC keeps its own copy.
  ExtSelectClipRgn(dc_, region.get(), RGN_AND);
}

void GdiCanvas::FillRect(const Rect& rect, TColor color) {
  if (rect.Empty()) return;
  const OwnedBrush brush(CreateSolidBrush(ToColorRef(color)));
  const RECT area = ToRect(rect);
  ::FillRect(dc_, &area, brush.get());
}

void GdiCanvas::FrameRect(const Rect& rect, const tintara::Pen& pen) {
  if (rect.Empty() || pen.style == PenStyle::Clear) return;
  const SelectedPen selectedPen(dc_, pen);
  const SelectedBrush noBrush(dc_, std::nullopt);
  Rectangle(dc_, rect.left, rect.top, rect.Right(), rect.Bottom());
}

void GdiCanvas::DrawRectangle(const Rect& rect, std::optional<TColor> brush,
                              const tintara::Pen& pen) {
  const SelectedPen selectedPen(dc_, pen);
  const SelectedBrush selectedBrush(dc_, brush);
  Rectangle(dc_, rect.left, rect.top, rect.Right(), rect.Bottom());
}

void GdiCanvas::DrawRoundRect(const Rect& rect, std::int32_t ellipseWidth,
                              std::int32_t ellipseHeight, std::optional<TColor> brush,
                              const tintara::Pen& pen) {
  const SelectedPen selectedPen(dc_, pen);
  const SelectedBrush selectedBrush(dc_, brush);
  RoundRect(dc_, rect.left, rect.top, rect.Right(), rect.Bottom(), ellipseWidth, ellipseHeight);
}

void GdiCanvas::DrawEllipse(const Rect& rect, std::optional<TColor> brush,
                            const tintara::Pen& pen) {
  const SelectedPen selectedPen(dc_, pen);
  const SelectedBrush selectedBrush(dc_, brush);
  Ellipse(dc_, rect.left, rect.top, rect.Right(), rect.Bottom());
}

// Painting happens again at every exposure, so a resource that cannot be had is left
// out of the picture rather than reported: a report from inside painting would come
// back with each repaint.
void GdiCanvas::WriteText(const Rect& rect, std::u16string_view text, const tintara::Font& font,
                          TextAlign align) {
  if (text.empty()) return;
  HFONT handle = nullptr;
  try {
    handle = resources_.FontFor(font);
  } catch (const PlatformError&) {
    return;
  }
  const SelectionGuard selectedFont(dc_, handle);
  const int previousMode = SetBkMode(dc_, TRANSPARENT);
  const COLORREF previousColor = SetTextColor(dc_, ToColorRef(font.color));
  RECT area = ToRect(rect);
  const std::wstring wide = Wide(text);
  DrawTextW(dc_, wide.c_str(), static_cast<int>(wide.size()), &area,
            DT_SINGLELINE | DT_NOPREFIX | DT_TOP | AlignmentFormat(align));
  SetTextColor(dc_, previousColor);
  SetBkMode(dc_, previousMode);
}

void GdiCanvas::DrawBorrowedIcon(IconHandle icon, const Rect& rect, const Rect& clip) {
  if (icon == 0 || clip.Empty()) return;
  const SavedDCState state(dc_);
  IntersectClipRect(dc_, clip.left, clip.top, clip.Right(), clip.Bottom());
  // Width and height 0 without DI_DEFAULTSIZE: the icon's own size. Scaled down, whole
  // pixels are kept, as when the icon is captured.
  SetStretchBltMode(dc_, COLORONCOLOR);
  DrawIconEx(dc_, rect.left, rect.top, reinterpret_cast<HICON>(static_cast<std::uintptr_t>(icon)),
             rect.width, rect.height, 0, nullptr, DI_NORMAL);
}

void GdiCanvas::DrawResourceIcon(int resourceId, const Rect& rect) {
  if (rect.Empty()) return;
  HICON icon = nullptr;
  try {
    icon = resources_.IconResource(resourceId, rect.width, rect.height);
  } catch (const PlatformError&) {
    return;
  }
  DrawIconEx(dc_, rect.left, rect.top, icon, rect.width, rect.height, 0, nullptr, DI_NORMAL);
}

void GdiCanvas::DrawResourceBitmap(int resourceId, const Rect& rect, BitmapFit fit, bool alpha) {
  if (rect.Empty()) return;
  try {
    if (fit == BitmapFit::Unscaled) {
      const SavedDCState state(dc_);
      IntersectClipRect(dc_, rect.left, rect.top, rect.Right(), rect.Bottom());
      DrawPicture(dc_, resources_.BitmapResourceAt(resourceId, alpha, dpi_), rect.left, rect.top);
    } else if (alpha) {
      // Resampled once to the size: AlphaBlend's own stretching picks pixels and
      // makes the tile's soft shadow ragged.
      DrawPicture(dc_, resources_.ScaledBitmapResource(resourceId, alpha, rect.width, rect.height),
                  rect.left, rect.top);
    } else {
      DrawPictureStretched(dc_, resources_.BitmapResource(resourceId, alpha), ToRect(rect));
    }
  } catch (const PlatformError&) {
    return;
  }
}

void GdiCanvas::DrawPixels(const PixelImage& image, const Rect& rect) {
  if (rect.Empty() || image.width <= 0 || image.height <= 0 ||
      image.pixels.size() < static_cast<std::size_t>(image.width) * image.height) {
    return;
  }
  // TColor is 0x00BBGGRR; a 32-bit DIB pixel is the bytes blue, green, red, unused.
  std::vector<std::uint32_t> bgr(image.pixels.size());
  for (std::size_t i = 0; i < bgr.size(); ++i) {
    const TColor c = image.pixels[i];
    bgr[i] = ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
  }
  const BITMAPINFO info = TopDownDib(image.width, image.height);
  const int previousMode = SetStretchBltMode(dc_, COLORONCOLOR);
  StretchDIBits(dc_, rect.left, rect.top, rect.width, rect.height, 0, 0, image.width, image.height,
                bgr.data(), &info, DIB_RGB_COLORS, SRCCOPY);
  SetStretchBltMode(dc_, previousMode);
}

void GdiCanvas::DrawScaledBgrx(const BgrxImageView& image, const Rect& rect) {
  if (rect.Empty() || image.width <= 0 || image.height <= 0) return;
  // Only what can show is scaled: the part of the rectangle inside the clip.
  RECT clipBox{};
  if (GetClipBox(dc_, &clipBox) == ERROR) return;
  const Rect visible = Intersection(rect, {clipBox.left, clipBox.top, clipBox.right - clipBox.left,
                                           clipBox.bottom - clipBox.top});
  if (visible.Empty()) return;
  // A strip of rows at a time, through a 64 KB buffer: one for a whole screen-wide band
  // would be a large allocation at every paint, which costs many times the scaling
  // itself (under Wine about 2.4 ms against 0.1 ms for a 1280 x 204 band).
  constexpr std::int32_t kStripPixels = 16384;
  const std::int32_t stripRows = std::clamp(kStripPixels / visible.width, 1, visible.height);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(visible.width) *
                                    static_cast<std::size_t>(stripRows));
  BITMAPINFO info = TopDownDib(visible.width, 0);
  for (std::int32_t top = 0; top < visible.height; top += stripRows) {
    const std::int32_t rows = std::min(stripRows, visible.height - top);
    ScaleNearest(image, rect.Extent(),
                 {visible.left - rect.left, visible.top - rect.top + top, visible.width, rows},
                 pixels.data(), visible.width);
    info.bmiHeader.biHeight = -rows;
    // Already at its size: copied one to one, through the clip.
    SetDIBitsToDevice(dc_, visible.left, visible.top + top, static_cast<DWORD>(visible.width),
                      static_cast<DWORD>(rows), 0, 0, 0, static_cast<UINT>(rows), pixels.data(),
                      &info, DIB_RGB_COLORS);
  }
}

}  // namespace tintara::win32
