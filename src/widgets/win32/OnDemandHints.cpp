/*
 * Makes the hint worker on the first PointerEntered and forwards every later call to it; until
 * then PointerLeft does nothing and both queries give nullopt.
 */
#include "widgets/win32/OnDemandHints.h"

namespace tintara::win32 {

void OnDemandHints::PointerEntered(const std::u16string& text, Point screenPosition, int dpi) {
  // Reused from then on.
  if (!worker_) worker_.emplace(instance_, windowClass_, fontFor_);
  worker_->PointerEntered(text, screenPosition, dpi);
}

void OnDemandHints::PointerLeft() {
  // Without a worker no hint was ever up to leave.
  if (worker_) worker_->PointerLeft();
}

std::optional<HintFrame> OnDemandHints::CurrentFrame() const {
  return worker_ ? worker_->CurrentFrame() : std::nullopt;
}

std::optional<HintWindowState> OnDemandHints::CurrentWindow() const {
  return worker_ ? worker_->CurrentWindow() : std::nullopt;
}

}  // namespace tintara::win32
