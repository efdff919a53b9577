/*
 * Keeps a label's caption, autosize and alignment, and paints it as one line of text over an
 * optional background fill. Changing the caption or the autosize setting goes through
 * AdjustBounds, which measures the text and places it with AutoSizedBounds.
 */
#include "widgets/Label.h"

#include "widgets/Form.h"

namespace tintara {

Rect AutoSizedBounds(const Rect& current, Size text, TextAlign alignment) {
  Rect r{current.left, current.top, text.width, text.height};
  if (alignment == TextAlign::Right) {
    r.left = current.Right() - text.width;
  } else if (alignment == TextAlign::Center) {
    // For a 100-wide label at left 10 with 61-wide text, the new left is 10 + 39 / 2 = 29.
    r.left = current.left + (current.width - text.width) / 2;
  }
  return r;
}

void Label::SetCaption(std::u16string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  AdjustBounds();
  Invalidate();
  AccessibleNameChanged();
}

void Label::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  AdjustBounds();
}

void Label::SetAlignment(TextAlign alignment) {
  alignment_ = alignment;
  Invalidate();
}

void Label::AdjustBounds() {
  if (!autoSize_) return;
  Form* form = OwnerForm();
  if (form == nullptr || !form->HandleAllocated()) return;
  const DisplayScale scale = form->Scale();
  // The font is scaled to the device before measuring, so the size matches what the window draws,
  // and the result is converted back to design units.
  const Size text = form->Backend().MeasureText(caption_, scale.ToDevice(GetFont()));
  SetBounds(AutoSizedBounds(Bounds(), scale.ToDesignCovering(text), alignment_));
}

void Label::Paint(Canvas& canvas) {
  // A transparent label skips the fill and writes only its text.
  if (!Transparent()) canvas.FillRect(ClientRect(), Color());
  canvas.WriteText(ClientRect(), caption_, GetFont(), alignment_);
}

}  // namespace tintara
