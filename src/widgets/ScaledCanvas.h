#pragma once

#include <vector>

#include "widgets/Canvas.h"
#include "widgets/DisplayScale.h"

namespace tintara {

// A canvas in design coordinates over one in device pixels. It keeps the design origin
// itself and converts every rectangle from the form's own coordinates, edge by edge
// (DisplayScale), so what meets in the layout meets on the device and every control
// covers exactly the device pixels that hit-testing gives it. Fonts, pens, corner
// ellipses and clip shapes scale with it; a dotted outline is drawn as dots of the
// scaled length, since a system pen wider than one pixel draws no dots. Pictures the
// device draws at their own size (resource bitmaps at their size, icons) are the
// device canvas's to draw for its DPI; a borrowed icon keeps its own pixels, enlarged
// only by the whole multiple the DPI holds of the design's.
class ScaledCanvas final : public Canvas {
 public:
  ScaledCanvas(Canvas& device, DisplayScale scale) : device_(device), scale_(scale) {}

  void Save() override;
  void Restore() override;
  void Translate(std::int32_t dx, std::int32_t dy) override;
  void IntersectClip(const Rect& rect) override;
  void IntersectClipShape(RegionShape shape, const Rect& box, Size ellipse) override;

  void FillRect(const Rect& rect, TColor color) override;
  void FrameRect(const Rect& rect, const Pen& pen) override;
  void DrawRectangle(const Rect& rect, std::optional<TColor> brush, const Pen& pen) override;
  void DrawRoundRect(const Rect& rect, std::int32_t ellipseWidth, std::int32_t ellipseHeight,
                     std::optional<TColor> brush, const Pen& pen) override;
  void DrawEllipse(const Rect& rect, std::optional<TColor> brush, const Pen& pen) override;
  void WriteText(const Rect& rect, std::u16string_view text, const Font& font,
                 TextAlign align) override;
  void DrawBorrowedIcon(IconHandle icon, const Rect& rect, const Rect& clip) override;
  void DrawCenteredIcon(IconHandle icon, Size size, bool scaled, const Rect& area) override;
  void DrawResourceIcon(int resourceId, const Rect& rect) override;
  void DrawResourceBitmap(int resourceId, const Rect& rect, BitmapFit fit, bool alpha) override;
  void DrawPixels(const PixelImage& image, const Rect& rect) override;
  void DrawScaledBgrx(const BgrxImageView& image, const Rect& rect) override;

 private:
  Rect Device(const Rect& rect) const;
  Pen Device(const Pen& pen) const;
  // The outline of the rectangle as dots three design pixels long with gaps of three,
  // counted from its top-left corner along each edge.
  void DrawDots(const Rect& rect, TColor color);

  Canvas& device_;
  DisplayScale scale_;
  Point origin_;
  std::vector<Point> saved_;
};

}  // namespace tintara
