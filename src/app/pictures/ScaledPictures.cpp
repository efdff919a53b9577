/*
 * Draws the program's pictures at a given DPI for the backend. DrawPictureForScale picks the
 * picture by resource id, and only the title bar is drawn here. Each device row is one solid
 * colour, taken from TitleBarShade at the design row under that row's middle.
 */
#include "app/pictures/ScaledPictures.h"

#include <algorithm>

#include "app/ResourceIds.h"
#include "app/pictures/TitleBarShade.h"
#include "widgets/DisplayScale.h"

namespace tintara::pictures {

PixelImage DrawTitleBarPicture(int dpi) {
  const DisplayScale scale(dpi);
  PixelImage image;
  image.width = scale.ToDevice(kTitleBarWidth);
  image.height = scale.ToDevice(kTitleBarHeight);
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y) {
    // The middle of device row y, in design rows.
    const double row = (y + 0.5) * DisplayScale::kDesignDpi / scale.Dpi() - 0.5;
    const ShadeRgb shade = TitleBarShade(row);
    // Packs red into the low byte, green into the next and blue into the third, leaving the top
    // byte zero.
    const TColor color = shade.r | (shade.g << 8) | (static_cast<TColor>(shade.b) << 16);
    std::fill_n(image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width, image.width,
                color);
  }
  return image;
}

std::optional<PixelImage> DrawPictureForScale(int resourceId, int dpi) {
  if (resourceId == resources::kTitleBarBitmap) return DrawTitleBarPicture(dpi);
  return std::nullopt;
}

}  // namespace tintara::pictures
