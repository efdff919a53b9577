#pragma once

#include <windows.h>

#include <string_view>

namespace tintara::win32 {

// While it lives, the classic save dialog that this thread opens checks the length of
// the name typed into it before it takes the name: one that, with the dialog's folder,
// would not fit in a path of MAX_PATH characters is refused with a box saying
// `refusal`, and the dialog stays open. Some implementations join folder and name in
// buffers of that size of their own without checking, whatever buffer the program
// gives, and a longer name then ends the program. A dialog of another kind (the
// item-based one a newer system shows) is left alone.
class SaveDialogNameGuard {
 public:
  explicit SaveDialogNameGuard(std::wstring_view refusal);
  ~SaveDialogNameGuard();
  SaveDialogNameGuard(const SaveDialogNameGuard&) = delete;
  SaveDialogNameGuard& operator=(const SaveDialogNameGuard&) = delete;

 private:
  static LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK Dialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
  bool NameTooLong(HWND dialog) const;

  static thread_local SaveDialogNameGuard* current_;

  SaveDialogNameGuard* outer_;
  std::wstring_view refusal_;
  HHOOK hook_;
  HWND dialog_ = nullptr;
  WNDPROC original_ = nullptr;
};

}  // namespace tintara::win32
