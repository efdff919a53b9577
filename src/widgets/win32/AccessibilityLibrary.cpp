#include "widgets/win32/AccessibilityLibrary.h"

#include <string>

#include "platform/win32/SystemLibrary.h"

namespace tintara::win32 {
namespace {

// GetProcAddress hands out one generic function type; going through void(*)() is the
// sanctioned way to reach the real signature without a cast-function-type warning.
template <typename Fn>
bool Find(HMODULE module, const char* name, Fn& entry) {
  const FARPROC found = module != nullptr ? GetProcAddress(module, name) : nullptr;
  entry = reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(found));
  return entry != nullptr;
}

HMODULE LoadFromSystem(const wchar_t* fileName) {
  // By its full path in the system folder; the altered search path makes the library's
  // own imports resolve from there too.
  const std::wstring path = SystemLibraryPath(fileName);
  if (path.empty()) return nullptr;
  return LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

}  // namespace

AccessibilityLibrary::~AccessibilityLibrary() {
  // Every object handed out was disconnected with its window; the apartment goes before
  // the libraries.
  if (comJoined_) coUninitialize_();
}

bool AccessibilityLibrary::Load() {
  ole32_.reset(LoadFromSystem(L"ole32.dll"));
  oleaut32_.reset(LoadFromSystem(L"oleaut32.dll"));
  oleacc_.reset(LoadFromSystem(L"oleacc.dll"));
  return Find(ole32_.get(), "CoInitializeEx", coInitializeEx_) &&
         Find(ole32_.get(), "CoUninitialize", coUninitialize_) &&
         Find(oleaut32_.get(), "SysAllocStringLen", sysAllocStringLen_) &&
         Find(oleacc_.get(), "LresultFromObject", lresultFromObject_) &&
         Find(oleacc_.get(), "CreateStdAccessibleObject", createStdAccessibleObject_);
}

bool AccessibilityLibrary::Ready() {
  if (tried_) return ready_;
  tried_ = true;
  if (!Load()) return false;
  // Handing an object to a client marshals it, which needs this thread in COM. S_FALSE:
  // it was already; RPC_E_CHANGED_MODE: it is, in another kind of apartment.
  const HRESULT joined = coInitializeEx_(nullptr, COINIT_APARTMENTTHREADED);
  comJoined_ = SUCCEEDED(joined);
  ready_ = comJoined_ || joined == RPC_E_CHANGED_MODE;
  return ready_;
}

LRESULT AccessibilityLibrary::ResultFromObject(WPARAM wParam, IAccessible* object) {
  return lresultFromObject_(__uuidof(IAccessible), wParam, object);
}

IAccessible* AccessibilityLibrary::StandardObject(HWND window) {
  void* object = nullptr;
  if (FAILED(createStdAccessibleObject_(window, OBJID_CLIENT, __uuidof(IAccessible), &object))) {
    return nullptr;
  }
  return static_cast<IAccessible*>(object);
}

BSTR AccessibilityLibrary::AllocString(std::u16string_view text) {
  return sysAllocStringLen_(reinterpret_cast<const OLECHAR*>(text.data()),
                            static_cast<UINT>(text.size()));
}

}  // namespace tintara::win32
