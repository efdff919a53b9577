#include "Pictures.h"
#include "app/pictures/TitleBarShade.h"

namespace tintara::picturegen {

Image DrawTitleBar() {
  // The program draws the same shade at other display scales.
  Image image(kTitleBarWidth, kTitleBarHeight);
  for (int y = 0; y < kTitleBarHeight; ++y) {
    const pictures::ShadeRgb shade = pictures::TitleBarShade(y);
    const Rgba pixel{shade.r, shade.g, shade.b, 255};
    for (int x = 0; x < kTitleBarWidth; ++x) image.At(x, y) = pixel;
  }
  return image;
}

}  // namespace tintara::picturegen
