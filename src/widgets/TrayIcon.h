#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Geometry.h"
#include "widgets/Application.h"
#include "widgets/Menu.h"

namespace tintara {

// The program's icon in the notification area. While it is visible the shell shows
// it; the backend's host window receives what the user does with it and the shell's
// announcement of a new taskbar, and hands both to Notify and ShellRestarted.
class TrayIcon {
 public:
  static constexpr std::size_t kMaxTooltip = 127;
  static constexpr std::string_view kRemoveFailedText = "Cannot remove shell notification icon";

  explicit TrayIcon(Application& application);
  // A shown icon goes with its owner, without a report: the program is ending.
  ~TrayIcon();
  TrayIcon(const TrayIcon&) = delete;
  TrayIcon& operator=(const TrayIcon&) = delete;

  // How often and for how long a refused add is tried again: a shell busy at logon, just
  // when a hidden start runs, refuses or times out, and its "TaskbarCreated" has gone by.
  static constexpr std::uint32_t kAddRetryIntervalMs = 2000;
  static constexpr int kAddRetries = 60;

  bool Visible() const { return visible_; }
  // Showing asks the shell to add the icon; a refusal is not reported. Unless the shell
  // shows the icon after all, the add is tried again every kAddRetryIntervalMs for
  // kAddRetries times, and when a new taskbar is announced. Once the retries are used
  // up without an icon, OnNeverShown runs, so the program never runs with no way back.
  // Hiding asks the shell to remove it; a refusal leaves the icon counted as hidden and
  // throws PlatformError with kRemoveFailedText, for the general error report.
  void SetVisible(bool visible);
  // Whether the shell is known to show the icon now.
  bool Shown() const { return shown_; }
  std::function<void()> OnNeverShown;
  // Takes the icon away without reporting a refusal (the session or program ends).
  void RemoveQuietly();

  const std::u16string& Tooltip() const { return tooltip_; }
  // Cut to the 127 characters the notification area takes, never inside a character
  // that needs two UTF-16 units.
  void SetTooltip(std::u16string_view tooltip);
  int IconResource() const { return iconResource_; }
  void SetIconResource(int resourceId) { iconResource_ = resourceId; }
  PopupMenu* Menu() const { return menu_; }
  void SetMenu(PopupMenu* menu) { menu_ = menu; }

  // --- from the backend ---
  // The mouse did something over the icon; the pointer is at `cursor` (screen). While a
  // message box of the program is up, a click (left or right) brings that box to the
  // front and nothing else happens, so no second question opens over the first.
  // Otherwise only the release of the right button does anything: it opens the menu
  // there. Runs under the application's general error report.
  void Notify(TrayMouseEvent event, Point cursor);
  // The shell made a new taskbar: an icon that is meant to be visible is added again.
  void ShellRestarted();

 private:
  // Adds the icon, or starts trying again when the shell does not show it.
  void AddOrRetry();
  void RetryAdd();
  void StopRetrying();

  Application& application_;
  std::unique_ptr<TrayIconHost> host_;
  bool visible_ = false;
  bool shown_ = false;
  std::optional<TimerId> retryTimer_;
  int retriesLeft_ = 0;
  std::u16string tooltip_;
  int iconResource_ = 0;
  PopupMenu* menu_ = nullptr;
};

}  // namespace tintara
