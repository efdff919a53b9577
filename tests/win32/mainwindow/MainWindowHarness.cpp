/*
 * Builds the main window for the tests: a colorization read from the desktop, a backend that draws
 * pictures for each scale, the application, and the main form joined to its details form. Helpers
 * turn window-relative points into screen points and pump messages for a set time.
 */
#include "MainWindowHarness.h"

#include "TestWindows.h"
#include "app/pictures/ScaledPictures.h"
#include "platform/win32/HandleCast.h"

namespace tintara::test {

MainWindowHarness::MainWindowHarness()
    : colorization_(desktop_),
      backend_(GetModuleHandleW(nullptr), desktop_, &pictures::DrawPictureForScale),
      application_(backend_, u"Tintara") {
  colorization_.Load();
  backend_.AttachApplication(application_);
  form_ = std::make_unique<TForm_Main>(application_, colorization_);
  details_ = std::make_unique<TForm_Details>(application_);
  form_->AttachDetails(details_.get());
}

MainWindowHarness::~MainWindowHarness() {
  // The form is told to let go of the details form before that form is destroyed.
  form_->AttachDetails(nullptr);
  details_.reset();
  form_.reset();
  // Whatever the window left in the queue goes with it.
  PumpMessagesFor(50);
}

HWND MainWindowHarness::Window() const {
  return win32::ToNative<HWND>(form_->Handle());
}

void MainWindowHarness::ShowAsAtStart() {
  application_.ShowMainFormIfWanted();
  PumpMessagesUntil([&] { return IsWindowVisible(Window()) != FALSE; }, 5000);
  // Paints any pending update now, so checks of what is on the screen see a drawn window.
  UpdateWindow(Window());
  PumpMessagesFor(300);
}

POINT MainWindowHarness::Origin() const {
  RECT r{};
  GetWindowRect(Window(), &r);
  return {r.left, r.top};
}

// Points are relative to the window's outer top-left corner, frame included: with the window at
// (100, 50), OnScreen(80, 24) gives (180, 74).
POINT MainWindowHarness::OnScreen(int x, int y) const {
  const POINT origin = Origin();
  return {origin.x + x, origin.y + y};
}

void PumpMessagesFor(DWORD milliseconds) {
  const ULONGLONG end = GetTickCount64() + milliseconds;
  // The limit is a second past the end, so the clock check ends the pump.
  PumpMessagesUntil([&] { return GetTickCount64() >= end; }, milliseconds + 1000);
}

}  // namespace tintara::test
