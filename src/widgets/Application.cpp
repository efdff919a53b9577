/*
 * Maps the start-up show command to the main form's first show state and carries out the
 * application's actions. Setting the main form also makes its window the owner of message boxes,
 * termination sets the flag and asks the backend to end its loop, and errors go to the general
 * report.
 */
#include "widgets/Application.h"

#include "widgets/ErrorReportText.h"
#include "widgets/Form.h"

namespace tintara {

WindowShowState MainFormShowState(int showCommand) {
  constexpr int kShowMaximized = 3;      // SW_SHOWMAXIMIZED
  constexpr int kShowMinNoActivate = 7;  // SW_SHOWMINNOACTIVE
  if (showCommand == kShowMaximized) return WindowShowState::Maximized;
  if (showCommand == kShowMinNoActivate) return WindowShowState::MinimizedNoActivate;
  return WindowShowState::Normal;
}

void Application::SetMainForm(Form* form) {
  mainForm_ = form;
  // A null main form leaves message boxes with handle 0, no owner.
  Desktop().SetMessageBoxOwner(form != nullptr ? form->Handle() : 0);
}

void Application::ShowMainFormIfWanted() {
  if (showMainForm_ && mainForm_ != nullptr) mainForm_->Show(MainFormShowState(showCommand_));
}

void Application::Terminate() {
  terminated_ = true;
  backend_.EndMessageLoop();
}

void Application::ShowException(const std::exception& error) {
  ShowGeneralErrorReport(Desktop(), title_, error);
}

}  // namespace tintara
