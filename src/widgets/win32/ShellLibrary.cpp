#include "widgets/win32/ShellLibrary.h"

#include <string>

#include "platform/win32/SystemLibrary.h"

namespace tintara::win32 {

BOOL ShellLibrary::NotifyIcon(DWORD message, NOTIFYICONDATAW& data) {
  if (notifyIcon_ == nullptr) {
    if (!module_) {
      // By its full path in the system folder; the altered search path makes the
      // library's own imports resolve from there too.
      const std::wstring path = SystemLibraryPath(L"shell32.dll");
      if (path.empty()) return FALSE;
      module_.reset(LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
      if (!module_) return FALSE;
    }
    notifyIcon_ = GetProcAddress(module_.get(), "Shell_NotifyIconW");
    if (notifyIcon_ == nullptr) return FALSE;
  }
  // GetProcAddress hands out one generic function type; going through void(*)() is the
  // sanctioned way to reach the real signature without a cast-function-type warning.
  const auto notify = reinterpret_cast<BOOL(WINAPI*)(DWORD, NOTIFYICONDATAW*)>(
      reinterpret_cast<void (*)()>(notifyIcon_));
  return notify(message, &data);
}

}  // namespace tintara::win32
