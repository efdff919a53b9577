/*
 * Realises the toolkit on Win32. Forms, tray icons and timers are handed to their own classes,
 * which share the window class registry and GDI resources. Text is measured on a screen DC, and
 * the colour and save dialogs run through the common dialog library. Errors that escape a timer
 * tick go to ReportUncaught. Two message loops take the thread's messages: RunMessageLoop for the
 * application, and RunModalLoop, which runs nested inside it for a modal form and disables the
 * thread's other windows while it runs.
 */
#include "widgets/win32/Win32Backend.h"

#include <vector>

#include "platform/PlatformError.h"
#include "platform/win32/HandleCast.h"
#include "widgets/DisplayScale.h"
#include "widgets/ErrorReportText.h"
#include "widgets/Form.h"
#include "widgets/win32/ColorChooser.h"
#include "widgets/win32/HintWindow.h"
#include "widgets/win32/SaveFileChooser.h"
#include "widgets/win32/TextConversion.h"
#include "widgets/win32/TrayIconWindow.h"
#include "widgets/win32/Win32FormWindow.h"

namespace tintara::win32 {
namespace {

// The hint's one line: a little larger than the window font and bold, as a title.
Font HintFont() {
  Font font;
  font.family = u"Segoe UI";
  font.sizePt = 9;
  font.heightPx = 12;
  font.bold = true;
  return font;
}

// Disables the enabled, visible top-level windows of this thread other than `keep` for
// the guard's lifetime, as a modal window needs, and enables them again after.
class OtherWindowsDisabled {
 public:
  explicit OtherWindowsDisabled(HWND keep) : keep_(keep) {
    // Every window is collected before any is disabled. The destructor then enables exactly the
    // windows this guard turned off, and windows that were already disabled or hidden stay as they
    // were.
    EnumThreadWindows(GetCurrentThreadId(), &Collect, reinterpret_cast<LPARAM>(this));
    for (HWND window : disabled_) EnableWindow(window, FALSE);
  }
  ~OtherWindowsDisabled() {
    for (HWND window : disabled_) {
      // A window destroyed while the modal form ran is skipped.
      if (IsWindow(window)) EnableWindow(window, TRUE);
    }
  }
  OtherWindowsDisabled(const OtherWindowsDisabled&) = delete;
  OtherWindowsDisabled& operator=(const OtherWindowsDisabled&) = delete;

 private:
  // Always answers TRUE, so the enumeration visits every top-level window of the thread.
  static BOOL CALLBACK Collect(HWND window, LPARAM self) {
    auto& guard = *reinterpret_cast<OtherWindowsDisabled*>(self);
    if (window != guard.keep_ && IsWindowVisible(window) && IsWindowEnabled(window)) {
      guard.disabled_.push_back(window);
    }
    return TRUE;
  }

  HWND keep_;
  std::vector<HWND> disabled_;
};

}  // namespace

// The timer and hint members capture this object, so ReportUncaught and resources_ must already be
// usable when they start. Declaration order gives that.
Win32Backend::Win32Backend(HINSTANCE instance, DesktopServices& desktop, PictureArt art)
    : instance_(instance),
      desktop_(desktop),
      classes_(instance),
      resources_(instance, std::move(art)),
      timers_(classes_, [this](const std::exception& error) { ReportUncaught(error); }),
      hints_(instance, HintWindow::WindowClass(classes_), [this](int dpi) -> HFONT {
        // Made at the first hint of a scale. Without it the hint is still shown, in
        // the system's font.
        try {
          return resources_.FontFor(DisplayScale(dpi).ToDevice(HintFont()));
        } catch (const PlatformError&) {
          return nullptr;
        }
      }) {}

Win32Backend::~Win32Backend() = default;

void Win32Backend::ReportUncaught(const std::exception& error) {
  if (application_ != nullptr) {
    application_->ShowException(error);
    return;
  }
  // Before an application is attached there is no title for the report.
  ShowGeneralErrorReport(desktop_, u"", error);
}

std::unique_ptr<FormWindow> Win32Backend::CreateFormWindow(Form& form, const CreateParams& params) {
  return std::make_unique<Win32FormWindow>(form, params, classes_, resources_, accessibility_);
}

// Works on a DC for the whole screen with the font selected into it. A failed DC gives a zero
// size. Empty text gives {0, tmHeight}, so an empty line still has its height.
Size Win32Backend::MeasureText(std::u16string_view text, const Font& font) {
  const WindowDC screen(nullptr);
  if (!screen) return {};
  const SelectionGuard selected(screen.get(), resources_.FontFor(font));
  TEXTMETRICW metrics{};
  GetTextMetricsW(screen.get(), &metrics);
  SIZE extent{0, 0};
  const std::wstring wide = Wide(text);
  if (!wide.empty()) {
    GetTextExtentPoint32W(screen.get(), wide.c_str(), static_cast<int>(wide.size()), &extent);
  }
  // A line is as high as the font's cell, also when it holds no text.
  return {extent.cx, metrics.tmHeight};
}

std::int64_t Win32Backend::Now() const {
  return static_cast<std::int64_t>(GetTickCount64());
}

TimerId Win32Backend::StartTimer(std::uint32_t intervalMs, std::function<void()> onTick) {
  return timers_.Start(intervalMs, std::move(onTick));
}

void Win32Backend::StopTimer(TimerId timer) {
  timers_.Stop(timer);
}

std::optional<TColor> Win32Backend::RunColorDialog(WindowHandle owner, TColor initial,
                                                   std::array<TColor, 16>& customColors) {
  CustomColors custom{};
  // The top byte is dropped before the dialog sees the colours: 0xFF112233 goes in as 0x00112233.
  for (std::size_t i = 0; i < custom.size(); ++i) custom[i] = customColors[i] & 0x00FFFFFFu;
  const std::optional<TColor> chosen =
      ChooseColorModal(dialogs_, ToNative<HWND>(owner), initial, custom);
  // Copied back whether or not a colour was chosen, so custom colours edited before a cancel are
  // kept.
  for (std::size_t i = 0; i < custom.size(); ++i) customColors[i] = custom[i];
  return chosen;
}

std::optional<std::u16string> Win32Backend::RunSaveDialog(const SaveDialogRequest& request) {
  const std::optional<std::wstring> chosen =
      ChooseSaveFileModal(dialogs_, ToNative<HWND>(request.owner), Wide(request.filter),
                          Wide(request.defaultExt), Wide(request.fileName));
  // A cancelled dialog gives an empty result.
  if (!chosen) return std::nullopt;
  return Utf16(*chosen);
}

std::unique_ptr<TrayIconHost> Win32Backend::CreateTrayIconHost(TrayIcon& icon) {
  return std::make_unique<TrayIconWindow>(icon, classes_);
}

void Win32Backend::EndMessageLoop() {
  PostQuitMessage(0);
}

void Win32Backend::RunModalLoop(Form& form) {
  // Disabled before the form is shown, and enabled again when the guard goes at return. That
  // happens on every exit, including a GetMessage failure (-1).
  const OtherWindowsDisabled disabled(ToNative<HWND>(form.Handle()));
  form.Show();
  MSG message{};
  while (!form.ModalLoopDone()) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == -1) break;
    if (got == 0) {
      // The program is ending: the outer loop has to see the quit message as well.
      PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    // Tab, Enter, Space and Escape go to the form's own key handling before translation. A key the
    // form takes is not dispatched.
    if (Win32FormWindow::RouteDialogKey(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

int Win32Backend::RunMessageLoop(Application& application) {
  application.RunHandler([&] { application.ShowMainFormIfWanted(); });
  MSG message{};
  while (!application.Terminated()) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0 || got == -1) break;
    if (Win32FormWindow::RouteDialogKey(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // Only a quit message gives an exit code: PostQuitMessage(3) returns 3. A loop ended by
  // Terminated still holds the last dispatched message, and so does one that never ran, which
  // holds its zero-initialised message. Both return 0.
  return message.message == WM_QUIT ? static_cast<int>(message.wParam) : 0;
}

}  // namespace tintara::win32
