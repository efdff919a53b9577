#pragma once

#include <windows.h>

#include <map>
#include <memory>

#include "widgets/Backend.h"
#include "widgets/Form.h"
#include "widgets/win32/AccessibilityLibrary.h"
#include "widgets/win32/FormAccessibility.h"
#include "widgets/win32/GdiResources.h"
#include "widgets/win32/NativeChildren.h"
#include "widgets/win32/WindowClassRegistry.h"

namespace tintara::win32 {

// One form's window: a top-level HWND made with the form's creation parameters, in
// which the form's windowless controls are painted (double buffered, through the GDI
// canvas) and to which the mouse and keyboard input is handed over through the form's
// entry points. Check boxes and memos are native children, made when the window first
// shows. Screen readers get the window's accessible object (FormAccessibility).
//
// The window has a DPI (its own where the system gives windows one, else the system's):
// painting scales the form's design coordinates to it (PaintForm), the pointer's device
// pixels go back to design coordinates (DisplayScale::ToDesign, so a control takes
// exactly the pixels it paints), and WM_DPICHANGED moves the whole form to the new
// scale in the rectangle the system suggests.
class Win32FormWindow final : public FormWindow {
 public:
  // Throws PlatformError when the window cannot be made.
  Win32FormWindow(Form& form, const CreateParams& params, WindowClassRegistry& classes,
                  GdiResources& resources, AccessibilityLibrary& accessibility);
  ~Win32FormWindow() override;

  // The message loop's look at a key before it is dispatched, as a dialog's loop gives
  // it: a key pressed in one of this toolkit's form windows (or a native control in one)
  // that the form uses (Tab, Shift+Tab, Space, Enter, Esc) goes to the form instead.
  // True: used, not to be dispatched.
  static bool RouteDialogKey(const MSG& message);

  WindowHandle Handle() const override;
  int Dpi() const override { return dpi_; }
  void Show(WindowShowState state) override;
  void Hide() override;
  void Minimize() override;
  void Move(const Rect& deviceBounds) override;
  void SetCaption(const std::u16string& caption) override;
  void Invalidate(const Rect& rect) override;
  void NativeControlChanged(Control& control) override;
  void ShowFocusCues() override;
  void FocusChanged(Control* control) override;
  void AccessibleNameChanged(Control& control) override;

  HWND Window() const { return window_; }
  Form& GetForm() const { return form_; }
  const NativeChildren& Natives() const { return *natives_; }

  // The layout's coordinates (the form's client area at 96 dots per inch) as the
  // window's client pixels and back, at the window's scale: for the focus rectangle and
  // where screen readers find the controls.
  Rect ToPixels(const Rect& design) const { return form_.Scale().ToDevice(design); }
  Point ToDesign(Point pixels) const { return form_.Scale().ToDesign(pixels); }

  // Runs the default action of the accessible child later, from the message loop.
  void PostDefaultAction(long child);

  // For the window procedure.
  LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void WindowDestroyed() { window_ = nullptr; }

 private:
  // This toolkit's form window, or nullptr for any other window.
  static Win32FormWindow* FromHandle(HWND window);
  // Whether a window of this toolkit on this thread is on screen (minimised included).
  static bool AnyFormWindowVisible();
  LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
  void Paint();
  void PaintInto(HDC dc, const Rect& dirty);
  void PointerMoved(LPARAM lParam);
  Point DesignPoint(LPARAM lParam) const;
  void ScaleChanged(int dpi, const RECT& suggested);
  // The program's icon for the title of the taskbar button and Alt+Tab, at the sizes
  // the system asks for at the window's DPI.
  void SetWindowIcons();
  void Button(MouseButton button, bool down, WPARAM wParam, LPARAM lParam);
  void CheckBoxClicked(HWND child);
  LRESULT ChildColors(UINT message, HDC dc, HWND child);
  void FocusActiveControl();
  bool KeyPressed(const MSG& message, Key key);
  // The form follows the system's record of whether this window hides its focus cues.
  void FollowUiState();
  void PaintFocusCue(HDC dc);

  Form& form_;
  GdiResources& resources_;
  std::unique_ptr<FormAccessibility> accessibility_;
  DWORD style_ = 0;
  DWORD exStyle_ = 0;
  HWND window_ = nullptr;
  int dpi_ = 96;
  OwnedIcon bigIcon_;
  OwnedIcon smallIcon_;
  std::unique_ptr<NativeChildren> natives_;
  // Whether the native children have been made: at the first showing.
  bool nativesMade_ = false;
  // Once the destructor runs the form may be half gone: messages get the default
  // treatment only.
  bool destroying_ = false;
  bool trackingLeave_ = false;
  // The capture taken at a button press and not yet handed over or let go.
  bool capturing_ = false;
  bool shownBefore_ = false;
  std::map<TColor, OwnedBrush> backgrounds_;
};

}  // namespace tintara::win32
