#include "widgets/win32/SaveDialogNameGuard.h"

// After the base declarations, which they need.
#include <commdlg.h>
#include <dlgs.h>

#include <string>

#include "platform/win32/OwnButtonTexts.h"

namespace tintara::win32 {
namespace {

// The classic dialog's name box: a combo box in the explorer style, an edit before it.
HWND NameBox(HWND dialog) {
  HWND box = GetDlgItem(dialog, cmb13);
  return box != nullptr ? box : GetDlgItem(dialog, edt1);
}

bool IsDialog(HWND window) {
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  return lstrcmpW(name, L"#32770") == 0;
}

std::wstring TextOf(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// "C:\..." and "\\server\..." name their whole path; anything else goes below the folder.
bool IsWholePath(const std::wstring& name) {
  return (name.size() >= 2 && name[1] == L':') || (name.size() >= 2 && name[0] == L'\\');
}

}  // namespace

thread_local SaveDialogNameGuard* SaveDialogNameGuard::current_ = nullptr;

SaveDialogNameGuard::SaveDialogNameGuard(std::wstring_view refusal)
    : outer_(current_),
      refusal_(refusal),
      hook_(SetWindowsHookExW(WH_CALLWNDPROCRET, &Watch, nullptr, GetCurrentThreadId())) {
  current_ = this;
}

SaveDialogNameGuard::~SaveDialogNameGuard() {
  if (hook_ != nullptr) UnhookWindowsHookEx(hook_);
  if (dialog_ != nullptr && IsWindow(dialog_) && original_ != nullptr) {
    SetWindowLongPtrW(dialog_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
  }
  current_ = outer_;
}

LRESULT CALLBACK SaveDialogNameGuard::Watch(int code, WPARAM wParam, LPARAM lParam) {
  SaveDialogNameGuard* self = current_;
  if (code == HC_ACTION && self != nullptr && self->dialog_ == nullptr) {
    const auto* message = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (message->message == WM_INITDIALOG && IsDialog(message->hwnd) &&
        NameBox(message->hwnd) != nullptr) {
      self->dialog_ = message->hwnd;
      self->original_ = reinterpret_cast<WNDPROC>(
          SetWindowLongPtrW(message->hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Dialog)));
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK SaveDialogNameGuard::Dialog(HWND dialog, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
  SaveDialogNameGuard* self = current_;
  while (self != nullptr && self->dialog_ != dialog) self = self->outer_;
  if (self == nullptr) return DefWindowProcW(dialog, message, wParam, lParam);
  // The OK button, or Enter in the name box, which the dialog takes for it.
  if (message == WM_COMMAND && LOWORD(wParam) == IDOK && self->NameTooLong(dialog)) {
    const std::wstring text(self->refusal_);
    MessageBoxWithOwnButtonTexts(dialog, text.c_str(), L"Warning", MB_OK | MB_ICONWARNING);
    if (HWND box = NameBox(dialog)) SetFocus(box);
    return 0;
  }
  const WNDPROC original = self->original_;
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
    self->original_ = nullptr;
    self->dialog_ = nullptr;
  }
  return CallWindowProcW(original, dialog, message, wParam, lParam);
}

bool SaveDialogNameGuard::NameTooLong(HWND dialog) const {
  const std::wstring name = TextOf(NameBox(dialog));
  std::size_t length = name.size();
  if (!IsWholePath(name)) {
    // The folder's length with its terminating NUL, which stands for the backslash that
    // joins it to the name.
    const LRESULT folder = SendMessageW(dialog, CDM_GETFOLDERPATH, 0, 0);
    if (folder > 0) length += static_cast<std::size_t>(folder);
  }
  return length >= MAX_PATH;
}

}  // namespace tintara::win32
