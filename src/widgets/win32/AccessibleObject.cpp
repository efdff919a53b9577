/*
 * Exposes an AccessibleSource to accessibility clients as an IAccessible object. Each property
 * call checks its out pointer, clears it, returns kDisconnected once Disconnect has cleared
 * source_, maps the child VARIANT through ChildOf and asks the source for a description. Where the
 * source describes nothing, the call goes to the system's standard object for the window when one
 * is held. Strings are allocated through the AccessibilityLibrary, so the client frees them.
 * Children are plain ids from 1 to ChildCount, with no objects of their own; the IDispatch methods
 * are not implemented.
 */
#include "widgets/win32/AccessibleObject.h"

namespace tintara::win32 {
namespace {

// Calls after Disconnect answer with this code.
constexpr HRESULT kDisconnected = RPC_E_DISCONNECTED;

void SetChild(VARIANT* out, long child) {
  out->vt = VT_I4;
  out->lVal = child;
}

void SetEmpty(VARIANT* out) {
  out->vt = VT_EMPTY;
}

}  // namespace

long SystemRole(AccessibleRole role) {
  switch (role) {
    case AccessibleRole::PushButton:
      return ROLE_SYSTEM_PUSHBUTTON;
    case AccessibleRole::Graphic:
      return ROLE_SYSTEM_GRAPHIC;
    case AccessibleRole::CheckBox:
      return ROLE_SYSTEM_CHECKBUTTON;
    case AccessibleRole::StaticText:
      return ROLE_SYSTEM_STATICTEXT;
    case AccessibleRole::Text:
      return ROLE_SYSTEM_TEXT;
    case AccessibleRole::None:
      break;
  }
  // AccessibleRole::None and any value not listed fall back to the client-area role.
  return ROLE_SYSTEM_CLIENT;
}

// Each true flag adds one system state bit; a description with none set gives 0.
long SystemState(const AccessibleDescription& d) {
  long state = 0;
  if (d.focusable) state |= STATE_SYSTEM_FOCUSABLE;
  if (d.focused) state |= STATE_SYSTEM_FOCUSED;
  if (d.invisible) state |= STATE_SYSTEM_INVISIBLE;
  if (d.unavailable) state |= STATE_SYSTEM_UNAVAILABLE;
  if (d.checked) state |= STATE_SYSTEM_CHECKED;
  if (d.readOnly) state |= STATE_SYSTEM_READONLY;
  return state;
}

AccessibleObject::AccessibleObject(AccessibleSource& source, AccessibilityLibrary& library,
                                   IAccessible* standard)
    : source_(&source), library_(library), standard_(standard) {}

AccessibleObject::~AccessibleObject() {
  Disconnect();
}

// After this every call answers kDisconnected, while clients may still hold references to the
// object.
void AccessibleObject::Disconnect() {
  source_ = nullptr;
  if (standard_ != nullptr) {
    IAccessible* standard = standard_;
    // standard_ is cleared before Release, so a call made during the release sees no standard
    // object and no second release follows.
    standard_ = nullptr;
    standard->Release();
  }
}

HRESULT AccessibleObject::QueryInterface(REFIID riid, void** object) {
  if (object == nullptr) return E_POINTER;
  if (riid == __uuidof(IUnknown) || riid == __uuidof(IDispatch) || riid == __uuidof(IAccessible)) {
    *object = static_cast<IAccessible*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG AccessibleObject::AddRef() {
  return static_cast<ULONG>(InterlockedIncrement(&references_));
}

ULONG AccessibleObject::Release() {
  const LONG left = InterlockedDecrement(&references_);
  // The last release deletes the object, and Disconnect then releases the standard object.
  if (left == 0) delete this;
  return static_cast<ULONG>(left);
}

HRESULT AccessibleObject::GetTypeInfoCount(UINT* count) {
  if (count == nullptr) return E_POINTER;
  *count = 0;
  return S_OK;
}

HRESULT AccessibleObject::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
  if (info != nullptr) *info = nullptr;
  return E_NOTIMPL;
}

HRESULT AccessibleObject::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
  return E_NOTIMPL;
}

HRESULT AccessibleObject::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                 UINT*) {
  return E_NOTIMPL;
}

long AccessibleObject::ChildOf(const VARIANT& child) const {
  // Only VT_I4 ids are accepted; -1 marks an invalid child.
  if (source_ == nullptr || child.vt != VT_I4) return -1;
  // Valid ids run from CHILDID_SELF to ChildCount; with 3 children, ids 0 to 3 pass and 4 gives
  // -1.
  if (child.lVal < CHILDID_SELF || child.lVal > source_->ChildCount()) return -1;
  return child.lVal;
}

HRESULT AccessibleObject::Text(const std::u16string& text, BSTR* out) {
  // An empty text is reported as S_FALSE with a null string.
  if (text.empty()) return S_FALSE;
  *out = library_.AllocString(text);
  return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT AccessibleObject::get_accParent(IDispatch** parent) {
  if (parent == nullptr) return E_POINTER;
  *parent = nullptr;
  if (source_ == nullptr) return kDisconnected;
  return standard_ != nullptr ? standard_->get_accParent(parent) : S_FALSE;
}

HRESULT AccessibleObject::get_accChildCount(long* count) {
  if (count == nullptr) return E_POINTER;
  *count = 0;
  if (source_ == nullptr) return kDisconnected;
  *count = source_->ChildCount();
  return S_OK;
}

HRESULT AccessibleObject::get_accChild(VARIANT child, IDispatch** object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  if (source_ == nullptr) return kDisconnected;
  // Every child is a simple element, with no object of its own.
  return ChildOf(child) > 0 ? S_FALSE : E_INVALIDARG;
}

HRESULT AccessibleObject::get_accName(VARIANT child, BSTR* name) {
  if (name == nullptr) return E_POINTER;
  *name = nullptr;
  if (source_ == nullptr) return kDisconnected;
  const long id = ChildOf(child);
  if (id < 0) return E_INVALIDARG;
  const std::optional<AccessibleDescription> d = source_->Describe(id);
  // The source gave no description, so the system's answer, or S_FALSE, takes its place.
  if (!d) return standard_ != nullptr ? standard_->get_accName(child, name) : S_FALSE;
  return Text(d->name, name);
}

HRESULT AccessibleObject::get_accValue(VARIANT child, BSTR* value) {
  if (value == nullptr) return E_POINTER;
  *value = nullptr;
  if (source_ == nullptr) return kDisconnected;
  const long id = ChildOf(child);
  if (id < 0) return E_INVALIDARG;
  const std::optional<AccessibleDescription> d = source_->Describe(id);
  if (!d) return standard_ != nullptr ? standard_->get_accValue(child, value) : S_FALSE;
  // Only a text role has a value.
  if (d->role != AccessibleRole::Text) return DISP_E_MEMBERNOTFOUND;
  // A text has a value even when it is empty.
  *value = library_.AllocString(source_->Value(id));
  return *value != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT AccessibleObject::get_accDescription(VARIANT child, BSTR* description) {
  if (description == nullptr) return E_POINTER;
  *description = nullptr;
  if (source_ == nullptr) return kDisconnected;
  const long id = ChildOf(child);
  if (id < 0) return E_INVALIDARG;
  const std::optional<AccessibleDescription> d = source_->Describe(id);
  if (!d) {
    return standard_ != nullptr ? standard_->get_accDescription(child, description) : S_FALSE;
  }
  return Text(d->description, description);
}

HRESULT AccessibleObject::get_accRole(VARIANT child, VARIANT* role) {
  if (role == nullptr) return E_POINTER;
  SetEmpty(role);
  if (source_ == nullptr) return kDisconnected;
  const long id = ChildOf(child);
  if (id < 0) return E_INVALIDARG;
  const std::optional<AccessibleDescription> d = source_->Describe(id);
  if (!d) {
    // Undescribed ids still report the client role instead of being passed to the standard object.
    SetChild(role, ROLE_SYSTEM_CLIENT);
    return S_OK;
  }
  SetChild(role, SystemRole(d->role));
  return S_OK;
}

HRESULT AccessibleObject::get_accState(VARIANT child, VARIANT* state) {
  if (state == nullptr) return E_POINTER;
  SetEmpty(state);
  if (source_ == nullptr) return kDisconnected;
  const long id = ChildOf(child);
  if (id < 0) return E_INVALIDARG;
  const std::optional<AccessibleDescription> d = source_->Describe(id);
  if (!d) return standard_ != nullptr ? standard_->get_accState(child, state) : S_FALSE;
  // The state bits go back as a VT_I4 VARIANT, the same form used for roles.
  SetChild(state, SystemState(*d));
  return S_OK;
}

HRESULT AccessibleObject::get_accHelp(VARIANT, BSTR* help) {
  if (help == nullptr) return E_POINTER;
  *help = nullptr;
  // No help is offered while connected.
  return source_ == nullptr ? kDisconnected : S_FALSE;
}

HRESULT AccessibleObject::get_accHelpTopic(BSTR* file, VARIANT, long* topic) {
  if (file == nullptr || topic == nullptr) return E_POINTER;
  *file = nullptr;
  *topic = 0;
  return source_ == nullptr ? kDisconnected : S_FALSE;
}

HRESULT AccessibleObject::get_accKeyboardShortcut(VARIANT, BSTR* shortcut) {
  if (shortcut == nullptr) return E_POINTER;
  *shortcut = nullptr;
  return source_ == nullptr ? kDisconnected : S_FALSE;
}

HRESULT AccessibleObject::get_accFocus(VARIANT* child) {
  if (child == nullptr) return E_POINTER;
  SetEmpty(child);
  if (source_ == nullptr) return kDisconnected;
  // A negative child id means nothing in the window has the focus.
  const long focused = source_->FocusedChild();
  if (focused < 0) return S_FALSE;
  SetChild(child, focused);
  return S_OK;
}

HRESULT AccessibleObject::get_accSelection(VARIANT* children) {
  if (children == nullptr) return E_POINTER;
  SetEmpty(children);
  // Nothing is ever selected.
  return source_ == nullptr ? kDisconnected : S_FALSE;
}

HRESULT AccessibleObject::get_accDefaultAction(VARIANT child, BSTR* action) {
  if (action == nullptr) return E_POINTER;
  *action = nullptr;
  if (source_ == nullptr) return kDisconnected;
  const long id = ChildOf(child);
  if (id < 0) return E_INVALIDARG;
  const std::optional<AccessibleDescription> d = source_->Describe(id);
  if (!d) return standard_ != nullptr ? standard_->get_accDefaultAction(child, action) : S_FALSE;
  return Text(d->defaultAction, action);
}

HRESULT AccessibleObject::accSelect(long flags, VARIANT child) {
  if (source_ == nullptr) return kDisconnected;
  const long id = ChildOf(child);
  if (id < 0) return E_INVALIDARG;
  // Nothing here is selected; only the focus can be taken.
  if (flags != SELFLAG_TAKEFOCUS) return DISP_E_MEMBERNOTFOUND;
  // False from the source means the child could not take the focus, reported as S_FALSE.
  return source_->Focus(id) ? S_OK : S_FALSE;
}

HRESULT AccessibleObject::accLocation(long* left, long* top, long* width, long* height,
                                      VARIANT child) {
  if (left == nullptr || top == nullptr || width == nullptr || height == nullptr) {
    return E_POINTER;
  }
  *left = *top = *width = *height = 0;
  if (source_ == nullptr) return kDisconnected;
  const long id = ChildOf(child);
  if (id < 0) return E_INVALIDARG;
  // The window's own rectangle comes from the system.
  if (id == CHILDID_SELF) {
    return standard_ != nullptr ? standard_->accLocation(left, top, width, height, child) : S_FALSE;
  }
  const std::optional<RECT> r = source_->ScreenRect(id);
  if (!r) return S_FALSE;
  *left = r->left;
  *top = r->top;
  *width = r->right - r->left;
  *height = r->bottom - r->top;
  return S_OK;
}

HRESULT AccessibleObject::accNavigate(long direction, VARIANT start, VARIANT* end) {
  if (end == nullptr) return E_POINTER;
  SetEmpty(end);
  if (source_ == nullptr) return kDisconnected;
  const long id = ChildOf(start);
  if (id < 0) return E_INVALIDARG;
  const long count = source_->ChildCount();
  if (id == CHILDID_SELF) {
    if (direction == NAVDIR_FIRSTCHILD || direction == NAVDIR_LASTCHILD) {
      // A window with no children has no first or last child.
      if (count == 0) return S_FALSE;
      SetChild(end, direction == NAVDIR_FIRSTCHILD ? 1 : count);
      return S_OK;
    }
    // Among the window's siblings: the system knows them.
    return standard_ != nullptr ? standard_->accNavigate(direction, start, end) : S_FALSE;
  }
  // From a child: to the one before or after it in the window's order.
  long to = 0;
  if (direction == NAVDIR_NEXT) to = id + 1;
  // Other directions from a child leave to at 0, which is rejected below.
  if (direction == NAVDIR_PREVIOUS) to = id - 1;
  // Past either end there is nothing: with 3 children, NAVDIR_NEXT from 3 gives 4 and S_FALSE.
  if (to < 1 || to > count) return S_FALSE;
  SetChild(end, to);
  return S_OK;
}

HRESULT AccessibleObject::accHitTest(long x, long y, VARIANT* child) {
  if (child == nullptr) return E_POINTER;
  SetEmpty(child);
  if (source_ == nullptr) return kDisconnected;
  const long hit = source_->ChildAt({x, y});
  // A negative answer from the source means the point hit nothing it knows.
  if (hit < 0) return S_FALSE;
  SetChild(child, hit);
  return S_OK;
}

HRESULT AccessibleObject::accDoDefaultAction(VARIANT child) {
  if (source_ == nullptr) return kDisconnected;
  const long id = ChildOf(child);
  if (id < 0) return E_INVALIDARG;
  // Children without a default action report the member as missing.
  return source_->DoDefaultAction(id) ? S_OK : DISP_E_MEMBERNOTFOUND;
}

HRESULT AccessibleObject::put_accName(VARIANT, BSTR) {
  // Names and values are read-only to clients.
  return E_NOTIMPL;
}

HRESULT AccessibleObject::put_accValue(VARIANT, BSTR) {
  return E_NOTIMPL;
}

}  // namespace tintara::win32
