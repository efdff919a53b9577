/*
 * Implements a top-level window's placement, sizing, lifecycle, input routing and keyboard focus
 * on top of a backend FormWindow. Positions on screen are device pixels while the client size
 * stays in design coordinates, and DisplayScale(dpi_) converts between the two. deviceExtent_
 * keeps an exact device size when one was given. The pointers hovered_, pressed_ and
 * activeControl_, together with tabOrder_, are cleared by ForgetControl and DestroyHandle, so no
 * stale control is reached. Input and event handlers run through application_.RunHandler, and
 * window calls are skipped while no window exists.
 */
#include "widgets/Form.h"

#include <algorithm>
#include <optional>

#include "widgets/Canvas.h"
#include "widgets/WindowStyles.h"

namespace tintara {

// Example: desktop {0,0,1920,1080} and size 800x600 give x = 960 - 400 = 560 and y = 540 - 300 =
// 240; a window larger than the desktop would start left of or above it, so it is clamped.
Point CenteredOnDesktop(Size size, const Rect& desktop) {
  Point p{desktop.left + desktop.width / 2 - size.width / 2,
          desktop.top + desktop.height / 2 - size.height / 2};
  if (p.x < desktop.left) p.x = desktop.left;
  if (p.y < desktop.top) p.y = desktop.top;
  return p;
}

// Example: over {100,100,400,300} and a width of 600 give x = 100 + (-200)/2 = 0. Only the left
// and top edges are clamped here; KeptInside handles the others.
Point CenteredOver(Size size, const Rect& over, const Rect& desktop) {
  // Integer division truncates toward zero, also for a window wider than `over`.
  Point p{over.left + (over.width - size.width) / 2, over.top + (over.height - size.height) / 2};
  if (p.x < desktop.left) p.x = desktop.left;
  if (p.y < desktop.top) p.y = desktop.top;
  return p;
}

Point KeptInside(Point p, Size size, const Rect& area) {
  // Right and bottom are fixed first so that, for a window larger than the area, the left and top
  // clamps below win. Example: area {0,0,1000,800}, p.x 900 and width 300 give x 700.
  if (p.x + size.width > area.left + area.width) p.x = area.left + area.width - size.width;
  if (p.y + size.height > area.top + area.height) p.y = area.top + area.height - size.height;
  if (p.x < area.left) p.x = area.left;
  if (p.y < area.top) p.y = area.top;
  return p;
}

// A form starts hidden until Show, with the colour Paint fills its background with.
Form::Form(Application& application) : application_(application) {
  isForm_ = true;
  visible_ = false;
  SetColor(0xFFFFFF);
}

Form::~Form() {
  DestroyHandle();
}

void Form::SetTitle(std::u16string title) {
  title_ = std::move(title);
  if (window_) window_->SetCaption(title_);
}

// Dropping the stored device size makes DeviceExtent derive the size from the design again.
void Form::SetClientSize(int width, int height) {
  deviceExtent_.reset();
  SetBounds({Left(), Top(), width, height});
  if (window_) window_->Move(DeviceBounds());
}

void Form::SetDeviceClientSize(Size size) {
  // Example at dpi 144 with a width of 301: ToDesign(0) is 0 and ToDesign(300) is 200, so the
  // design width is 201. That scales back to 302, which is why the exact 301 is kept in
  // deviceExtent_.
  const Size design = Scale().ToDesignCovering(Rect{0, 0, size.width, size.height}).Extent();
  SetBounds({Left(), Top(), design.width, design.height});
  deviceExtent_ = size;
  if (window_) window_->Move(DeviceBounds());
}

Size Form::DeviceExtent() const {
  // The exact device size wins over the scaled design size when it was given.
  return deviceExtent_ ? *deviceExtent_ : Scale().ToDevice(Bounds().Extent());
}

void Form::MoveTo(Point topLeft) {
  SetBounds({topLeft.x, topLeft.y, Width(), Height()});
  if (window_) window_->Move(DeviceBounds());
}

void Form::DpiChanged(int dpi, const Rect& suggested) {
  // The hint goes with the pointer's control; the next move brings both back.
  SetHovered(nullptr, {});
  // Passing the value through DisplayScale turns a DPI below 1 into 96.
  dpi_ = DisplayScale(dpi).Dpi();
  const Size design =
      Scale().ToDesignCovering(Rect{0, 0, suggested.width, suggested.height}).Extent();
  // Left and top stay in device pixels; only the extent is turned into design units.
  SetBounds({suggested.left, suggested.top, design.width, design.height});
  deviceExtent_ = suggested.Extent();
  if (window_) window_->Move(DeviceBounds());
  // Runs only after dpi_ and the bounds hold their new values, so whatever reacts to the scale
  // sees the new one. OnDpiChanged follows, and the repaint comes last.
  NotifyScaleChanged();
  if (OnDpiChanged) application_.RunHandler([&] { OnDpiChanged(*this); });
  if (window_) window_->Invalidate(ClientRect());
}

void Form::WindowMoved(Point topLeft) {
  // Writes bounds_ directly rather than through SetBounds and calls no Move, so the system's
  // placement is not sent back to the window.
  bounds_.left = topLeft.x;
  bounds_.top = topLeft.y;
}

void Form::CreateParams(tintara::CreateParams& params) const {
  params.caption = title_;
  params.style = styles::kWsCaption | styles::kWsSysMenu | styles::kWsThickFrame |
                 styles::kWsMinimizeBox | styles::kWsMaximizeBox | styles::kWsClipChildren;
  params.exStyle = 0;
  params.classStyle = styles::kCsDblClks;
  // These bounds are design-sized; CreateHandle resizes the window once it knows the DPI.
  params.bounds = Bounds();
}

void Form::CreateHandle() {
  // A second call does nothing, so OnCreate and the main-form choice happen once per window.
  if (window_) return;
  tintara::CreateParams params;
  CreateParams(params);
  window_ = Backend().CreateFormWindow(*this, params);
  // Made at the design size; at another DPI it and its native children take their
  // sizes at that scale before anything measures itself in it.
  dpi_ = DisplayScale(window_->Dpi()).Dpi();
  // At 96 DPI the design bounds already are the device bounds, so no move or scale notice is
  // needed.
  if (dpi_ != DisplayScale::kDesignDpi) {
    window_->Move(DeviceBounds());
    NotifyScaleChanged();
  }
  NotifyRealized(true);
  if (OnCreate) OnCreate(*this);
  // The first form whose window is created becomes the main form.
  if (application_.MainForm() == nullptr) application_.SetMainForm(this);
}

void Form::DestroyHandle() {
  if (!window_) return;
  // The hint is closed on the same condition SetHovered uses, so only a hint that was opened is
  // closed.
  if (hints_ != nullptr && hovered_ != nullptr && hovered_->WantsHint()) hints_->PointerLeft();
  // Without a window there are no hints.
  hints_ = nullptr;
  NotifyRealized(false);
  hovered_ = nullptr;
  pressed_ = nullptr;
  windowFocused_ = false;
  window_.reset();
  // Main-form status goes with the window, so a later CreateHandle on another form can claim it.
  if (application_.MainForm() == this) application_.SetMainForm(nullptr);
}

WindowHandle Form::Handle() const {
  return window_ ? window_->Handle() : 0;
}

void Form::Show(WindowShowState state) {
  visible_ = true;
  // OnShow may still change the size, which the first-show position then takes into
  // account.
  if (OnShow) OnShow(*this);
  // The first-show position is worked out only once; later shows keep wherever the window is.
  if (!shown_) {
    shown_ = true;
    std::optional<Point> p;
    const Form* main = application_.MainForm();
    // The screen is in device pixels, and so is the window's size at its scale.
    if (position_ == FormPosition::DesktopCenter) {
      p = CenteredOnDesktop(DeviceExtent(), Desktop().DesktopBounds());
    } else if (position_ == FormPosition::MainFormCenter && main != nullptr && main != this &&
               main->HandleAllocated()) {
      // Where the main form is now, at the size it has now: the user may have dragged
      // it, even partly off the screen or onto a screen of another scale, and the window
      // must open where all of it can be reached.
      p = KeptInside(CenteredOver(DeviceExtent(), Desktop().WindowBounds(main->Handle()),
                                  Desktop().DesktopBounds()),
                     DeviceExtent(), Desktop().WorkAreaOf(main->Handle()));
    }
    // Any other case, including Designed or a main form without a window, keeps the bounds as laid
    // out.
    if (p) {
      // Width and Height stay design-sized; only the screen position changes.
      SetBounds({p->x, p->y, Width(), Height()});
      if (window_) window_->Move(DeviceBounds());
    }
  }
  if (window_) window_->Show(state);
}

void Form::ShowModal() {
  // A nested call on a form already showing modally returns at once.
  if (modal_) return;
  struct ModalShowing {
    Form& form;
    ~ModalShowing() {
      form.modal_ = false;
      // Hidden only now, after the other windows take input again, so the one the
      // user came from is activated.
      form.Hide();
    }
  };
  modal_ = true;
  modalClosed_ = false;
  // The guard's destructor runs when RunModalLoop returns or throws, so modal_ is always reset and
  // the form hidden.
  const ModalShowing showing{*this};
  Backend().RunModalLoop(*this);
}

bool Form::ModalLoopDone() const {
  // The loop ends on any of these: the modal showing ended, Close was called, the form was hidden,
  // or the program is ending.
  return !modal_ || modalClosed_ || !visible_ || application_.Terminated();
}

void Form::Hide() {
  const bool wasVisible = visible_;
  visible_ = false;
  if (window_) window_->Hide();
  // OnHide runs only on a change from visible to hidden; hiding an already hidden form runs no
  // handler.
  if (wasVisible && OnHide) OnHide(*this);
}

void Form::Minimize() {
  if (window_) window_->Minimize();
}

void Form::Restore() {
  if (window_) Desktop().RestoreWindow(window_->Handle());
  // visible_ is set even when there is no window to restore.
  visible_ = true;
}

void Form::Close() {
  CloseAction action = CloseAction::Hide;
  if (OnClose) OnClose(*this, action);
  if (action == CloseAction::None) return;
  if (application_.MainForm() == this) {
    application_.Terminate();
  } else if (modal_) {
    // The modal loop sees this through ModalLoopDone; ShowModal's guard then hides the form.
    modalClosed_ = true;
  } else {
    Hide();
  }
}

void Form::EndSession() {
  if (OnEndSession) OnEndSession(*this);
  if (application_.MainForm() == this) application_.Terminate();
}

Point Form::ToLocal(const Control& control, Point p) const {
  // Example: a control at {10,20} on the form and p {15,25} give {5,5}.
  const Rect r = control.BoundsOnForm();
  return {p.x - r.left, p.y - r.top};
}

void Form::SetHovered(Control* control, Point p) {
  if (control == hovered_) return;
  Control* previous = hovered_;
  // hovered_ is updated before the handlers run, so a handler that moves the pointer sees the new
  // control.
  hovered_ = control;
  if (previous != nullptr) {
    if (hints_ != nullptr && previous->WantsHint()) hints_->PointerLeft();
    application_.RunHandler([&] { previous->MouseLeave(); });
  }
  if (control != nullptr) {
    application_.RunHandler([&] { control->MouseEnter(); });
    // The handler may have moved on: only the control still under the pointer counts.
    if (hints_ != nullptr && hovered_ == control && control->WantsHint()) {
      // p is in design client coordinates; it is scaled and added to the form's screen position.
      // Example at dpi 144: p {10,10} becomes {15,15} past Left and Top.
      const Point onScreen = Scale().ToDevice(p);
      hints_->PointerEntered(control->Hint(), {Left() + onScreen.x, Top() + onScreen.y}, dpi_);
    }
  }
}

void Form::PointerMove(Point p) {
  SetHovered(ControlAt(p), p);
}

void Form::PointerLeave() {
  SetHovered(nullptr, {});
}

void Form::ButtonDown(MouseButton button, ShiftState shift, Point p) {
  Control* target = ControlAt(p);
  if (target == nullptr) return;
  // Hover follows the press even onto a disabled control, which then gets no press.
  SetHovered(target, p);
  if (!target->Enabled()) return;
  pressed_ = target;
  // Focus moves before MouseDown, so the handler already sees the control focused.
  if (target->CanFocus()) SetActiveControl(target);
  const Point local = ToLocal(*target, p);
  application_.RunHandler([&] { target->MouseDown(button, shift, local.x, local.y); });
}

void Form::ButtonUp(MouseButton button, ShiftState shift, Point p) {
  Control* pressed = pressed_;
  // Cleared first, so a release without a recorded press reaches no control; MouseUp still goes to
  // the pressed control wherever the pointer now is.
  pressed_ = nullptr;
  if (pressed == nullptr) return;
  const Point local = ToLocal(*pressed, p);
  application_.RunHandler([&] { pressed->MouseUp(button, shift, local.x, local.y); });
  // A click needs the release over the control that took the press.
  if (button == MouseButton::Left && ControlAt(p) == pressed) {
    application_.RunHandler([&] { pressed->Click(); });
  }
}

void Form::SetActiveControl(Control* control) {
  // nullptr is accepted and means the window itself takes the focus.
  if (control != nullptr && !control->CanFocus()) return;
  FocusMovedTo(control);
  if (window_) window_->FocusChanged(activeControl_);
}

void Form::FocusMovedTo(Control* control) {
  if (control == activeControl_) return;
  ChangeFocusCue([&] { activeControl_ = control; });
}

void Form::ChangeFocusCue(const std::function<void()>& change) {
  // Both the old and the new cue area are invalidated, so the old rectangle is erased and the new
  // one drawn.
  const std::optional<Rect> before = FocusCueRect();
  change();
  if (!window_) return;
  if (before) window_->Invalidate(*before);
  if (const std::optional<Rect> after = FocusCueRect()) window_->Invalidate(*after);
}

void Form::SetTabOrder(std::vector<Control*> controls) {
  tabOrder_ = std::move(controls);
  for (Control* control : tabOrder_) control->SetTabStop(true);
}

bool Form::SelectNext(bool forward) {
  const auto count = static_cast<std::ptrdiff_t>(tabOrder_.size());
  std::ptrdiff_t at = -1;
  for (std::ptrdiff_t i = 0; i < count; ++i) {
    // The loop does not stop at a match, so a control listed twice counts at its last place.
    if (tabOrder_[static_cast<std::size_t>(i)] == activeControl_) at = i;
  }
  // Without a focused control the search starts just outside the end it comes from.
  if (at < 0) at = forward ? -1 : count;
  // With an empty tab order the loop never runs, so the modulo below is never by zero.
  for (std::ptrdiff_t step = 1; step <= count; ++step) {
    // Adding count and taking % again makes a negative index wrap. Example: count 4, at -1,
    // backward step 1 gives 3.
    const std::ptrdiff_t i = ((at + (forward ? step : -step)) % count + count) % count;
    Control* candidate = tabOrder_[static_cast<std::size_t>(i)];
    if (candidate->CanFocus() && candidate->Enabled() && candidate->Showing()) {
      SetActiveControl(candidate);
      return true;
    }
  }
  return false;
}

void Form::PerformClick(Control& control) {
  const Rect area = control.ClientRect();
  const int x = area.width / 2;
  // The middle of the client area in control coordinates; a width of 7 gives x 3.
  const int y = area.height / 2;
  // The press reports the left button held; the release reports no button.
  ShiftState held;
  held.left = true;
  application_.RunHandler([&] { control.MouseDown(MouseButton::Left, held, x, y); });
  application_.RunHandler([&] { control.MouseUp(MouseButton::Left, ShiftState{}, x, y); });
  application_.RunHandler([&] { control.Click(); });
}

bool Form::KeyDown(Key key, ShiftState shift) {
  // No key means no use, and the focus cues stay as they are.
  if (key == Key::None) return false;
  SetFocusCuesShown(true);
  if (window_) window_->ShowFocusCues();
  if (OnKeyDown) application_.RunHandler([&] { OnKeyDown(*this, key, shift); });
  switch (key) {
    case Key::None:
      return true;  // the handler used it
    case Key::Tab:
      // Ctrl+Tab and Alt+Tab belong to others.
      if (shift.ctrl || shift.alt) return false;
      return SelectNext(!shift.shift);
    case Key::Space:
    case Key::Enter: {
      Control* focused = activeControl_;
      // A disabled or hidden focused control does not take Space or Enter.
      if (focused == nullptr || !focused->Enabled() || !focused->Showing()) return false;
      PerformClick(*focused);
      return true;
    }
    case Key::Escape:
      break;
  }
  // Escape and any key not listed are reported as unused.
  return false;
}

void Form::WindowFocusChanged(bool focused) {
  // An unchanged state returns early, so nothing is painted again.
  if (focused == windowFocused_) return;
  ChangeFocusCue([&] { windowFocused_ = focused; });
}

void Form::SetFocusCuesShown(bool shown) {
  if (shown == focusCuesShown_) return;
  ChangeFocusCue([&] { focusCuesShown_ = shown; });
}

std::optional<Rect> Form::FocusCueRect() const {
  const Control* focused = activeControl_;
  // The cue shows only for a focused windowless control while cues are on and the window has the
  // focus.
  if (!focusCuesShown_ || !windowFocused_ || focused == nullptr || focused->IsNative() ||
      !focused->Showing()) {
    return std::nullopt;
  }
  return WithFocusCue(*focused, focused->BoundsOnForm());
}

Rect Form::WithFocusCue(const Control& control, const Rect& area) const {
  if (&control != activeControl_) return area;
  // Example: area {10,10,50,20} grows to {9,9,52,22} and is then clipped to the client area.
  const Rect grown{area.left - kFocusCueMargin, area.top - kFocusCueMargin,
                   area.width + 2 * kFocusCueMargin, area.height + 2 * kFocusCueMargin};
  return Intersection(grown, ClientRect());
}

void Form::ForgetControl(const Control& control) {
  if (hovered_ == &control) {
    if (hints_ != nullptr && control.WantsHint()) hints_->PointerLeft();
    hovered_ = nullptr;
  }
  if (pressed_ == &control) pressed_ = nullptr;
  if (activeControl_ == &control) activeControl_ = nullptr;
  // Every occurrence in the tab order is removed, not only the first.
  tabOrder_.erase(std::remove(tabOrder_.begin(), tabOrder_.end(), &control), tabOrder_.end());
}

void Form::Paint(Canvas& canvas) {
  // Fills the client area with the form's colour; children paint over it.
  canvas.FillRect(ClientRect(), Color());
}

}  // namespace tintara
