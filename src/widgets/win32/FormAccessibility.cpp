/*
 * Serves the IAccessible of a form window's client area, made at the first WM_GETOBJECT for
 * OBJID_CLIENT and handed out again after that. A child number is a position in the form's
 * TabOrder plus one, looked up afresh at each call, so numbers follow the order as it stands. The
 * object calls back into the AccessibleSource methods here, which read the form and its window.
 * The destructor disconnects the object before dropping its own reference, so clients still
 * holding it get failures instead of reaching the window after it has gone.
 */
#include "widgets/win32/FormAccessibility.h"

#include "widgets/Form.h"
#include "widgets/win32/Win32FormWindow.h"

namespace tintara::win32 {

FormAccessibility::~FormAccessibility() {
  if (object_ != nullptr) {
    object_->Disconnect();
    object_->Release();
  }
}

std::optional<LRESULT> FormAccessibility::Answer(WPARAM wParam, LPARAM lParam) {
  // The object id travels in the low 32 bits, sign-extended or not.
  if (static_cast<LONG>(static_cast<DWORD>(lParam)) != OBJID_CLIENT) return std::nullopt;
  if (!library_.Ready()) return std::nullopt;
  if (object_ == nullptr) {
    // The new object starts with one reference, which object_ keeps until the destructor, and
    // takes over the reference to the standard object.
    object_ = new AccessibleObject(*this, library_, library_.StandardObject(window_.Window()));
  }
  return library_.ResultFromObject(wParam, object_);
}

// Linear search: the third control of the order gives 3. A null control or one outside the order
// gives 0, which RaiseFocus sends as the window itself.
long FormAccessibility::ChildOf(const Control* control) const {
  const std::vector<Control*>& order = window_.GetForm().TabOrder();
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (order[i] == control) return static_cast<long>(i) + 1;
  }
  return 0;
}

Control* FormAccessibility::ControlOfChild(long child) const {
  const std::vector<Control*>& order = window_.GetForm().TabOrder();
  // With 4 controls, child 0 (the client area), 5 or any negative number gives nullptr.
  if (child < 1 || child > static_cast<long>(order.size())) return nullptr;
  return order[static_cast<std::size_t>(child - 1)];
}

void FormAccessibility::RaiseFocus(const Control* control) const {
  // A native control's window raises its own.
  if (control != nullptr && control->IsNative()) return;
  // ChildOf(nullptr) is 0, CHILDID_SELF, so a null control reports the focus on the window itself.
  NotifyWinEvent(EVENT_OBJECT_FOCUS, window_.Window(), OBJID_CLIENT, ChildOf(control));
}

void FormAccessibility::RaiseNameChange(const Control& control) const {
  const long child = ChildOf(&control);
  // A control outside the tab order has no child number, so no event is raised for it.
  if (child > 0) NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window_.Window(), OBJID_CLIENT, child);
}

long FormAccessibility::ChildCount() const {
  return static_cast<long>(window_.GetForm().TabOrder().size());
}

std::optional<AccessibleDescription> FormAccessibility::Describe(long child) const {
  const Control* control = ControlOfChild(child);
  // The client area itself: the system's standard answers.
  if (control == nullptr) return std::nullopt;
  AccessibleDescription d = DescribeAccessible(*control);
  // Where the focus really is: a native control's window may have it.
  d.focused = FocusedChild() == child;
  return d;
}

std::u16string FormAccessibility::Value(long child) const {
  const Control* control = ControlOfChild(child);
  return control != nullptr ? AccessibleValue(*control) : std::u16string();
}

std::optional<RECT> FormAccessibility::ScreenRect(long child) const {
  const Control* control = ControlOfChild(child);
  if (control == nullptr || !control->Showing()) return std::nullopt;
  const Rect r = window_.ToPixels(control->BoundsOnForm());
  RECT screen{r.left, r.top, r.Right(), r.Bottom()};
  // Where the window is now, wherever it was when the layout was made.
  MapWindowPoints(window_.Window(), HWND_DESKTOP, reinterpret_cast<POINT*>(&screen), 2);
  return screen;
}

long FormAccessibility::ChildAt(POINT screen) const {
  const HWND window = window_.Window();
  POINT client = screen;
  ScreenToClient(window, &client);
  RECT area{};
  GetClientRect(window, &area);
  if (!PtInRect(&area, client)) return -1;
  // The control painted there, or the child of the tab order it is part of.
  const Control* hit = window_.GetForm().ControlAt(window_.ToDesign({client.x, client.y}));
  // Walks up the parents until one is in the tab order; when none is, the point belongs to the
  // client area itself.
  for (; hit != nullptr; hit = hit->Parent()) {
    if (const long child = ChildOf(hit); child > 0) return child;
  }
  return CHILDID_SELF;
}

long FormAccessibility::FocusedChild() const {
  const HWND focus = GetFocus();
  const HWND window = window_.Window();
  // With the focus on the form window, a native active control does not hold it, so the client
  // area is reported.
  if (focus == window) {
    const Control* active = window_.GetForm().ActiveControl();
    return active != nullptr && !active->IsNative() ? ChildOf(active) : CHILDID_SELF;
  }
  // A native control's window has the focus; ChildOf gives 0 when its control is not in the tab
  // order.
  if (focus != nullptr && IsChild(window, focus)) {
    return ChildOf(window_.Natives().ControlOf(focus));
  }
  return -1;
}

bool FormAccessibility::Focus(long child) {
  Control* control = ControlOfChild(child);
  if (control == nullptr || !control->Enabled() || !control->Showing()) return false;
  window_.GetForm().SetActiveControl(control);
  // Reports whether the form actually took the control as active.
  return window_.GetForm().ActiveControl() == control;
}

bool FormAccessibility::DoDefaultAction(long child) {
  const Control* control = ControlOfChild(child);
  if (control == nullptr || DescribeAccessible(*control).defaultAction.empty()) return false;
  // Posted, not run, so the client's call returns before any modal loop the action starts.
  window_.PostDefaultAction(child);
  return true;
}

}  // namespace tintara::win32
