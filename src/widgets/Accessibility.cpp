/*
 * Builds what a screen reader is told about one control from its role, name, hint and state. A
 * control is downcast to CheckBox or Memo only after its Kind() matches, so a checkbox's checked
 * state and a memo's text are read from the concrete class.
 */
#include "widgets/Accessibility.h"

#include "widgets/CheckBox.h"
#include "widgets/Form.h"
#include "widgets/Memo.h"

namespace tintara {
namespace {

std::u16string DefaultActionOf(const Control& control) {
  const AccessibleRole role = control.Role();
  // Both the role and the kind must say checkbox before the downcast, so a control that only
  // reports a checkbox role falls through to the click rule below.
  if (role == AccessibleRole::CheckBox && control.Kind() == ControlKind::CheckBox) {
    return static_cast<const CheckBox&>(control).Checked() ? u"Uncheck" : u"Check";
  }
  // Only what a click does something on has an action.
  if (!control.OnClick && !control.OnMouseDown) return {};
  return role == AccessibleRole::PushButton ? u"Press" : u"Click";
}

}  // namespace

AccessibleDescription DescribeAccessible(const Control& control) {
  AccessibleDescription d;
  d.role = control.Role();
  d.name = control.AccessibleName();
  d.description = control.Hint();
  d.defaultAction = DefaultActionOf(control);
  const Form* form = control.OwnerForm();
  d.focusable = control.CanFocus() && control.Enabled();
  // Focused only while the form's own window holds focus, not merely when this is the form's
  // active control.
  d.focused = form != nullptr && form->WindowFocused() && form->ActiveControl() == &control;
  d.invisible = !control.Showing();
  d.unavailable = !control.Enabled();
  d.checked =
      control.Kind() == ControlKind::CheckBox && static_cast<const CheckBox&>(control).Checked();
  // Every memo is reported read-only, whatever its own settings.
  d.readOnly = control.Kind() == ControlKind::Memo;
  return d;
}

std::u16string AccessibleValue(const Control& control) {
  if (control.Kind() != ControlKind::Memo) return {};
  return static_cast<const Memo&>(control).Lines().Text();
}

}  // namespace tintara
