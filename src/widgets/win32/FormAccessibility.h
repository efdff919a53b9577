#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "widgets/Control.h"
#include "widgets/win32/AccessibleObject.h"

namespace tintara::win32 {

class Win32FormWindow;

// A form's window as screen readers see it: the accessible object of its client area,
// handed out at WM_GETOBJECT, whose children are the controls of the form's tab order
// (numbered from 1 in that order), and the events that tell about focus and names.
class FormAccessibility final : public AccessibleSource {
 public:
  FormAccessibility(Win32FormWindow& window, AccessibilityLibrary& library)
      : window_(window), library_(library) {}
  // Cuts every object handed out from the window: clients may hold them longer.
  ~FormAccessibility() override;
  FormAccessibility(const FormAccessibility&) = delete;
  FormAccessibility& operator=(const FormAccessibility&) = delete;

  // The answer to WM_GETOBJECT: the object for OBJID_CLIENT, nothing for anything else
  // (or when the accessibility library cannot be had), which the default handling
  // answers.
  std::optional<LRESULT> Answer(WPARAM wParam, LPARAM lParam);
  // The focus is on this control of the window now (nullptr: the window itself).
  void RaiseFocus(const Control* control) const;
  void RaiseNameChange(const Control& control) const;
  // The control a child number stands for, or nullptr.
  Control* ControlOfChild(long child) const;

  // AccessibleSource
  long ChildCount() const override;
  std::optional<AccessibleDescription> Describe(long child) const override;
  std::u16string Value(long child) const override;
  std::optional<RECT> ScreenRect(long child) const override;
  long ChildAt(POINT screen) const override;
  long FocusedChild() const override;
  bool Focus(long child) override;
  bool DoDefaultAction(long child) override;

 private:
  long ChildOf(const Control* control) const;

  Win32FormWindow& window_;
  AccessibilityLibrary& library_;
  AccessibleObject* object_ = nullptr;
};

}  // namespace tintara::win32
