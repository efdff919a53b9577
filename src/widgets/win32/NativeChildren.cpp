/*
 * Creates the native windows that stand for a form's memos and check boxes, and keeps each one in
 * step with its control. CreateAll walks the control tree and calls Sync for every native control.
 * Sync finds the control's entry in children_ or creates it. It then compares the window's
 * position, font, caption, check state, enabling and visibility with the control's and changes
 * only what differs. children_ pairs each control with its window in creation order, and
 * ControlOf, WindowOf and Find search it linearly.
 */
#include "widgets/win32/NativeChildren.h"

#include <string>

#include "platform/PlatformError.h"
#include "widgets/CheckBox.h"
#include "widgets/Form.h"
#include "widgets/Memo.h"
#include "widgets/win32/TextConversion.h"

namespace tintara::win32 {

// Depth first, so a control's window is made before its children's; `root` itself gets no window
// here.
void NativeChildren::CreateAll(Control& root) {
  for (Control* child : root.Children()) {
    if (child->IsNative()) Sync(*child);
    CreateAll(*child);
  }
}

// A linear scan over children_; windows not made here give nullptr.
Control* NativeChildren::ControlOf(HWND child) const {
  for (const auto& [control, realised] : children_) {
    if (realised.window == child) return control;
  }
  return nullptr;
}

HWND NativeChildren::WindowOf(const Control& control) const {
  for (const auto& [realised, child] : children_) {
    if (realised == &control) return child.window;
  }
  return nullptr;
}

NativeChildren::Child* NativeChildren::Find(const Control& control) {
  for (auto& [realised, child] : children_) {
    if (realised == &control) return &child;
  }
  return nullptr;
}

bool NativeChildren::IsChecked(HWND child) {
  return SendMessageW(child, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// Where the control's window goes in its form's device pixels.
Rect NativeChildren::DeviceBounds(const Control& control) {
  const Form* form = control.OwnerForm();
  const DisplayScale scale = form != nullptr ? form->Scale() : DisplayScale();
  return scale.ToDevice(control.BoundsOnForm());
}

NativeChildren::Child& NativeChildren::Create(Control& control) {
  const Rect bounds = DeviceBounds(control);
  // Ids count up from 100 and are never reused, so each child made by this object has its own
  // WM_COMMAND id.
  const int id = nextId_++;
  if (control.Kind() == ControlKind::Memo) {
    auto memo = std::make_unique<MemoWindow>(parent_, id, static_cast<const Memo&>(control),
                                             classes_, accessibility_, bounds);
    // Read before the move, which leaves `memo` empty.
    const HWND window = memo->Window();
    children_.emplace_back(&control, Child{window, std::move(memo)});
    // The reference holds only until children_ grows again.
    return children_.back().second;
  }
  if (control.Kind() != ControlKind::CheckBox) {
    throw PlatformError("The control has no native window");
  }
  const HWND window = CreateWindowExW(
      0, L"BUTTON", L"", WS_CHILD | WS_TABSTOP | BS_AUTOCHECKBOX, bounds.left, bounds.top,
      bounds.width, bounds.height, parent_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
      reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent_, GWLP_HINSTANCE)), nullptr);
  if (window == nullptr) throw PlatformError("The control's window could not be created");
  children_.emplace_back(&control, Child{window, nullptr});
  return children_.back().second;
}

void NativeChildren::Sync(Control& control) {
  if (!control.IsNative()) return;
  Child* found = Find(control);
  Child& child = found != nullptr ? *found : Create(control);
  const HWND window = child.window;

  const Rect bounds = DeviceBounds(control);
  RECT current{};
  GetWindowRect(window, &current);
  // GetWindowRect gives screen coordinates; mapping both corners into the parent's client area
  // makes them comparable with DeviceBounds, e.g. screen (310, 220) under a client origin at (300,
  // 200) becomes (10, 20).
  MapWindowPoints(HWND_DESKTOP, parent_, reinterpret_cast<POINT*>(&current), 2);
  if (current.left != bounds.left || current.top != bounds.top ||
      current.right - current.left != bounds.width ||
      current.bottom - current.top != bounds.height) {
    SetWindowPos(window, nullptr, bounds.left, bounds.top, bounds.width, bounds.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  const Form* form = control.OwnerForm();
  const DisplayScale scale = form != nullptr ? form->Scale() : DisplayScale();
  HFONT font = nullptr;
  // A font that cannot be made falls back to the stock GUI font instead of stopping the sync.
  try {
    font = resources_.FontFor(scale.ToDevice(control.GetFont()));
  } catch (const PlatformError&) {
    font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  }
  // Only a changed font is sent, since WM_SETFONT with TRUE redraws the window.
  if (reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)) != font) {
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  }
  if (control.Kind() == ControlKind::CheckBox) SyncCheckBox(control, child);
  if (control.Kind() == ControlKind::Memo) {
    child.memo->SetDpi(scale.Dpi());
    SyncMemo(control, child);
  }
  // IsWindowEnabled returns a BOOL, so it is turned into bool before comparing.
  if ((IsWindowEnabled(window) != FALSE) != control.Enabled()) {
    EnableWindow(window, control.Enabled() ? TRUE : FALSE);
  }
  // The style bit, not IsWindowVisible: while the form is hidden every child counts as
  // invisible, yet must keep the state it shows in once the form appears.
  const bool showing = control.Showing();
  const bool shown = (GetWindowLongPtrW(window, GWL_STYLE) & WS_VISIBLE) != 0;
  if (shown != showing) {
    ShowWindow(window, showing ? SW_SHOWNA : SW_HIDE);
  }
}

void NativeChildren::SyncCheckBox(Control& control, Child& child) {
  const auto& box = static_cast<const CheckBox&>(control);
  const std::wstring caption = Wide(box.Caption());
  const int length = GetWindowTextLengthW(child.window);
  // One more character for the NUL that GetWindowTextW writes, trimmed away afterwards so the
  // comparison sees only the text.
  std::wstring shown(static_cast<std::size_t>(length) + 1, L'\0');
  GetWindowTextW(child.window, shown.data(), length + 1);
  shown.resize(static_cast<std::size_t>(length));
  if (shown != caption) SetWindowTextW(child.window, caption.c_str());
  // BM_SETCHECK sends no BN_CLICKED, so this cannot come back as a click.
  if (IsChecked(child.window) != box.Checked()) {
    SendMessageW(child.window, BM_SETCHECK, box.Checked() ? BST_CHECKED : BST_UNCHECKED, 0);
  }
}

void NativeChildren::SyncMemo(Control& /*control*/, Child& child) {
  // The window reads the lines from the memo itself, only those it has not laid out.
  child.memo->LinesChanged();
}

}  // namespace tintara::win32
