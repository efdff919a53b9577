#pragma once

#include <cstdint>

#include "platform/Geometry.h"
#include "widgets/Font.h"

namespace tintara {

// The one conversion between design coordinates (the layout's pixels at 96 dots per
// inch) and the device pixels of a window at its DPI. Every position, length, font
// height and outline a backend puts on the screen goes through it, with one rounding
// rule, MulDiv(v, dpi, 96) (nearest, halves away from zero). Rectangles are converted
// edge by edge, so pieces that meet in the design still meet on the screen, and a
// device point lies in a converted rectangle exactly when its design point lies in the
// rectangle.
class DisplayScale {
 public:
  static constexpr int kDesignDpi = 96;

  constexpr DisplayScale() = default;
  // A DPI below 1 counts as the design's.
  explicit constexpr DisplayScale(int dpi) : dpi_(dpi > 0 ? dpi : kDesignDpi) {}

  int Dpi() const { return dpi_; }
  bool IsDesign() const { return dpi_ == kDesignDpi; }

  // A coordinate or a length.
  std::int32_t ToDevice(std::int32_t v) const;
  Point ToDevice(Point p) const { return {ToDevice(p.x), ToDevice(p.y)}; }
  Size ToDevice(Size s) const { return {ToDevice(s.width), ToDevice(s.height)}; }
  // Each edge converted on its own.
  Rect ToDevice(const Rect& r) const;
  // The same font with its pixel height at this scale.
  Font ToDevice(const Font& font) const;

  // The design coordinate of a device pixel: the largest v with ToDevice(v) <= d.
  std::int32_t ToDesign(std::int32_t d) const;
  Point ToDesign(Point p) const { return {ToDesign(p.x), ToDesign(p.y)}; }
  // The shortest design length whose device length is at least `d` wherever it is
  // placed: d * 96 / dpi, rounded up.
  std::int32_t ToDesignCovering(std::int32_t d) const;
  Size ToDesignCovering(Size s) const {
    return {ToDesignCovering(s.width), ToDesignCovering(s.height)};
  }
  // The smallest design rectangle whose device rectangle covers `deviceRect`.
  Rect ToDesignCovering(const Rect& deviceRect) const;

  friend bool operator==(const DisplayScale&, const DisplayScale&) = default;

 private:
  int dpi_ = kDesignDpi;
};

}  // namespace tintara
