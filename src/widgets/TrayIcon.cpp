/*
 * Keeps the notification-area icon in step with the shell through a backend host. SetVisible and
 * ShellRestarted lead to AddOrRetry, which on refusal starts a backend timer whose ticks run
 * RetryAdd until the icon shows, the icon is hidden or the retries run out. visible_ is what the
 * program wants and shown_ what the shell is known to display. Mouse notifications arrive through
 * Notify and run in the application's handler.
 */
#include "widgets/TrayIcon.h"

#include "platform/PlatformError.h"

namespace tintara {

TrayIcon::TrayIcon(Application& application)
    : application_(application), host_(application.Backend().CreateTrayIconHost(*this)) {}

TrayIcon::~TrayIcon() {
  // Whatever the shell still delivers while the icon goes must not reach a menu that may
  // be gone already.
  menu_ = nullptr;
  RemoveQuietly();
}

void TrayIcon::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  if (visible) {
    AddOrRetry();
    return;
  }
  StopRetrying();
  shown_ = false;
  if (!host_->Remove()) throw PlatformError(std::string(kRemoveFailedText));
}

void TrayIcon::RemoveQuietly() {
  if (!visible_) return;
  visible_ = false;
  shown_ = false;
  StopRetrying();
  host_->Remove();
}

void TrayIcon::AddOrRetry() {
  // Add may report failure although the shell took the icon; Present, asked only when Add fails,
  // confirms whether it is there after all.
  shown_ = host_->Add(iconResource_, tooltip_) || host_->Present();
  if (shown_) {
    StopRetrying();
    return;
  }
  // A series already running keeps its count, for example when a new taskbar is announced
  // meanwhile.
  if (retryTimer_) return;
  retriesLeft_ = kAddRetries;
  retryTimer_ = application_.Backend().StartTimer(kAddRetryIntervalMs, [this] { RetryAdd(); });
}

void TrayIcon::RetryAdd() {
  if (!visible_) {
    StopRetrying();
    return;
  }
  shown_ = host_->Add(iconResource_, tooltip_) || host_->Present();
  // Counts down from kAddRetries: the 60th failed retry takes retriesLeft_ to 0 and ends the
  // series.
  if (shown_ || --retriesLeft_ > 0) {
    if (shown_) StopRetrying();
    return;
  }
  StopRetrying();
  if (OnNeverShown) application_.RunHandler([this] { OnNeverShown(); });
}

void TrayIcon::StopRetrying() {
  if (retryTimer_) application_.Backend().StopTimer(*retryTimer_);
  retryTimer_.reset();
}

void TrayIcon::SetTooltip(std::u16string_view tooltip) {
  std::size_t length = tooltip.size() < kMaxTooltip ? tooltip.size() : kMaxTooltip;
  // A lead surrogate whose partner would be cut off goes as well.
  if (length == kMaxTooltip && tooltip.size() > kMaxTooltip && tooltip[length - 1] >= 0xD800 &&
      tooltip[length - 1] <= 0xDBFF) {
    // Example: 200 units whose 127th is a lead surrogate keep 126.
    --length;
  }
  tooltip_ = std::u16string(tooltip.substr(0, length));
}

void TrayIcon::Notify(TrayMouseEvent event, Point cursor) {
  if (event != TrayMouseEvent::LeftUp && event != TrayMouseEvent::RightUp) return;
  application_.RunHandler([&] {
    if (application_.Desktop().ActivateOpenMessageBox()) return;
    if (event != TrayMouseEvent::RightUp || menu_ == nullptr) return;
    MenuItem* chosen = host_->TrackMenu(*menu_, cursor);
    if (chosen != nullptr) chosen->Click();
  });
}

void TrayIcon::ShellRestarted() {
  if (visible_) AddOrRetry();
}

}  // namespace tintara
