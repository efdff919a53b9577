#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "widgets/Application.h"
#include "widgets/Backend.h"
#include "widgets/Control.h"
#include "widgets/DisplayScale.h"

namespace tintara {

// Where a form appears the first time it is shown.
enum class FormPosition {
  Designed,        // at its bounds as laid out
  DesktopCenter,   // centred on the bounding rectangle of all monitors
  MainFormCenter,  // centred over the application's main form where it is then
};

// The first-show position of a window of `size` centred on `desktop`: desktop left +
// desktop width div 2 - width div 2 (and the same vertically), never left of or above
// the desktop's own edges.
Point CenteredOnDesktop(Size size, const Rect& desktop);

// The first-show position of a window of `size` centred over the window `over`: its
// left + (its width - width) div 2 (and the same vertically), never left of or above the
// desktop's own edges.
Point CenteredOver(Size size, const Rect& over, const Rect& desktop);

// `p` moved as little as it takes for a window of `size` to lie wholly inside `area`;
// a window larger than the area keeps its left and top edges on the area's.
Point KeptInside(Point p, Size size, const Rect& area);

enum class CloseAction { None, Hide };
using CloseEvent = std::function<void(Control& sender, CloseAction& action)>;

// A top-level window: the root of a control tree. Its bounds are its screen position
// (device pixels) and its client size in design coordinates; its children are placed
// in its client area in design coordinates. The window itself exists from CreateHandle
// until DestroyHandle (or the form's end), and has a DPI: the backend scales the design
// to it (DisplayScale), so the window's client area is DeviceExtent().
//
// Input arrives through one entry point per kind (PointerMove, PointerLeave, ButtonDown,
// ButtonUp), in client coordinates. The control under the pointer is found from the
// top of the z-order (Control::ControlAt); it alone receives the events: a press on a
// control without an OnMouseDown handler ends there, and only a press on the form's own
// background (or on mouse-transparent controls above it) reaches the form's
// OnMouseDown. A click is a left press and release on the same control. Every handler
// runs under the application's general error report.
class Form : public Control {
 public:
  explicit Form(Application& application);
  ~Form() override;

  ControlKind Kind() const override { return ControlKind::Form; }
  Application& App() const { return application_; }
  ToolkitBackend& Backend() const { return application_.Backend(); }
  DesktopServices& Desktop() const { return application_.Desktop(); }

  // --- design ---
  const std::u16string& Title() const { return title_; }
  void SetTitle(std::u16string title);
  // The client size in design coordinates; the window's follows at its scale.
  void SetClientSize(int width, int height);
  // The window's client area exactly this many device pixels; the design size becomes
  // the smallest whose device size covers it.
  void SetDeviceClientSize(Size size);
  FormPosition Position() const { return position_; }
  void SetPosition(FormPosition position) { position_ = position; }

  // --- the scale ---
  // The window's DPI (96 before it exists) and the conversion to its pixels.
  int Dpi() const { return dpi_; }
  DisplayScale Scale() const { return DisplayScale(dpi_); }
  // The client area in device pixels, and with the screen position.
  Size DeviceExtent() const;
  Rect DeviceBounds() const { return {Left(), Top(), DeviceExtent().width, DeviceExtent().height}; }
  // The window now shows at `dpi` and the system suggests `suggested` (screen position
  // and client size in device pixels) for it: the window takes it, the controls that
  // measure or realise themselves at a scale follow, OnDpiChanged runs and everything is
  // painted again. An open hint closes; the next pointer move brings it back at the new
  // scale.
  void DpiChanged(int dpi, const Rect& suggested);

  // --- the window ---
  // The standard parameters; a form that wants other ones overrides this and changes
  // what the base computed.
  virtual void CreateParams(tintara::CreateParams& params) const;
  // Realises the window through the backend (hidden), lets the labels measure
  // themselves, runs OnCreate and, for the application's first form, makes it the main
  // form. Call once, when the form's controls are all in place.
  void CreateHandle();
  // Destroys the window; a form whose controls are members calls this from its own
  // destructor, before they go.
  void DestroyHandle();
  bool HandleAllocated() const { return window_ != nullptr; }
  // The window's handle; 0 before CreateHandle.
  WindowHandle Handle() const;
  FormWindow* Window() const { return window_.get(); }

  // --- showing ---
  // The first time: takes the first-show position (FormPosition), then shows. The
  // state is the main form's first showing as the program was started; a window shown
  // again stays minimised until it is restored.
  void Show(WindowShowState state = WindowShowState::Normal);
  void Hide();
  void Minimize();
  // ShowWindow with SW_RESTORE through the desktop.
  void Restore();
  bool HasBeenShown() const { return shown_; }
  // Runs OnClose; unless the handler says None, the main form ends the program (it is
  // not hidden first), a modal form ends its modal showing and any other form hides.
  void Close();
  // The Windows session ends: runs OnEndSession, then the main form ends the program
  // at once, without closing (no OnClose).
  void EndSession();
  // Shows the form and returns once it is closed (then hidden) or the program ends.
  // Meanwhile the backend runs a message loop of its own in which the application's
  // other windows take no input; timers keep ticking.
  void ShowModal();
  bool Modal() const { return modal_; }
  // For the backend's modal loop: whether it is over.
  bool ModalLoopDone() const;
  // Moves the window (screen coordinates) keeping its size.
  void MoveTo(Point topLeft);
  // The system placed the window here (a drag, a maximised show): the form's position
  // follows, so what is worked out from it (where hints open) stays true. The window
  // is left where it is and nothing is painted again.
  void WindowMoved(Point topLeft);

  // --- events ---
  NotifyEvent OnCreate;
  NotifyEvent OnShow;
  // After the window moved to another DPI and laid its controls out again.
  NotifyEvent OnDpiChanged;
  // The shown form was hidden (closed, or ended its modal showing).
  NotifyEvent OnHide;
  CloseEvent OnClose;
  NotifyEvent OnEndSession;
  KeyEvent OnKeyDown;

  // --- input entry points (client coordinates, design) ---
  void PointerMove(Point p);
  // The pointer left the window.
  void PointerLeave();
  void ButtonDown(MouseButton button, ShiftState shift, Point p);
  void ButtonUp(MouseButton button, ShiftState shift, Point p);
  // The control the pointer is over (the form itself over its background), or nullptr
  // when it is outside.
  Control* HoveredControl() const { return hovered_; }

  // What shows the hints of this form's controls; none: no hints.
  void SetHintDisplay(HintDisplay* hints) { hints_ = hints; }

  // --- focus ---
  // The control that has the keyboard focus while the window has it; nullptr: the
  // window itself. It keeps it while the window is inactive and has it back when the
  // window is activated again.
  Control* ActiveControl() const { return activeControl_; }
  // Only a control that can take the focus becomes the active one (nullptr: none).
  void SetActiveControl(Control* control);
  // The controls Tab visits, in this order; each becomes a tab stop. They are also what
  // a screen reader finds in the window, in the same order.
  void SetTabOrder(std::vector<Control*> controls);
  const std::vector<Control*>& TabOrder() const { return tabOrder_; }
  // Moves the focus to the next (or previous) control of the tab order that can take
  // it now (showing and enabled), wrapping at the ends; without a focused control, to
  // the first (last). False when none can take it.
  bool SelectNext(bool forward);
  // Runs what a left click in the middle of the control runs: its press, its release
  // and its click, each under the general error report. Space and Enter on the focused
  // control and a screen reader's default action do this.
  void PerformClick(Control& control);

  // --- keyboard (the backend's entry points) ---
  // A key pressed while the window (or one of its native controls) has the focus:
  // OnKeyDown first, then Tab and Shift+Tab move the focus, Space and Enter click the
  // focused control. True when the key was used. Any key shows the focus cues.
  bool KeyDown(Key key, ShiftState shift);
  // The window gained or lost the keyboard focus.
  void WindowFocusChanged(bool focused);
  bool WindowFocused() const { return windowFocused_; }
  // The system moved the focus to a control by itself (a click into a native control's
  // window): the form follows without moving it again.
  void FocusMovedTo(Control* control);
  // Whether focus cues are drawn: hidden until the keyboard is used in the window, as
  // in a dialog; the backend hides them again when the system says so.
  bool FocusCuesShown() const { return focusCuesShown_; }
  void SetFocusCuesShown(bool shown);
  // Where the dotted focus rectangle goes now (form client coordinates): around the
  // focused windowless control while the window has the focus and cues show; nothing
  // otherwise (a native control draws its own).
  std::optional<Rect> FocusCueRect() const;
  // An area of the control to paint again, grown by the focus rectangle's margin when
  // the control is the focused one.
  Rect WithFocusCue(const Control& control, const Rect& area) const;
  static constexpr int kFocusCueMargin = 1;

  void Paint(Canvas& canvas) override;

 private:
  friend class Control;
  // A control of the tree is going away: forget every reference to it.
  void ForgetControl(const Control& control);
  void SetHovered(Control* control, Point p);
  // Runs a change to what places the focus rectangle, and has it painted again where it
  // was and where it is now.
  void ChangeFocusCue(const std::function<void()>& change);
  Point ToLocal(const Control& control, Point p) const;

  Application& application_;
  std::u16string title_;
  int dpi_ = DisplayScale::kDesignDpi;
  // Set when the window's size was given in device pixels rather than by the design.
  std::optional<Size> deviceExtent_;
  FormPosition position_ = FormPosition::Designed;
  std::unique_ptr<FormWindow> window_;
  bool shown_ = false;
  bool modal_ = false;
  bool modalClosed_ = false;
  Control* hovered_ = nullptr;
  Control* pressed_ = nullptr;
  Control* activeControl_ = nullptr;
  std::vector<Control*> tabOrder_;
  bool windowFocused_ = false;
  bool focusCuesShown_ = false;
  HintDisplay* hints_ = nullptr;
};

}  // namespace tintara
