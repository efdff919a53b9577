#pragma once

#include <optional>

#include "widgets/Canvas.h"

namespace tintara::pictures {

// The title-bar picture drawn for a display scale: MulDiv(650, dpi, 96) x
// MulDiv(60, dpi, 96) pixels, each row the shade at the design row its middle falls
// on, so at 96 dpi it is the shipped bitmap pixel for pixel.
PixelImage DrawTitleBarPicture(int dpi);

// The program's pictures drawn for a scale, for the backend (PictureArt): the title
// bar; nothing for the others, which the backend resamples from their larger bitmaps.
std::optional<PixelImage> DrawPictureForScale(int resourceId, int dpi);

}  // namespace tintara::pictures
