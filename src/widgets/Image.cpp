/*
 * Draws an image control's picture according to its fit mode, and repaints whenever the picture or
 * fit is set. Paint first works out a target rectangle at the picture's own size (from the corner
 * or centred), then picks the canvas call by where the picture comes from: a resource bitmap, a
 * resource icon or a borrowed icon.
 */
#include "widgets/Image.h"

#include "widgets/Canvas.h"

namespace tintara {

void Image::SetPicture(const Picture& picture) {
  // Reset before the equality check, so a call with an unchanged picture still drops the saved
  // image but skips the repaint.
  saved_.reset();
  if (picture == picture_) return;
  picture_ = picture;
  Invalidate();
}

void Image::SetFit(ImageFit fit) {
  // There is no check for an unchanged fit, so every call repaints.
  fit_ = fit;
  Invalidate();
}

void Image::Paint(Canvas& canvas) {
  const Rect area = ClientRect();
  // Stretch keeps the whole client area as its target, and the other fits replace it with the
  // picture's own size.
  Rect target = area;
  if (fit_ == ImageFit::TopLeft || fit_ == ImageFit::CenterIcon) {
    const Point at =
        fit_ == ImageFit::CenterIcon ? CenteredOrigin(area.Extent(), picture_.size) : Point{};
    target = {at.x, at.y, picture_.size.width, picture_.size.height};
  }
  switch (picture_.source) {
    case Picture::Source::None:
      break;
    case Picture::Source::ResourceBitmap:
      if (fit_ == ImageFit::Stretch) {
        canvas.DrawResourceBitmap(picture_.resourceId, area, BitmapFit::Stretched, picture_.alpha);
      } else if (fit_ == ImageFit::TopLeft) {
        canvas.DrawResourceBitmap(picture_.resourceId, area, BitmapFit::Unscaled, picture_.alpha);
      } else {
        // A centred bitmap can overhang the client area, so the clip is narrowed for this one draw
        // and then restored.
        canvas.Save();
        canvas.IntersectClip(area);
        canvas.DrawResourceBitmap(picture_.resourceId, target, BitmapFit::Unscaled, picture_.alpha);
        canvas.Restore();
      }
      break;
    case Picture::Source::ResourceIcon:
      canvas.Save();
      canvas.IntersectClip(area);
      canvas.DrawResourceIcon(picture_.resourceId, fit_ == ImageFit::Stretch ? area : target);
      canvas.Restore();
      break;
    case Picture::Source::BorrowedIcon:
      if (fit_ == ImageFit::CenterIcon) {
        canvas.DrawCenteredIcon(picture_.icon, picture_.size, picture_.scaled, area);
      } else {
        // An unscaled icon gets a zero-size rectangle at the target's corner, which ScaledCanvas
        // reads as drawing at the icon's own size.
        canvas.DrawBorrowedIcon(
            picture_.icon, picture_.scaled ? target : Rect{target.left, target.top, 0, 0}, area);
      }
      break;
  }
}

}  // namespace tintara
