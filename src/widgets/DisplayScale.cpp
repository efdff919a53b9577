#include "widgets/DisplayScale.h"

namespace tintara {
namespace {

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

std::int32_t DisplayScale::ToDevice(std::int32_t v) const {
  if (dpi_ == kDesignDpi) return v;
  // As MulDiv(v, dpi, 96) rounds: to nearest, halves away from zero.
  const std::int64_t product = static_cast<std::int64_t>(v) * dpi_;
  const std::int64_t magnitude = (product < 0 ? -product : product) * 2 + kDesignDpi;
  const std::int64_t rounded = magnitude / (2 * kDesignDpi);
  return static_cast<std::int32_t>(product < 0 ? -rounded : rounded);
}

Rect DisplayScale::ToDevice(const Rect& r) const {
  const std::int32_t left = ToDevice(r.left);
  const std::int32_t top = ToDevice(r.top);
  return {left, top, ToDevice(r.Right()) - left, ToDevice(r.Bottom()) - top};
}

Font DisplayScale::ToDevice(const Font& font) const {
  Font scaled = font;
  scaled.heightPx = ToDevice(font.heightPx);
  return scaled;
}

std::int32_t DisplayScale::ToDesign(std::int32_t d) const {
  if (dpi_ == kDesignDpi) return d;
  // A first guess from the exact quotient, then the rounding settles it.
  auto v = static_cast<std::int32_t>(FloorDiv(static_cast<std::int64_t>(d) * kDesignDpi, dpi_));
  while (ToDevice(v + 1) <= d) ++v;
  while (ToDevice(v) > d) --v;
  return v;
}

std::int32_t DisplayScale::ToDesignCovering(std::int32_t d) const {
  if (dpi_ == kDesignDpi || d <= 0) return d;
  // ToDevice(a + v) - ToDevice(a) > v * dpi / 96 - 1 for every a, so v * dpi / 96 >= d
  // is enough.
  return static_cast<std::int32_t>(
      -FloorDiv(-static_cast<std::int64_t>(d) * kDesignDpi, static_cast<std::int64_t>(dpi_)));
}

Rect DisplayScale::ToDesignCovering(const Rect& deviceRect) const {
  if (dpi_ == kDesignDpi || deviceRect.Empty()) return deviceRect;
  const std::int32_t left = ToDesign(deviceRect.left);
  const std::int32_t top = ToDesign(deviceRect.top);
  // The last device pixel's design pixel, plus one.
  const std::int32_t right = ToDesign(deviceRect.Right() - 1) + 1;
  const std::int32_t bottom = ToDesign(deviceRect.Bottom() - 1) + 1;
  return {left, top, right - left, bottom - top};
}

}  // namespace tintara
