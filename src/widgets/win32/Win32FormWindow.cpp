#include "widgets/win32/Win32FormWindow.h"

#include <windowsx.h>

#include <cstdio>
#include <cwchar>
#include <exception>
#include <string>

#include "platform/PlatformError.h"
#include "platform/win32/HandleCast.h"
#include "widgets/CheckBox.h"
#include "widgets/Painter.h"
#include "widgets/win32/BufferedPaint.h"
#include "widgets/win32/DpiSupport.h"
#include "widgets/win32/GdiCanvas.h"
#include "widgets/win32/TextConversion.h"
#include "widgets/win32/WindowProcedure.h"

namespace tintara::win32 {
namespace {

// Forms with different class styles (a drop shadow, double clicks) need classes of
// their own; forms that agree share one.
std::wstring FormClassName(std::uint32_t classStyle) {
  wchar_t name[32];
  std::swprintf(name, sizeof name / sizeof name[0], L"TintaraForm%08X", classStyle);
  return name;
}

Point PointFrom(LPARAM lParam) {
  return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

ShiftState ShiftFrom(WPARAM wParam) {
  ShiftState shift;
  shift.shift = (wParam & MK_SHIFT) != 0;
  shift.ctrl = (wParam & MK_CONTROL) != 0;
  shift.alt = GetKeyState(VK_MENU) < 0;
  shift.left = (wParam & MK_LBUTTON) != 0;
  shift.right = (wParam & MK_RBUTTON) != 0;
  shift.middle = (wParam & MK_MBUTTON) != 0;
  return shift;
}

// The program's own icon, the executable's main one.
constexpr int kProgramIcon = 1;

Rect FromRECT(const RECT& r) {
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// Posted to a form's own window: run the default action of accessible child wParam.
constexpr UINT kDefaultActionMessage = WM_APP + 0x22;
constexpr wchar_t kFormClassPrefix[] = L"TintaraForm";

Key KeyOf(WPARAM virtualKey) {
  switch (virtualKey) {
    case VK_TAB:
      return Key::Tab;
    case VK_RETURN:
      return Key::Enter;
    case VK_SPACE:
      return Key::Space;
    case VK_ESCAPE:
      return Key::Escape;
    default:
      return Key::None;
  }
}

ShiftState HeldKeys() {
  ShiftState shift;
  shift.shift = GetKeyState(VK_SHIFT) < 0;
  shift.ctrl = GetKeyState(VK_CONTROL) < 0;
  shift.alt = GetKeyState(VK_MENU) < 0;
  return shift;
}

}  // namespace

Win32FormWindow::Win32FormWindow(Form& form, const CreateParams& params,
                                 WindowClassRegistry& classes, GdiResources& resources,
                                 AccessibilityLibrary& accessibility)
    : form_(form),
      resources_(resources),
      accessibility_(std::make_unique<FormAccessibility>(*this, accessibility)),
      // A form is made hidden and shown by Show.
      style_(params.style & ~static_cast<DWORD>(WS_VISIBLE)),
      exStyle_(params.exStyle | (params.opacity ? WS_EX_LAYERED : 0)) {
  // The program's own icon, for the taskbar button and Alt+Tab; shared, never destroyed.
  const HICON icon = LoadIconW(classes.instance(), MAKEINTRESOURCEW(kProgramIcon));
  const ATOM windowClass = classes.Ensure(FormClassName(params.classStyle), params.classStyle,
                                          &WindowProcedure<Win32FormWindow>, icon);
  RECT outer{0, 0, params.bounds.width, params.bounds.height};
  AdjustWindowRectEx(&outer, style_, FALSE, exStyle_);
  const std::wstring caption = Wide(params.caption);
  // The procedure binds this object at WM_NCCREATE and sets window_.
  // An owned window stays above its owner and has no taskbar button of its own.
  CreateWindowExW(exStyle_, MAKEINTATOM(windowClass), caption.c_str(), style_, params.bounds.left,
                  params.bounds.top, outer.right - outer.left, outer.bottom - outer.top,
                  ToNative<HWND>(params.owner), nullptr, classes.instance(), this);
  if (window_ == nullptr) throw PlatformError("The window could not be created");
  dpi_ = WindowDpi(window_);
  SetWindowIcons();
  if (params.opacity) SetLayeredWindowAttributes(window_, 0, *params.opacity, LWA_ALPHA);
  try {
    natives_ = std::make_unique<NativeChildren>(window_, resources_, classes, accessibility);
  } catch (...) {
    // No destructor runs for a half-made object: the window, which points at it, goes
    // here.
    destroying_ = true;
    DestroyWindow(window_);
    throw;
  }
  // No focus rectangle until the keyboard is used in the window, so the mouse alone
  // never brings one up; the native controls are told the same. (Where the system is set
  // to show keyboard cues always, as Wine is by default, it ignores this, and only the
  // native controls show theirs.)
  SendMessageW(window_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS | UISF_HIDEACCEL), 0);
}

Win32FormWindow::~Win32FormWindow() {
  destroying_ = true;
  // Screen readers may hold the window's object longer; it stops speaking for it now.
  accessibility_.reset();
  if (window_ != nullptr) DestroyWindow(window_);
}

Win32FormWindow* Win32FormWindow::FromHandle(HWND window) {
  wchar_t name[32] = {};
  if (window == nullptr || GetClassNameW(window, name, 32) == 0 ||
      std::wcsncmp(name, kFormClassPrefix, std::wcslen(kFormClassPrefix)) != 0) {
    return nullptr;
  }
  return reinterpret_cast<Win32FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

bool Win32FormWindow::RouteDialogKey(const MSG& message) {
  if (message.message != WM_KEYDOWN) return false;
  const Key key = KeyOf(message.wParam);
  if (key == Key::None) return false;
  Win32FormWindow* window = FromHandle(GetAncestor(message.hwnd, GA_ROOT));
  if (window == nullptr || window->destroying_ || !window->natives_) return false;
  return window->KeyPressed(message, key);
}

bool Win32FormWindow::KeyPressed(const MSG& message, Key key) {
  if (message.hwnd != window_) {
    // A native control that asks for the key keeps it, as in a dialog.
    const LRESULT wants = SendMessageW(message.hwnd, WM_GETDLGCODE, message.wParam,
                                       reinterpret_cast<LPARAM>(&message));
    if ((wants & DLGC_WANTALLKEYS) != 0 || (key == Key::Tab && (wants & DLGC_WANTTAB) != 0)) {
      return false;
    }
    // The focus is in that control, whatever the form last heard.
    if (Control* control = natives_->ControlOf(message.hwnd)) form_.FocusMovedTo(control);
    if (key == Key::Space) {
      // A button turns itself over on its own Space, pressed look included.
      form_.SetFocusCuesShown(true);
      ShowFocusCues();
      return false;
    }
  }
  try {
    return form_.KeyDown(key, HeldKeys());
  } catch (const std::exception& error) {
    form_.App().ShowException(error);
    return true;
  }
}

void Win32FormWindow::ShowFocusCues() {
  if (destroying_) return;
  SendMessageW(window_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
}

void Win32FormWindow::FollowUiState() {
  const LRESULT state = SendMessageW(window_, WM_QUERYUISTATE, 0, 0);
  form_.SetFocusCuesShown((state & UISF_HIDEFOCUS) == 0);
}

void Win32FormWindow::FocusChanged(Control* control) {
  if (destroying_ || !natives_) return;
  const HWND focus = GetFocus();
  // An inactive window takes the focus back when it is activated (WM_SETFOCUS).
  if (focus == nullptr || (focus != window_ && !IsChild(window_, focus))) return;
  HWND target = window_;
  if (control != nullptr && control->IsNative()) {
    if (const HWND child = natives_->WindowOf(*control)) target = child;
  }
  if (focus != target) {
    SetFocus(target);
  } else if (target == window_) {
    accessibility_->RaiseFocus(control);
  }
}

void Win32FormWindow::AccessibleNameChanged(Control& control) {
  if (destroying_) return;
  accessibility_->RaiseNameChange(control);
}

void Win32FormWindow::PostDefaultAction(long child) {
  PostMessageW(window_, kDefaultActionMessage, static_cast<WPARAM>(child), 0);
}

WindowHandle Win32FormWindow::Handle() const {
  return FromNative(window_);
}

void Win32FormWindow::Show(WindowShowState state) {
  std::exception_ptr failed;
  if (!nativesMade_) {
    // The native children exist from the first showing: until then the controls keep
    // their state themselves, and a window that is never shown (a run that stays in the
    // notification area) never loads the themed controls' library nor lays out its log.
    // A child that cannot be made is reported once the window shows what it has.
    nativesMade_ = true;
    try {
      natives_->CreateAll(form_);
    } catch (...) {
      failed = std::current_exception();
    }
  }
  int command = SW_SHOW;  // a window shown again keeps whether it is minimised
  if (state == WindowShowState::Maximized) command = SW_SHOWMAXIMIZED;
  if (state == WindowShowState::MinimizedNoActivate) command = SW_SHOWMINNOACTIVE;
  if (state == WindowShowState::Normal && !shownBefore_) command = SW_SHOWNORMAL;
  shownBefore_ = true;
  ShowWindow(window_, command);
  if (command != SW_SHOWMINNOACTIVE) SetForegroundWindow(window_);
  if (failed) std::rethrow_exception(failed);
}

void Win32FormWindow::Hide() {
  ShowWindow(window_, SW_HIDE);
  if (!AnyFormWindowVisible()) resources_.ReleasePictures();
}

bool Win32FormWindow::AnyFormWindowVisible() {
  bool visible = false;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM found) -> BOOL {
        if (FromHandle(window) == nullptr || !IsWindowVisible(window)) return TRUE;
        *reinterpret_cast<bool*>(found) = true;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&visible));
  return visible;
}

void Win32FormWindow::Minimize() {
  ShowWindow(window_, SW_MINIMIZE);
}

void Win32FormWindow::Move(const Rect& deviceBounds) {
  RECT outer{0, 0, deviceBounds.width, deviceBounds.height};
  AdjustWindowRectEx(&outer, style_, FALSE, exStyle_);
  SetWindowPos(window_, nullptr, deviceBounds.left, deviceBounds.top, outer.right - outer.left,
               outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32FormWindow::SetWindowIcons() {
  const HINSTANCE instance =
      reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window_, GWLP_HINSTANCE));
  OwnedIcon big = LoadIconAtSize(instance, kProgramIcon, SystemMetricForDpi(SM_CXICON, dpi_),
                                 SystemMetricForDpi(SM_CYICON, dpi_));
  OwnedIcon small = LoadIconAtSize(instance, kProgramIcon, SystemMetricForDpi(SM_CXSMICON, dpi_),
                                   SystemMetricForDpi(SM_CYSMICON, dpi_));
  // Without them the class's icon stands in.
  if (!big || !small) return;
  SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big.get()));
  SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small.get()));
  // The window no longer uses the ones they replace.
  bigIcon_ = std::move(big);
  smallIcon_ = std::move(small);
}

void Win32FormWindow::ScaleChanged(int dpi, const RECT& suggested) {
  dpi_ = DisplayScale(dpi).Dpi();
  SetWindowIcons();
  // The suggestion is for the whole window; the form's bounds are its client area.
  RECT frame{0, 0, 0, 0};
  AdjustWindowRectEx(&frame, style_, FALSE, exStyle_);
  const Rect client{suggested.left - frame.left, suggested.top - frame.top,
                    (suggested.right - suggested.left) - (frame.right - frame.left),
                    (suggested.bottom - suggested.top) - (frame.bottom - frame.top)};
  form_.DpiChanged(dpi_, client);
  // The control under the pointer, found again at the new scale, gets its hint back.
  POINT cursor{};
  RECT area{};
  if (GetCursorPos(&cursor) && ScreenToClient(window_, &cursor) && GetClientRect(window_, &area) &&
      PtInRect(&area, cursor)) {
    form_.PointerMove(form_.Scale().ToDesign(Point{cursor.x, cursor.y}));
  }
}

void Win32FormWindow::SetCaption(const std::u16string& caption) {
  SetWindowTextW(window_, Wide(caption).c_str());
}

void Win32FormWindow::Invalidate(const Rect& rect) {
  if (window_ == nullptr || rect.Empty()) return;
  const Rect device = form_.Scale().ToDevice(rect);
  const RECT area{device.left, device.top, device.Right(), device.Bottom()};
  InvalidateRect(window_, &area, FALSE);
}

void Win32FormWindow::NativeControlChanged(Control& control) {
  if (destroying_ || !natives_ || !nativesMade_) return;
  natives_->Sync(control);
}

LRESULT Win32FormWindow::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) window_ = window;
  if (destroying_ || !natives_) return DefWindowProcW(window, message, wParam, lParam);
  // Nothing may unwind through the system's frames: what a handler lets escape ends
  // that handler and goes to the general error report; the program goes on.
  try {
    return Dispatch(message, wParam, lParam);
  } catch (const std::exception& error) {
    form_.App().ShowException(error);
    return 0;
  }
}

LRESULT Win32FormWindow::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // painting covers everything; erasing first would flicker
    case WM_PAINT:
      Paint();
      return 0;
    case WM_PRINTCLIENT: {
      // A themed child asks for what lies behind it.
      RECT client{};
      GetClientRect(window_, &client);
      PaintInto(reinterpret_cast<HDC>(wParam), FromRECT(client));
      return 0;
    }
    case WM_MOUSEMOVE:
      PointerMoved(lParam);
      return 0;
    case WM_CAPTURECHANGED:
      capturing_ = false;
      return 0;
    case WM_MOUSELEAVE:
      trackingLeave_ = false;
      form_.PointerLeave();
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      Button(MouseButton::Left, true, wParam, lParam);
      return 0;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
      Button(MouseButton::Right, true, wParam, lParam);
      return 0;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
      Button(MouseButton::Middle, true, wParam, lParam);
      return 0;
    case WM_LBUTTONUP:
      Button(MouseButton::Left, false, wParam, lParam);
      return 0;
    case WM_RBUTTONUP:
      Button(MouseButton::Right, false, wParam, lParam);
      return 0;
    case WM_MBUTTONUP:
      Button(MouseButton::Middle, false, wParam, lParam);
      return 0;
    case WM_COMMAND:
      if (lParam != 0 && HIWORD(wParam) == BN_CLICKED) {
        CheckBoxClicked(reinterpret_cast<HWND>(lParam));
        return 0;
      }
      break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      return ChildColors(message, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_SETFOCUS:
      form_.WindowFocusChanged(true);
      FocusActiveControl();
      return 0;
    case WM_KILLFOCUS: {
      // Into a native control of this window (a click into it): it is the focused one.
      const HWND to = reinterpret_cast<HWND>(wParam);
      if (to != nullptr && IsChild(window_, to)) {
        if (Control* control = natives_->ControlOf(to)) form_.FocusMovedTo(control);
      }
      form_.WindowFocusChanged(false);
      return 0;
    }
    case WM_UPDATEUISTATE: {
      // The default handling records the state and hands it to the native controls.
      const LRESULT result = DefWindowProcW(window_, message, wParam, lParam);
      FollowUiState();
      return result;
    }
    case WM_GETOBJECT:
      if (const std::optional<LRESULT> answer = accessibility_->Answer(wParam, lParam)) {
        return *answer;
      }
      break;
    case kDefaultActionMessage: {
      Control* control = accessibility_->ControlOfChild(static_cast<long>(wParam));
      if (control != nullptr && control->Enabled() && control->Showing()) {
        form_.PerformClick(*control);
      }
      return 0;
    }
    case WM_WINDOWPOSCHANGED: {
      // The system moves the window by itself (a drag, a maximised show), and hints
      // open at the form's position plus the pointer. A minimised window's parking
      // place is no position.
      RECT placed{};
      if (!IsIconic(window_) && GetWindowRect(window_, &placed)) {
        form_.WindowMoved({placed.left, placed.top});
      }
      break;  // the default still sends WM_MOVE and WM_SIZE
    }
    case WM_CLOSE:
      // A close request from outside: no question, the form's close path runs.
      form_.Close();
      return 0;
    case WM_DPICHANGED:
      // Moved to a monitor of another scale, or the scale changed: the system's
      // rectangle keeps the window where the user put it.
      if (lParam != 0) ScaleChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_SETTINGCHANGE:
      // Colours or metrics may have changed: the controls that follow them hear of it;
      // the default handling follows.
      form_.App().RunHandler([&] { form_.NotifySettingsChanged(); });
      break;
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_ENDSESSION:
      // The session ends: the program stops without closing the main form, so
      // nothing is asked. Windows may end the process as soon as this returns, so
      // whatever must survive is done inside the form's handler.
      if (wParam != 0) form_.EndSession();
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

void Win32FormWindow::Paint() {
  BufferedPaint paint(window_);
  PaintInto(paint.dc(), FromRECT(paint.area()));
  PaintFocusCue(paint.dc());
  // Children paint themselves; the copy of the buffer must not cover them.
  natives_->ForEachShowing([&](const Control&, HWND child) {
    RECT area{};
    GetWindowRect(child, &area);
    MapWindowPoints(HWND_DESKTOP, window_, reinterpret_cast<POINT*>(&area), 2);
    paint.ExcludeFromScreen(area);
  });
}

void Win32FormWindow::PaintInto(HDC dc, const Rect& dirty) {
  GdiCanvas canvas(dc, resources_, dpi_);
  PaintForm(form_, canvas, dirty);
}

Point Win32FormWindow::DesignPoint(LPARAM lParam) const {
  return form_.Scale().ToDesign(PointFrom(lParam));
}

void Win32FormWindow::PaintFocusCue(HDC dc) {
  const std::optional<Rect> cue = form_.FocusCueRect();
  if (!cue) return;
  const Rect r = ToPixels(*cue);
  const RECT area{r.left, r.top, r.Right(), r.Bottom()};
  // The dotted rectangle inverts what lies beneath; its pattern takes the DC's colours.
  const COLORREF text = SetTextColor(dc, RGB(0, 0, 0));
  const COLORREF back = SetBkColor(dc, RGB(255, 255, 255));
  DrawFocusRect(dc, &area);
  SetTextColor(dc, text);
  SetBkColor(dc, back);
}

void Win32FormWindow::PointerMoved(LPARAM lParam) {
  if (!trackingLeave_) {
    TRACKMOUSEEVENT track{};
    track.cbSize = sizeof track;
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = window_;
    trackingLeave_ = TrackMouseEvent(&track) != FALSE;
  }
  form_.PointerMove(DesignPoint(lParam));
}

void Win32FormWindow::Button(MouseButton button, bool down, WPARAM wParam, LPARAM lParam) {
  const Point at = DesignPoint(lParam);
  if (down) {
    // The release must come back here even when the pointer has left the window by
    // then, so a click is judged on the control that took the press.
    SetCapture(window_);
    capturing_ = true;
    form_.ButtonDown(button, ShiftFrom(wParam), at);
    return;
  }
  form_.ButtonUp(button, ShiftFrom(wParam), at);
  const bool anyHeld = (wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) != 0;
  // Only a capture of our own is let go: the system's move loop holds one while a
  // handler drags the window, and a release of another button arrives inside it.
  if (!anyHeld && capturing_ && GetCapture() == window_) ReleaseCapture();
}

void Win32FormWindow::CheckBoxClicked(HWND child) {
  Control* control = natives_->ControlOf(child);
  if (control == nullptr || control->Kind() != ControlKind::CheckBox) return;
  auto& box = static_cast<CheckBox&>(*control);
  // The native box has turned itself over already; the toolkit's box follows, which
  // runs its click handler.
  const bool checked = NativeChildren::IsChecked(child);
  form_.SetActiveControl(control);
  form_.App().RunHandler([&] { box.SetChecked(checked); });
}

LRESULT Win32FormWindow::ChildColors(UINT message, HDC dc, HWND child) {
  const Control* control = natives_->ControlOf(child);
  if (control == nullptr) {
    return DefWindowProcW(window_, message, reinterpret_cast<WPARAM>(dc),
                          reinterpret_cast<LPARAM>(child));
  }
  const TColor color = control->Color() & 0x00FFFFFFu;
  SetBkColor(dc, color);
  SetTextColor(dc, control->GetFont().color & 0x00FFFFFFu);
  auto found = backgrounds_.find(color);
  if (found == backgrounds_.end()) {
    found = backgrounds_.emplace(color, OwnedBrush(CreateSolidBrush(color))).first;
  }
  return reinterpret_cast<LRESULT>(found->second.get());
}

void Win32FormWindow::FocusActiveControl() {
  // The window was activated: the focus goes back to the control that had it last. A
  // windowless one (or none) leaves it with the window itself.
  const Control* control = form_.ActiveControl();
  if (control != nullptr && control->IsNative()) {
    const HWND child = natives_->WindowOf(*control);
    if (child != nullptr && IsWindowVisible(child) && IsWindowEnabled(child)) {
      SetFocus(child);
      return;
    }
  }
  accessibility_->RaiseFocus(control != nullptr && !control->IsNative() ? control : nullptr);
}

}  // namespace tintara::win32
