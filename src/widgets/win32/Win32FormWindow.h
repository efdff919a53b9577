#pragma once

#include <windows.h>

#include <map>
#include <memory>

#include "widgets/Backend.h"
#include "widgets/Form.h"
#include "widgets/win32/GdiResources.h"
#include "widgets/win32/NativeChildren.h"
#include "widgets/win32/WindowClassRegistry.h"

namespace tintara::win32 {

// One form's window: a top-level HWND made with the form's creation parameters, in
// which the form's windowless controls are painted (double buffered, through the GDI
// canvas) and to which the mouse input is handed over through the form's entry points.
// Check boxes and memos are native children.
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
                  GdiResources& resources);
  ~Win32FormWindow() override;

  WindowHandle Handle() const override;
  int Dpi() const override { return dpi_; }
  void Show(WindowShowState state) override;
  void Hide() override;
  void Minimize() override;
  void Move(const Rect& deviceBounds) override;
  void SetCaption(const std::u16string& caption) override;
  void Invalidate(const Rect& rect) override;
  void NativeControlChanged(Control& control) override;

  HWND Window() const { return window_; }
  const NativeChildren& Natives() const { return *natives_; }

  // For the window procedure.
  LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void WindowDestroyed() { window_ = nullptr; }

 private:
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

  Form& form_;
  GdiResources& resources_;
  DWORD style_ = 0;
  DWORD exStyle_ = 0;
  HWND window_ = nullptr;
  int dpi_ = 96;
  OwnedIcon bigIcon_;
  OwnedIcon smallIcon_;
  std::unique_ptr<NativeChildren> natives_;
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
