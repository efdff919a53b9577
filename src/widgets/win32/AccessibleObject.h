#pragma once

#include <windows.h>
// After the base declarations, which it needs.
#include <oleacc.h>

#include <optional>
#include <string>

#include "widgets/Accessibility.h"
#include "widgets/win32/AccessibilityLibrary.h"

namespace tintara::win32 {

// What a window's accessible object asks of the window it speaks for. The children are
// numbered from 1 in the window's order; 0 is the window's client area itself.
class AccessibleSource {
 public:
  virtual ~AccessibleSource() = default;
  virtual long ChildCount() const = 0;
  // A child's description, or the client area's own; nothing for the client area when
  // the system's standard answers hold for it.
  virtual std::optional<AccessibleDescription> Describe(long child) const = 0;
  virtual std::u16string Value(long child) const = 0;
  // Where a child is painted on the screen, in pixels; nothing when it does not show.
  virtual std::optional<RECT> ScreenRect(long child) const = 0;
  // The child at a screen point in pixels: 0 the client area itself, -1 outside it.
  virtual long ChildAt(POINT screen) const = 0;
  // The child that has the keyboard focus: 0 the client area itself, -1 none of them.
  virtual long FocusedChild() const = 0;
  virtual bool Focus(long child) = 0;
  // Starts what a click on the child does and returns at once: the action may run a
  // modal loop, which the asking client must not wait for.
  virtual bool DoDefaultAction(long child) = 0;
};

// The IAccessible of one window's client area, for screen readers (Microsoft Active
// Accessibility): its children are simple elements, each described by the source.
// What the source leaves open (the parent, the client area's own name, place and state)
// the system's standard object for the window answers. Clients may hold the object
// after the window has gone: Disconnect cuts it from the window first, after which
// every call fails as disconnected.
//
// COM interfaces have no virtual destructor: the object is only ever deleted by its own
// Release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class AccessibleObject final : public IAccessible {
 public:
  // Takes over the reference to `standard` (may be null).
  AccessibleObject(AccessibleSource& source, AccessibilityLibrary& library, IAccessible* standard);
  AccessibleObject(const AccessibleObject&) = delete;
  AccessibleObject& operator=(const AccessibleObject&) = delete;

  void Disconnect();

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  // IDispatch: no type information; clients call the methods directly.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID riid, LCID locale, WORD flags,
                                   DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                   UINT* argument) override;
  // IAccessible
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override;
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override;
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override;
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override;
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

 private:
  ~AccessibleObject();
  // The child a VARIANT names, or -1 when it names none of them (or the object is
  // disconnected).
  long ChildOf(const VARIANT& child) const;
  // A text answer: S_FALSE and no string for an empty one.
  HRESULT Text(const std::u16string& text, BSTR* out);

  LONG references_ = 1;
  AccessibleSource* source_;
  AccessibilityLibrary& library_;
  IAccessible* standard_;
};
#pragma GCC diagnostic pop

// The system's role and state bits for a description.
long SystemRole(AccessibleRole role);
long SystemState(const AccessibleDescription& description);

}  // namespace tintara::win32
