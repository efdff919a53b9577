#pragma once

#include <string>

#include "widgets/Control.h"

namespace tintara {

// What a screen reader is told about one control of a form: the portable half of the
// window's accessible object, which the backend hands on in the system's terms.
struct AccessibleDescription {
  AccessibleRole role = AccessibleRole::None;
  std::u16string name;
  // The control's hint, where it has one.
  std::u16string description;
  // The verb of what a click does ("Press", "Check", "Uncheck", "Click"); empty: none.
  std::u16string defaultAction;
  bool focusable = false;
  bool focused = false;
  bool invisible = false;
  bool unavailable = false;
  bool checked = false;
  bool readOnly = false;
};

// The description of a control of a form's tab order.
AccessibleDescription DescribeAccessible(const Control& control);

// What a screen reader reads as the control's value: a memo's whole text; empty for
// every other control.
std::u16string AccessibleValue(const Control& control);

}  // namespace tintara
