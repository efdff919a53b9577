#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/DesktopServices.h"
#include "platform/Geometry.h"
#include "widgets/Font.h"

namespace tintara {

class Application;
class Control;
class Form;
class MenuItem;
class PopupMenu;
class TrayIcon;

// How a form's window is made, as plain data: computed by the form (Form::CreateParams)
// and realised by the backend.
struct CreateParams {
  std::u16string caption;
  std::uint32_t style = 0;       // window style bits (WindowStyles.h)
  std::uint32_t exStyle = 0;     // extended style bits
  std::uint32_t classStyle = 0;  // window class style bits
  // Screen position (device pixels) and client size (design); the form sizes the
  // window for its DPI once it exists.
  Rect bounds;
  // Layered window drawn at this constant opacity (0..255); none: an ordinary window.
  std::optional<std::uint8_t> opacity;
  // The window that owns this one (0: none): an owned window stays above its owner and
  // has no taskbar button of its own.
  WindowHandle owner = 0;
};

// One frame of the hint window: its text (the title line), where the pointer was when
// it entered the control (screen coordinates), its opacity 0..255, and the DPI of the
// control's window, at whose scale it is drawn.
struct HintFrame {
  std::u16string text;
  Point position;
  std::uint8_t opacity = 0;
  int dpi = 96;
  friend bool operator==(const HintFrame&, const HintFrame&) = default;
};

// What the save-file dialog is opened with.
struct SaveDialogRequest {
  WindowHandle owner = 0;
  std::u16string filter;      // "display name|pattern|display name|pattern..."
  std::u16string defaultExt;  // empty: the dialog appends nothing
  std::u16string fileName;    // the name it opens with
};

using TimerId = std::uint64_t;

// How a window is shown: the main form's first showing follows the show command the
// program was started with; every other showing is Normal.
enum class WindowShowState { Normal, Maximized, MinimizedNoActivate };

// What the mouse did over the notification-area icon, as the shell reports it.
enum class TrayMouseEvent {
  Move,
  LeftDown,
  LeftUp,
  LeftDoubleClick,
  RightDown,
  RightUp,
  RightDoubleClick,
  MiddleDown,
  MiddleUp,
  MiddleDoubleClick,
};

// One notification-area icon as the backend realises it: a small hidden window of the
// program receives the icon's notifications and the shell's announcement of a new
// taskbar and passes them to the TrayIcon (Notify, ShellRestarted).
class TrayIconHost {
 public:
  virtual ~TrayIconHost() = default;
  // Adds the icon with the picture of the program's icon resource and the tooltip;
  // false when the shell did not take it.
  virtual bool Add(int iconResource, const std::u16string& tooltip) = 0;
  // Whether the shell shows the icon after all (NIM_MODIFY is taken only for an icon it
  // knows): a busy shell may add it and still report a failure.
  virtual bool Present() = 0;
  // Removes the icon; false when the shell refused.
  virtual bool Remove() = 0;
  // Brings the program to the foreground, so that the menu closes when the user
  // clicks elsewhere, and opens the menu with its top-left corner at `at` (screen
  // coordinates; the system moves it back onto the screen). Returns the item the user
  // chose, or nullptr.
  virtual MenuItem* TrackMenu(const PopupMenu& menu, Point at) = 0;
};

// Shows the hints of the forms' controls. Fed on the user-interface thread; the
// backend decides where the timing runs and where the hint window lives.
class HintDisplay {
 public:
  virtual ~HintDisplay() = default;
  // The pointer entered a control with this hint at this screen position, in a window
  // at `dpi`; whatever hint was up goes at once.
  virtual void PointerEntered(const std::u16string& text, Point screenPosition, int dpi = 96) = 0;
  virtual void PointerLeft() = 0;
  // What the hint window shows now; nothing while there is none.
  virtual std::optional<HintFrame> CurrentFrame() const = 0;
};

// One form's window as the backend realised it. Destroying the object destroys the
// window; by then the form's controls may already be gone, so the destructor must not
// call into the form.
class FormWindow {
 public:
  virtual ~FormWindow() = default;
  virtual WindowHandle Handle() const = 0;
  // The window's DPI: the system's where it gives each window its own, otherwise the
  // system-wide one.
  virtual int Dpi() const = 0;
  // Shows and activates the window at the form's current bounds; a window that is
  // shown again keeps whether it is minimised.
  virtual void Show(WindowShowState state) = 0;
  virtual void Hide() = 0;
  virtual void Minimize() = 0;
  // New screen position and client size, both in device pixels.
  virtual void Move(const Rect& deviceBounds) = 0;
  virtual void SetCaption(const std::u16string& caption) = 0;
  // The area (form client coordinates, design) must be painted again: the backend
  // later paints the form there (PaintForm).
  virtual void Invalidate(const Rect& rect) = 0;
  // A native control (check box, memo) changed its state, text, font, bounds or
  // visibility, or joined the tree: its native window is brought in line.
  virtual void NativeControlChanged(Control& control) = 0;
  // The keyboard was used in the window, whose focus cues show from now on: the system,
  // which keeps that state per window for the native controls too, is told. Should it
  // hide them again later, the backend reports that (Form::SetFocusCuesShown).
  virtual void ShowFocusCues() = 0;
  // The form's focused control changed (nullptr: the window itself). While the window
  // has the keyboard focus it goes there, and screen readers are told.
  virtual void FocusChanged(Control* control) = 0;
  // What a screen reader calls the control changed; it is told.
  virtual void AccessibleNameChanged(Control& control) = 0;
};

// What the toolkit needs from a realisation of its forms: the Win32 one (HWNDs, GDI,
// SetTimer, common dialogs) or the headless one (state only, for the tests). Message
// boxes are not here: they go through DesktopServices.
class ToolkitBackend {
 public:
  virtual ~ToolkitBackend() = default;

  virtual DesktopServices& Desktop() = 0;

  // The application whose general error report takes what escapes the backend's own
  // callbacks (timer ticks). Set once, before its forms are made.
  virtual void AttachApplication(Application& /*application*/) {}

  // Creates the form's window hidden, with the given parameters, and the native
  // windows of the native controls in the form's tree. The form is complete when this
  // is called; the backend reports input through the form's entry points
  // (Form::PointerMove and friends) and paints with PaintControlTree.
  virtual std::unique_ptr<FormWindow> CreateFormWindow(Form& form, const CreateParams& params) = 0;

  // The extent of one line of text in the font (the face actually used, fallbacks
  // included), in device pixels: the font's pixel height is taken as it is given
  // (DisplayScale::ToDevice(Font) for a window's scale).
  virtual Size MeasureText(std::u16string_view text, const Font& font) = 0;

  // A steady clock in milliseconds, the one the timers run by; only the difference
  // between two readings means anything.
  virtual std::int64_t Now() const = 0;
  // A repeating timer: onTick runs every intervalMs on the user-interface thread until
  // StopTimer. Ticks are never delivered inside another tick of the same timer.
  virtual TimerId StartTimer(std::uint32_t intervalMs, std::function<void()> onTick) = 0;
  virtual void StopTimer(TimerId timer) = 0;

  // The system colour chooser, modal to `owner`: opens with `initial` and the sixteen
  // custom colours, which it updates as the user leaves them; the chosen colour, or
  // nothing when cancelled.
  virtual std::optional<TColor> RunColorDialog(WindowHandle owner, TColor initial,
                                               std::array<TColor, 16>& customColors) = 0;
  // The save-file dialog: the chosen full path, or nothing when cancelled.
  virtual std::optional<std::u16string> RunSaveDialog(const SaveDialogRequest& request) = 0;

  // The modal loop of Form::ShowModal: takes input away from the application's other
  // windows, shows the form (Form::Show) and runs until form.ModalLoopDone(). Timers
  // keep ticking meanwhile and what a handler lets escape goes to the general error
  // report; the other windows take input again when it returns.
  virtual void RunModalLoop(Form& form) = 0;

  // The hints of every form; they live as long as the backend.
  virtual HintDisplay& Hints() = 0;

  // The notification-area icon's realisation; it lives as long as the icon.
  virtual std::unique_ptr<TrayIconHost> CreateTrayIconHost(TrayIcon& icon) = 0;

  // The message loop: shows the main form when the start-up show flag says so, then
  // serves the program until the application is told to terminate. Returns the exit
  // code.
  virtual int RunMessageLoop(Application& application) = 0;
  // The application was told to terminate: the message loop ends once the current
  // message has been handled.
  virtual void EndMessageLoop() = 0;
};

}  // namespace tintara
