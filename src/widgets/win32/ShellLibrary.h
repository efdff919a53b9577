#pragma once

#include <windows.h>
// After the base declarations, which it needs.
#include <shellapi.h>

#include "widgets/win32/OwnedHandles.h"

namespace tintara::win32 {

// The shell's library, loaded from the system folder when the notification-area icon is
// first needed and kept until this object goes. A run whose window stays shown never
// needs it, and under Wine it brings the shell's helper libraries along, about 0.4 MB
// that would otherwise sit in every run.
class ShellLibrary {
 public:
  ShellLibrary() = default;
  ShellLibrary(const ShellLibrary&) = delete;
  ShellLibrary& operator=(const ShellLibrary&) = delete;

  // Shell_NotifyIconW. A library that cannot be loaded, or lacks the entry, answers
  // FALSE as a refusing shell would, and is tried again at the next call.
  BOOL NotifyIcon(DWORD message, NOTIFYICONDATAW& data);

 private:
  struct ModuleTraits {
    using Handle = HMODULE;
    static void Release(HMODULE module) { FreeLibrary(module); }
  };

  OwnedHandle<ModuleTraits> module_;
  FARPROC notifyIcon_ = nullptr;
};

}  // namespace tintara::win32
