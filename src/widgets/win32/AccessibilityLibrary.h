#pragma once

#include <windows.h>
// After the base declarations, which it needs.
#include <oleacc.h>

#include <string_view>

#include "platform/win32/GdiHandles.h"

namespace tintara::win32 {

// The system's accessibility library and what its objects need from COM, loaded from
// the system folder when a screen reader first asks a window for its object, and kept
// until this object goes. Most runs meet no screen reader: importing them would load
// them, and what they bring along, into every run.
class AccessibilityLibrary {
 public:
  AccessibilityLibrary() = default;
  ~AccessibilityLibrary();
  AccessibilityLibrary(const AccessibilityLibrary&) = delete;
  AccessibilityLibrary& operator=(const AccessibilityLibrary&) = delete;

  // Loads the libraries and joins this thread to COM (a single-threaded apartment, as a
  // window's thread is) on the first call. False when any of it is missing, after
  // which no object is handed out.
  bool Ready();

  // The wrappers below are valid once Ready() said true.
  // The answer to WM_GETOBJECT that hands `object` to the asking client.
  LRESULT ResultFromObject(WPARAM wParam, IAccessible* object);
  // The system's own object for the window's client area (to answer what the caller's
  // object leaves to it), or nullptr; the caller owns the reference.
  IAccessible* StandardObject(HWND window);
  // A string the client frees; nullptr when there is no memory.
  BSTR AllocString(std::u16string_view text);

 private:
  struct ModuleTraits {
    using Handle = HMODULE;
    static void Release(HMODULE module) { FreeLibrary(module); }
  };
  using Module = OwnedHandle<ModuleTraits>;

  bool Load();

  bool tried_ = false;
  bool ready_ = false;
  bool comJoined_ = false;
  Module ole32_;
  Module oleaut32_;
  Module oleacc_;
  HRESULT(WINAPI* coInitializeEx_)(LPVOID, DWORD) = nullptr;
  void(WINAPI* coUninitialize_)() = nullptr;
  BSTR(WINAPI* sysAllocStringLen_)(const OLECHAR*, UINT) = nullptr;
  LRESULT(WINAPI* lresultFromObject_)(REFIID, WPARAM, LPUNKNOWN) = nullptr;
  HRESULT(WINAPI* createStdAccessibleObject_)(HWND, LONG, REFIID, void**) = nullptr;
};

}  // namespace tintara::win32
