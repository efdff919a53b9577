/*
 * Lets controls draw in design coordinates on a device canvas. Each call adds the tracked design
 * origin to its rectangle, converts it to device pixels with DisplayScale and passes it on.
 * Translate only moves that origin. Save and Restore push and pop the origin together with the
 * device's own saved state, so the two stacks stay paired. At any scale other than the design's,
 * dotted pens become filled dots. Icons keep their own pixels or are enlarged only by a whole
 * multiple.
 */
#include "widgets/ScaledCanvas.h"

#include <algorithm>

namespace tintara {
namespace {

// A dotted line's dot and gap, as the window system draws a one-pixel dotted pen.
constexpr std::int32_t kDot = 3;

}  // namespace

void ScaledCanvas::Save() {
  // The origin is saved here and not on the device, because Translate never reaches the device
  // canvas.
  saved_.push_back(origin_);
  device_.Save();
}

void ScaledCanvas::Restore() {
  // An unmatched Restore is ignored and not passed on, which keeps the origin stack and the
  // device's saves in step.
  if (saved_.empty()) return;
  origin_ = saved_.back();
  saved_.pop_back();
  device_.Restore();
}

void ScaledCanvas::Translate(std::int32_t dx, std::int32_t dy) {
  origin_.x += dx;
  origin_.y += dy;
}

Rect ScaledCanvas::Device(const Rect& rect) const {
  return scale_.ToDevice(rect.Offset(origin_.x, origin_.y));
}

Pen ScaledCanvas::Device(const Pen& pen) const {
  Pen scaled = pen;
  // A zero width counts as one design pixel before scaling, so the pen keeps a visible width at
  // every scale.
  scaled.width = scale_.ToDevice(pen.width > 0 ? pen.width : 1);
  return scaled;
}

void ScaledCanvas::IntersectClip(const Rect& rect) {
  device_.IntersectClip(Device(rect));
}

void ScaledCanvas::IntersectClipShape(RegionShape shape, const Rect& box, Size ellipse) {
  device_.IntersectClipShape(shape, Device(box), scale_.ToDevice(ellipse));
}

void ScaledCanvas::FillRect(const Rect& rect, TColor color) {
  device_.FillRect(Device(rect), color);
}

void ScaledCanvas::FrameRect(const Rect& rect, const Pen& pen) {
  if (pen.style == PenStyle::Dot && !scale_.IsDesign()) {
    DrawDots(rect, pen.color);
    return;
  }
  device_.FrameRect(Device(rect), Device(pen));
}

void ScaledCanvas::DrawRectangle(const Rect& rect, std::optional<TColor> brush, const Pen& pen) {
  if (pen.style == PenStyle::Dot && !scale_.IsDesign()) {
    // The fill goes first so that the dots are drawn on top of it.
    if (brush) device_.FillRect(Device(rect), *brush);
    DrawDots(rect, pen.color);
    return;
  }
  device_.DrawRectangle(Device(rect), brush, Device(pen));
}

void ScaledCanvas::DrawDots(const Rect& rect, TColor color) {
  if (rect.Empty()) return;
  const auto dots = [&](Rect edge, bool across) {
    // Along an edge 8 long, dots start at 0 and 6. The second is cut to min(3, 8 - 6) = 2.
    const std::int32_t length = across ? edge.width : edge.height;
    for (std::int32_t at = 0; at < length; at += 2 * kDot) {
      const std::int32_t dot = std::min(kDot, length - at);
      // This is this canvas's own FillRect, so each dot is offset and scaled like any other design
      // rectangle.
      FillRect(
          across ? Rect{edge.left + at, edge.top, dot, 1} : Rect{edge.left, edge.top + at, 1, dot},
          color);
    }
  };
  // Edges that fall on one another (a rectangle one pixel high or wide) are drawn once.
  dots({rect.left, rect.top, rect.width, 1}, true);
  if (rect.height > 1) dots({rect.left, rect.Bottom() - 1, rect.width, 1}, true);
  if (rect.height > 2) {
    // The sides skip the top and bottom rows, which are already dotted. A 5-high rectangle gets
    // side runs of 3 starting at top + 1.
    dots({rect.left, rect.top + 1, 1, rect.height - 2}, false);
    if (rect.width > 1) dots({rect.Right() - 1, rect.top + 1, 1, rect.height - 2}, false);
  }
}

void ScaledCanvas::DrawRoundRect(const Rect& rect, std::int32_t ellipseWidth,
                                 std::int32_t ellipseHeight, std::optional<TColor> brush,
                                 const Pen& pen) {
  // The corner ellipse sizes are scaled like lengths.
  device_.DrawRoundRect(Device(rect), scale_.ToDevice(ellipseWidth), scale_.ToDevice(ellipseHeight),
                        brush, Device(pen));
}

void ScaledCanvas::DrawEllipse(const Rect& rect, std::optional<TColor> brush, const Pen& pen) {
  device_.DrawEllipse(Device(rect), brush, Device(pen));
}

void ScaledCanvas::WriteText(const Rect& rect, std::u16string_view text, const Font& font,
                             TextAlign align) {
  // The font is converted with the same scale as the rectangle it is written in.
  device_.WriteText(Device(rect), text, scale_.ToDevice(font), align);
}

void ScaledCanvas::DrawBorrowedIcon(IconHandle icon, const Rect& rect, const Rect& clip) {
  // At its own size an icon keeps its own pixels; only where it goes is scaled.
  const Rect target = rect.width == 0 && rect.height == 0
                          ? Rect{scale_.ToDevice(rect.left + origin_.x),
                                 scale_.ToDevice(rect.top + origin_.y), 0, 0}
                          : Device(rect);
  // The clip is always converted in full, so the icon is cut off at the control's device bounds.
  device_.DrawBorrowedIcon(icon, target, Device(clip));
}

void ScaledCanvas::DrawCenteredIcon(IconHandle icon, Size size, bool scaled, const Rect& area) {
  // Enlarged only by whole multiples, so every pixel of the icon stays a square of
  // pixels: at twice the design's DPI a 32-pixel icon fills its area as at 96 dpi.
  const int times = scale_.Dpi() / DisplayScale::kDesignDpi;
  // When the DPI is below twice the design's, times is 0 or 1 and the icon goes as asked. At
  // exactly twice the design's DPI, a 16 x 16 icon is passed as 32 x 32 with scaling forced on.
  if (times > 1) {
    device_.DrawCenteredIcon(icon, {size.width * times, size.height * times}, true, Device(area));
  } else {
    device_.DrawCenteredIcon(icon, size, scaled, Device(area));
  }
}

void ScaledCanvas::DrawResourceIcon(int resourceId, const Rect& rect) {
  device_.DrawResourceIcon(resourceId, Device(rect));
}

void ScaledCanvas::DrawResourceBitmap(int resourceId, const Rect& rect, BitmapFit fit, bool alpha) {
  device_.DrawResourceBitmap(resourceId, Device(rect), fit, alpha);
}

void ScaledCanvas::DrawPixels(const PixelImage& image, const Rect& rect) {
  device_.DrawPixels(image, Device(rect));
}

void ScaledCanvas::DrawScaledBgrx(const BgrxImageView& image, const Rect& rect) {
  device_.DrawScaledBgrx(image, Device(rect));
}

}  // namespace tintara
