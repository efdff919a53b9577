/*
 * Implements the headless toolkit backend over a memory desktop. Form windows are windows of that
 * desktop, recorded by form in windows_. Tray hosts register in trayHosts_ and stand in for the
 * shell through flags that tests set. Timers live in a map keyed by ids that start at 1, and only
 * Advance makes them fire. Dialogs, modal loops and tray menus call scripted user functions and
 * record each call, so tests can check what the toolkit asked for and in what order. The input
 * helpers at the end send pointer and button events to a form the way a user would.
 */
#include "widgets/headless/HeadlessBackend.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "widgets/Application.h"
#include "widgets/Form.h"
#include "widgets/Menu.h"
#include "widgets/TrayIcon.h"

namespace tintara::headless {
namespace {

// "Operation(caption)" for the call log; captions here are plain ASCII.
std::string Utf8Label(const char* operation, const std::u16string& caption) {
  std::string label = operation;
  label.push_back('(');
  // Any unit from 0x80 upward becomes a single '?', so a non-ASCII caption still yields one byte
  // per unit.
  for (const char16_t c : caption) label.push_back(c < 0x80 ? static_cast<char>(c) : '?');
  label.push_back(')');
  return label;
}

}  // namespace

HeadlessWindow::HeadlessWindow(HeadlessBackend& backend, Form& form, const CreateParams& params)
    : backend_(backend), form_(form), params_(params), dpi_(backend.dpi) {
  MemoryWindow window;
  window.className = u"TintaraForm";
  handle_ = backend_.desktop_.AddWindow(std::move(window));
  // operator[] creates the placement entry that State() later reads with at().
  MemoryWindowPlacement& placement = backend_.desktop_.placements[handle_];
  placement.title = params.caption;
  placement.bounds = params.bounds;
  // The window system's own record, so tests can see windows come and go among the
  // other calls.
  backend_.desktop_.calls.push_back(Utf8Label("CreateWindow", params.caption));
}

HeadlessWindow::~HeadlessWindow() {
  backend_.desktop_.calls.push_back(Utf8Label("DestroyWindow", params_.caption));
  // Unregistering here keeps WindowOf from returning a window that has been destroyed.
  backend_.windows_.erase(&form_);
  backend_.desktop_.DestroyWindow(handle_);
}

MemoryWindowPlacement& HeadlessWindow::State() const {
  return backend_.desktop_.placements.at(handle_);
}

void HeadlessWindow::FocusChanged(Control* control) {
  // Screen readers hear of the focus only in the window that has it.
  if (form_.WindowFocused()) focusEvents.push_back(control);
}

void HeadlessWindow::AccessibleNameChanged(Control& control) {
  nameChanges.push_back(&control);
}

void HeadlessWindow::Show(WindowShowState state) {
  MemoryWindowPlacement& w = State();
  w.bounds = form_.DeviceBounds();
  w.visible = true;
  if (state == WindowShowState::Maximized) {
    w.maximized = true;
    w.minimized = false;
  }
  // A minimized show leaves the maximized flag as it was.
  if (state == WindowShowState::MinimizedNoActivate) w.minimized = true;
  backend_.desktop_.calls.push_back(Utf8Label("ShowWindow", params_.caption));
  // Shown and activated: the keyboard focus is in the window.
  if (state != WindowShowState::MinimizedNoActivate) form_.WindowFocusChanged(true);
}

void HeadlessWindow::Hide() {
  State().visible = false;
  form_.WindowFocusChanged(false);
}

void HeadlessWindow::Minimize() {
  State().minimized = true;
}

void HeadlessWindow::Move(const Rect& deviceBounds) {
  State().bounds = deviceBounds;
}

void HeadlessWindow::SetCaption(const std::u16string& caption) {
  State().title = caption;
}

void HeadlessWindow::Invalidate(const Rect& rect) {
  invalidated.push_back(rect);
}

void HeadlessWindow::NativeControlChanged(Control& control) {
  nativeChanges.push_back(&control);
}

bool HeadlessWindow::IsVisible() const {
  return State().visible;
}

bool HeadlessWindow::IsMinimized() const {
  return State().minimized;
}

bool HeadlessWindow::IsMaximized() const {
  return State().maximized;
}

Rect HeadlessWindow::Bounds() const {
  return State().bounds;
}

std::unique_ptr<FormWindow> HeadlessBackend::CreateFormWindow(Form& form,
                                                              const CreateParams& params) {
  auto window = std::make_unique<HeadlessWindow>(*this, form, params);
  // Raw pointer only; the caller owns the window, and its destructor removes this entry.
  windows_[&form] = window.get();
  return window;
}

HeadlessWindow* HeadlessBackend::WindowOf(const Form& form) const {
  // A form that has no window yet gives nullptr even if a stale entry were found.
  if (form.Window() == nullptr) return nullptr;
  const auto it = windows_.find(&form);
  return it == windows_.end() ? nullptr : it->second;
}

Size HeadlessBackend::DefaultTextExtent(std::u16string_view text, const Font& font) {
  const auto characters = static_cast<std::int32_t>(text.size());
  // Width is chars × height × 12/25, rounded up by the +24. Example: 10 characters at heightPx 16
  // give 1944/25 = 77 wide and 18 high.
  return {(characters * font.heightPx * 12 + 24) / 25, font.heightPx + 2};
}

Size HeadlessBackend::MeasureText(std::u16string_view text, const Font& font) {
  return textMeasurer(text, font);
}

TimerId HeadlessBackend::StartTimer(std::uint32_t intervalMs, std::function<void()> onTick) {
  // Ids start at 1, so Advance can use 0 to mean no timer is due.
  const TimerId id = nextTimer_++;
  // The first tick comes one interval after the start; for example, a 2000 ms timer started at 0
  // is first due at 2000.
  timers_[id] = {intervalMs, now_ + intervalMs, std::move(onTick)};
  return id;
}

void HeadlessBackend::StopTimer(TimerId timer) {
  timers_.erase(timer);
}

std::optional<std::uint32_t> HeadlessBackend::TimerInterval(TimerId timer) const {
  const auto it = timers_.find(timer);
  if (it == timers_.end()) return std::nullopt;
  return it->second.interval;
}

void HeadlessBackend::Advance(std::int64_t ms) {
  const std::int64_t end = now_ + ms;
  for (;;) {
    // The earliest due timer; among equals the one started first (lowest id).
    TimerId next = 0;
    std::int64_t due = std::numeric_limits<std::int64_t>::max();
    for (const auto& [id, timer] : timers_) {
      if (timer.due < due) {
        due = timer.due;
        next = id;
      }
    }
    // Stops when no timer runs or the earliest is past the window. Example: a 2000 ms timer
    // started at 0 with Advance(5000) ticks at 2000 and 4000 and is left due at 6000.
    if (next == 0 || due > end) break;
    now_ = due;
    RunningTimer& timer = timers_.at(next);
    // The next due is set before the tick, so a tick that restarts or stops the timer sees a
    // settled entry; an interval of 0 moves it 1 ms on so the loop cannot spin at one moment.
    timer.due += timer.interval == 0 ? 1 : timer.interval;
    // The tick may stop or restart any timer, itself included: work on a copy.
    const std::function<void()> tick = timer.onTick;
    tick();
  }
  // The clock ends at the full span even when the last tick came earlier.
  now_ = end;
}

std::unique_ptr<TrayIconHost> HeadlessBackend::CreateTrayIconHost(TrayIcon& icon) {
  return std::make_unique<HeadlessTrayIconHost>(*this, icon);
}

int HeadlessBackend::RunMessageLoop(Application& application) {
  application.RunHandler([&] { application.ShowMainFormIfWanted(); });
  if (messageLoopUser) messageLoopUser();
  return 0;
}

void HeadlessBackend::RestartShell() {
  // The new shell shows nothing until each icon adds itself again.
  trayIcons.clear();
  // A host may go away while another one is told.
  const std::vector<HeadlessTrayIconHost*> hosts = trayHosts_;
  for (HeadlessTrayIconHost* host : hosts) {
    // Skips hosts destroyed by an earlier icon's ShellRestarted.
    if (std::find(trayHosts_.begin(), trayHosts_.end(), host) != trayHosts_.end()) {
      host->Icon().ShellRestarted();
    }
  }
}

const HeadlessBackend::ShownTrayIcon* HeadlessBackend::ShownIcon(const TrayIcon& icon) const {
  const auto it = trayIcons.find(&icon);
  return it == trayIcons.end() ? nullptr : &it->second;
}

HeadlessTrayIconHost::HeadlessTrayIconHost(HeadlessBackend& backend, TrayIcon& icon)
    : backend_(backend), icon_(icon) {
  // Registration lets RestartShell reach every live icon.
  backend_.trayHosts_.push_back(this);
}

HeadlessTrayIconHost::~HeadlessTrayIconHost() {
  auto& hosts = backend_.trayHosts_;
  hosts.erase(std::remove(hosts.begin(), hosts.end(), this), hosts.end());
  // A host that goes also takes its icon off the simulated shell.
  backend_.trayIcons.erase(&icon_);
}

bool HeadlessTrayIconHost::Add(int iconResource, const std::u16string& tooltip) {
  backend_.desktop_.calls.emplace_back("Shell_NotifyIcon(NIM_ADD)");
  // No taskbar: the add is logged but nothing is stored.
  if (!backend_.shellTakesIcons) return false;
  // With shellTimesOut the icon is stored, yet false is returned, which is what AddOrRetry's
  // Present check covers.
  backend_.trayIcons[&icon_] = {iconResource, tooltip};
  return !backend_.shellTimesOut;
}

bool HeadlessTrayIconHost::Present() {
  backend_.desktop_.calls.emplace_back("Shell_NotifyIcon(NIM_MODIFY)");
  // Succeeds only when the shell holds the icon, so it confirms an add that reported failure.
  return backend_.trayIcons.count(&icon_) != 0;
}

bool HeadlessTrayIconHost::Remove() {
  backend_.desktop_.calls.emplace_back("Shell_NotifyIcon(NIM_DELETE)");
  // Runs before the outcome is decided, so a test can re-enter TrayIcon mid-removal.
  if (backend_.whileRemovingIcon) backend_.whileRemovingIcon(icon_);
  // A refusal leaves the icon in trayIcons.
  if (backend_.shellRefusesRemoval) return false;
  return backend_.trayIcons.erase(&icon_) != 0;
}

MenuItem* HeadlessTrayIconHost::TrackMenu(const PopupMenu& menu, Point at) {
  backend_.desktop_.calls.emplace_back("TrackPopupMenu");
  HeadlessBackend::MenuOpening opening;
  for (const MenuItem* item : menu.Items()) opening.captions.push_back(item->Caption());
  opening.at = at;
  backend_.menuOpenings.push_back(opening);
  if (!backend_.trayMenuUser) return nullptr;
  // The user's answer is an index into menu.Items().
  const int chosen = backend_.trayMenuUser(menu, at);
  // Negative or out-of-range answers close the menu without a choice.
  if (chosen < 0 || chosen >= static_cast<int>(menu.Items().size())) return nullptr;
  MenuItem* item = menu.Items()[static_cast<std::size_t>(chosen)];
  // Choosing a separator counts as no choice.
  return item->IsSeparator() ? nullptr : item;
}

std::optional<TColor> HeadlessBackend::RunColorDialog(WindowHandle owner, TColor initial,
                                                      std::array<TColor, 16>& customColors) {
  // Records the custom colours before the user function may change them.
  colorDialogs.push_back({owner, initial, customColors});
  if (!colorDialogUser) return std::nullopt;
  return colorDialogUser(initial, customColors);
}

std::optional<std::u16string> HeadlessBackend::RunSaveDialog(const SaveDialogRequest& request) {
  saveDialogs.push_back(request);
  if (!saveDialogUser) return std::nullopt;
  return saveDialogUser(request);
}

void HeadlessBackend::RunModalLoop(Form& form) {
  modalForms.push_back(&form);
  form.Show();
  // A copy: the script may replace itself.
  const std::function<void(Form&)> user = modalUser;
  if (user) user(form);
}

void HeadlessBackend::ShowHintWindow(const HintFrame& frame) {
  hintWindow = frame;
  hintFrames.push_back(frame);
}

void HeadlessBackend::RemoveHintWindow() {
  // Counts only removals of a window that was actually showing.
  if (hintWindow) ++hintWindowsRemoved;
  hintWindow.reset();
}

TimerHintStage::~TimerHintStage() {
  StopSteps();
}

void TimerHintStage::StartSteps(std::uint32_t intervalMs, std::function<void()> onStep) {
  // At most one step timer runs per stage; a new start replaces the old one.
  StopSteps();
  timer_ = backend_.StartTimer(intervalMs, std::move(onStep));
}

void TimerHintStage::StopSteps() {
  if (timer_) backend_.StopTimer(*timer_);
  timer_.reset();
}

void TimerHintStage::Show(const HintFrame& frame) {
  backend_.ShowHintWindow(frame);
}

void TimerHintStage::Remove() {
  backend_.RemoveHintWindow();
}

Point CenterOf(const Control& control) {
  const Rect r = control.BoundsOnForm();
  // Integer halving: left 10 and width 25 give 22.
  return {r.left + r.width / 2, r.top + r.height / 2};
}

void MovePointer(Form& form, Point p) {
  // Outside the client rectangle the form is told the pointer left, so hover ends.
  if (form.ClientRect().Contains(p)) {
    form.PointerMove(p);
  } else {
    form.PointerLeave();
  }
}

void MovePointerTo(Control& control) {
  Form* form = control.OwnerForm();
  if (form != nullptr) MovePointer(*form, CenterOf(control));
}

void Press(Form& form, MouseButton button, Point p) {
  ShiftState shift;
  shift.left = button == MouseButton::Left;
  shift.right = button == MouseButton::Right;
  shift.middle = button == MouseButton::Middle;
  // The move first lets hover and hit state match the point before the press.
  form.PointerMove(p);
  form.ButtonDown(button, shift, p);
  // The release carries no buttons held, while the press carries the pressed button.
  form.ButtonUp(button, ShiftState{}, p);
}

void PressOn(Control& control, MouseButton button) {
  Form* form = control.OwnerForm();
  if (form != nullptr) Press(*form, button, CenterOf(control));
}

}  // namespace tintara::headless
