// The main and details windows as a screen reader finds them (AccessibleObjectFromWindow
// from inside the process, as Wine lets a client ask only there) and as the keyboard
// drives them: names, roles and places of the controls, the focus following Tab, the
// default actions, the dotted focus rectangle that only the keyboard brings up, the log
// as a text.
#include <gtest/gtest.h>
// After the base declarations, which it needs.
#include <oleacc.h>

#include <atomic>
#include <string>
#include <vector>

#include "MainWindowHarness.h"
#include "ScreenPixels.h"
#include "SyntheticInput.h"
#include "TestWindows.h"
#include "app/FormAbout.h"
#include "platform/win32/HandleCast.h"
#include "widgets/DisplayScale.h"
#include "widgets/win32/TextConversion.h"
#include "widgets/win32/Win32FormWindow.h"

namespace tintara::test {
namespace {

// The thread in COM for the test's side, as a screen reader's is.
class Apartment {
 public:
  // Enters a single-threaded apartment for the test thread and leaves it again on destruction.
  Apartment() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
  ~Apartment() { CoUninitialize(); }
  Apartment(const Apartment&) = delete;
  Apartment& operator=(const Apartment&) = delete;
};

// One reference, released at the end of the scope.
class Accessible {
 public:
  // By default asks for the window's client-area object. On failure object_ stays null and the
  // object tests false, which is why the tests assert on it before use. Copying is deleted so the
  // single reference is released only once.
  explicit Accessible(HWND window, LONG id = OBJID_CLIENT) {
    void* object = nullptr;
    if (SUCCEEDED(AccessibleObjectFromWindow(window, static_cast<DWORD>(id), __uuidof(IAccessible),
                                             &object))) {
      object_ = static_cast<IAccessible*>(object);
    }
  }
  ~Accessible() {
    if (object_ != nullptr) object_->Release();
  }
  Accessible(const Accessible&) = delete;
  Accessible& operator=(const Accessible&) = delete;

  explicit operator bool() const { return object_ != nullptr; }
  IAccessible* operator->() const { return object_; }

 private:
  IAccessible* object_ = nullptr;
};

// A VT_I4 variant naming child `id`. Children are numbered from 1, and CHILDID_SELF names the
// object itself. A VT_I4 variant needs no clearing.
VARIANT Child(long id) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = id;
  return v;
}

// Takes ownership of the BSTR and frees it. The length comes from SysStringLen, and a null string
// yields an empty result.
std::wstring Take(BSTR text) {
  std::wstring out = text != nullptr ? std::wstring(text, SysStringLen(text)) : L"";
  SysFreeString(text);
  return out;
}

// The HRESULT is not checked: if the call leaves the text null, the empty name makes the
// comparison fail rather than crash.
std::wstring Name(const Accessible& a, long id) {
  BSTR text = nullptr;
  a->get_accName(Child(id), &text);
  return Take(text);
}

// Returns -1, which is no ROLE_SYSTEM value, when the role does not come back as a number.
long Role(const Accessible& a, long id) {
  VARIANT role;
  VariantInit(&role);
  a->get_accRole(Child(id), &role);
  return role.vt == VT_I4 ? role.lVal : -1;
}

// accLocation gives left, top, width and height in screen pixels. They are turned into a RECT so
// EqualRect can compare them with the painted bounds.
RECT Location(const Accessible& a, long id) {
  long left = 0, top = 0, width = 0, height = 0;
  a->accLocation(&left, &top, &width, &height, Child(id));
  return {left, top, left + width, top + height};
}

// A numeric focus is a child id, or CHILDID_SELF when no child has it. Any other variant type is
// reported as -1.
long Focused(const Accessible& a) {
  VARIANT focus;
  VariantInit(&focus);
  a->get_accFocus(&focus);
  return focus.vt == VT_I4 ? focus.lVal : -1;
}

// The focus and name events raised in this process for windows' client areas.
class WinEventRecorder {
 public:
  // The range from EVENT_OBJECT_FOCUS to EVENT_OBJECT_NAMECHANGE also takes in the events between
  // them, which Saw filters out by event. An out-of-context hook delivers its callbacks through
  // this thread's messages, so events arrive only while the test pumps.
  WinEventRecorder() {
    // Only the most recently created recorder receives events.
    current_ = this;
    hook_ = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_NAMECHANGE, nullptr, &Record,
                            GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  }
  ~WinEventRecorder() {
    if (hook_ != nullptr) UnhookWinEvent(hook_);
    current_ = nullptr;
  }
  WinEventRecorder(const WinEventRecorder&) = delete;
  WinEventRecorder& operator=(const WinEventRecorder&) = delete;

  // A linear search over all events recorded so far; repeats do no harm.
  bool Saw(DWORD event, HWND window, LONG child) const {
    for (const Seen& seen : seen_) {
      if (seen.event == event && seen.window == window && seen.child == child) return true;
    }
    return false;
  }

 private:
  struct Seen {
    DWORD event;
    HWND window;
    LONG child;
  };
  // Keeps only client-area events, whose child ids are the ones Accessible uses.
  static void CALLBACK Record(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child,
                              DWORD, DWORD) {
    if (current_ != nullptr && object == OBJID_CLIENT)
      current_->seen_.push_back({event, window, child});
  }

  // The hook's callback has no context of its own.
  static inline WinEventRecorder* current_ = nullptr;
  HWINEVENTHOOK hook_ = nullptr;
  std::vector<Seen> seen_;
};

// Messages as the program's own loop takes them, keys for the forms included.
bool PumpAsTheProgram(const std::function<bool()>& done, DWORD timeoutMs) {
  // Drains all queued messages, then checks `done`. It returns true as soon as `done` holds and
  // false once the timeout has passed, waiting at most 10 ms for new input between rounds.
  const ULONGLONG end = GetTickCount64() + timeoutMs;
  for (;;) {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      // The forms' key handling goes first, as in the program's loop, so Tab, Enter and Esc reach
      // the forms. A message it consumes is neither translated nor dispatched.
      if (win32::Win32FormWindow::RouteDialogKey(message)) continue;
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    if (done()) return true;
    if (GetTickCount64() > end) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
}

// Pumps for a fixed 150 ms so that repaints and posted messages have run before the screen or the
// focus is checked.
void Settle() {
  PumpAsTheProgram([] { return false; }, 150);
}

HWND NativeWindowOf(const Form& form, const Control& control) {
  return static_cast<win32::Win32FormWindow*>(form.Window())->Natives().WindowOf(control);
}

// Only the top-left corner is mapped to the screen; width and height are kept as given.
RECT OnScreen(MainWindowHarness& harness, const Rect& r) {
  const POINT at = harness.OnScreen(r.left, r.top);
  return {at.x, at.y, at.x + r.width, at.y + r.height};
}

TEST(Win32Accessibility, TheMainWindowNamesItsControlsWhereTheyArePainted) {
  const Apartment apartment;
  MainWindowHarness harness;
  harness.ShowAsAtStart();
  TForm_Main& form = harness.Form();
  {
    const Accessible main(harness.Window());
    ASSERT_TRUE(main);
    long count = 0;
    main->get_accChildCount(&count);
    // Children are numbered in tab order: child id n is TabOrder()[n - 1], which the loop below
    // relies on.
    ASSERT_EQ(count, 8);
    const std::vector<std::wstring> names{L"Show details",
                                          L"About",
                                          L"Minimize to notification area",
                                          L"Exit",
                                          L"Active window icon",
                                          L"Active window icon color",
                                          L"(use center color)",
                                          L"Run program at Windows startup"};
    const std::vector<long> roles{ROLE_SYSTEM_PUSHBUTTON, ROLE_SYSTEM_PUSHBUTTON,
                                  ROLE_SYSTEM_PUSHBUTTON, ROLE_SYSTEM_PUSHBUTTON,
                                  ROLE_SYSTEM_GRAPHIC,    ROLE_SYSTEM_GRAPHIC,
                                  ROLE_SYSTEM_PUSHBUTTON, ROLE_SYSTEM_CHECKBUTTON};
    for (long id = 1; id <= count; ++id) {
      const Control& control = *form.TabOrder()[static_cast<std::size_t>(id - 1)];
      EXPECT_EQ(Name(main, id), names[static_cast<std::size_t>(id - 1)]);
      EXPECT_EQ(Role(main, id), roles[static_cast<std::size_t>(id - 1)]) << id;
      const RECT painted = OnScreen(harness, control.BoundsOnForm());
      const RECT located = Location(main, id);
      EXPECT_TRUE(EqualRect(&located, &painted)) << id;
      VARIANT hit;
      VariantInit(&hit);
      // A hit test at the centre of each painted control must land on that same child.
      main->accHitTest((painted.left + painted.right) / 2, (painted.top + painted.bottom) / 2,
                       &hit);
      EXPECT_EQ(hit.vt == VT_I4 ? hit.lVal : -1, id);
    }
    BSTR hint = nullptr;
    main->get_accDescription(Child(6), &hint);
    EXPECT_EQ(Take(hint), L"Click here to change Aero color manually.");
    BSTR action = nullptr;
    main->get_accDefaultAction(Child(1), &action);
    EXPECT_EQ(Take(action), L"Press");
    EXPECT_EQ(Focused(main), CHILDID_SELF) << "nothing has the focus at first";

    // Moved, the places go with the window.
    form.MoveTo({150, 170});
    Settle();
    const RECT swatch = OnScreen(harness, form.Shape_Color.BoundsOnForm());
    // The swatch's left edge on screen follows the window's new position plus its offset of 473 on
    // the form.
    EXPECT_EQ(swatch.left, 150 + 473);
    const RECT located = Location(main, 6);
    EXPECT_TRUE(EqualRect(&located, &swatch));

    // On a monitor at 150 %, the places are where the swatch is painted at that scale.
    const DisplayScale scale(144);
    const RECT suggested{40, 30, 40 + scale.ToDevice(600), 30 + scale.ToDevice(202)};
    // WM_DPICHANGED carries the new dpi for x and y in wParam and the suggested window rectangle
    // in lParam. It is sent, so it is handled before this call returns.
    SendMessageW(harness.Window(), WM_DPICHANGED, MAKEWPARAM(144, 144),
                 reinterpret_cast<LPARAM>(&suggested));
    Settle();
    const RECT scaled = OnScreen(harness, scale.ToDevice(form.Shape_Color.BoundsOnForm()));
    const RECT locatedScaled = Location(main, 6);
    EXPECT_TRUE(EqualRect(&locatedScaled, &scaled));
    VARIANT hit;
    VariantInit(&hit);
    // The swatch's bottom-right pixel at the new scale still hits child 6, so hit testing uses the
    // scaled bounds too.
    main->accHitTest(scaled.right - 1, scaled.bottom - 1, &hit);
    EXPECT_EQ(hit.vt == VT_I4 ? hit.lVal : -1, 6);
  }
  // Runs after the block, once the accessible reference has been released.
  Settle();
}

TEST(Win32Accessibility, TheKeyboardMovesTheFocusAndOnlyItBringsUpTheFocusRectangle) {
  const Apartment apartment;
  MainWindowHarness harness;
  harness.ShowAsAtStart();
  TForm_Main& form = harness.Form();
  EXPECT_FALSE(form.FocusCuesShown());
  // Keeps the pointer away from the controls so that hover effects stay out of the reference
  // picture taken below.
  MovePointerTo(harness.OnScreen(300, 400));
  Settle();
  RECT area{};
  GetWindowRect(harness.Window(), &area);
  const ScreenPixels before(area);
  // The mouse gives the logo the focus (a right press does nothing else): nothing shows.
  MovePointerTo(harness.OnScreen(40, 28));
  PressButton(Button::Right);
  ReleaseButton(Button::Right);
  PumpAsTheProgram([&] { return form.ActiveControl() == &form.Image_Tittle; }, 3000);
  MovePointerTo(harness.OnScreen(300, 400));
  Settle();
  // Compares a rectangle of the given picture with the picture taken before the click.
  const auto sameAround = [&](const ScreenPixels& now, int left, int top, int right, int bottom) {
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        if (now.At(x, y) != before.At(x, y)) return false;
      }
    }
    return true;
  };
  // The logo's area is unchanged: focus given by the mouse draws no rectangle.
  EXPECT_TRUE(sameAround(ScreenPixels(area), 16, 4, 64, 52));

  const Accessible main(harness.Window());
  ASSERT_TRUE(main);
  // Created before the Tab so that the focus event it raises is recorded.
  const WinEventRecorder events;
  TapKey(VK_TAB);
  ASSERT_TRUE(PumpAsTheProgram([&] { return form.ActiveControl() == &form.Label_About; }, 3000));
  EXPECT_EQ(Focused(main), 2);
  EXPECT_TRUE(
      PumpAsTheProgram([&] { return events.Saw(EVENT_OBJECT_FOCUS, harness.Window(), 2); }, 3000));
  Settle();
  const ScreenPixels onAbout(area);
  // The dotted rectangle a pixel around "?" (555, 6, 7 x 20); the logo as before.
  int changed = 0;
  // Samples the nine pixels of row 5 from x 554 to 562, the rectangle's top edge. A dotted line
  // changes some of them but not all.
  for (int x = 554; x < 563; ++x) changed += onAbout.At(x, 5) != before.At(x, 5) ? 1 : 0;
  EXPECT_GT(changed, 2);
  EXPECT_LT(changed, 9) << "dotted, not solid";
  EXPECT_TRUE(sameAround(onAbout, 16, 4, 64, 52));

  TapKeyWith(VK_SHIFT, VK_TAB);
  ASSERT_TRUE(PumpAsTheProgram([&] { return form.ActiveControl() == &form.Image_Tittle; }, 3000));
  // Tab on the check box comes round to the logo.
  form.SetActiveControl(&form.CheckBox_Autostart);
  EXPECT_EQ(GetFocus(), NativeWindowOf(form, form.CheckBox_Autostart));
  EXPECT_EQ(Focused(main), 8);
  TapKey(VK_TAB);
  ASSERT_TRUE(PumpAsTheProgram([&] { return form.ActiveControl() == &form.Image_Tittle; }, 3000));
  // With the logo active, the native focus is back on the main window, while the accessible focus
  // reports child 1.
  EXPECT_EQ(GetFocus(), harness.Window());
  EXPECT_EQ(Focused(main), 1);
  Settle();
}

TEST(Win32Accessibility, DefaultActionsSwitchTheModeAndOpenTheAboutBand) {
  const Apartment apartment;
  MainWindowHarness harness;
  TForm_About about(harness.App());
  // Gives the main form an about band for child 2's default action to open.
  harness.Form().SetAboutWindow(&about);
  harness.ShowAsAtStart();
  TForm_Main& form = harness.Form();
  const Accessible main(harness.Window());
  ASSERT_TRUE(main);

  // The action runs after the call has returned, from the window's messages.
  const WinEventRecorder events;
  EXPECT_EQ(main->accDoDefaultAction(Child(7)), S_OK);
  // The caption has not changed yet when the call returns.
  EXPECT_EQ(form.Label_Color_Mode.Caption(), u"(use center color)");
  ASSERT_TRUE(PumpAsTheProgram(
      [&] { return form.Label_Color_Mode.Caption() == u"(most used color)"; }, 3000));
  // The accessible name follows the new caption.
  EXPECT_EQ(Name(main, 7), L"(most used color)");
  EXPECT_TRUE(PumpAsTheProgram(
      [&] { return events.Saw(EVENT_OBJECT_NAMECHANGE, harness.Window(), 7); }, 3000));

  const HWND band = win32::ToNative<HWND>(about.Handle());
  std::atomic<bool> opened{false};
  // The script runs apart from this thread, which keeps pumping. It waits up to 8 s for the band
  // to show, records whether it did, waits 300 ms, then presses Esc.
  BackgroundScript script([&](const std::atomic<bool>& stop) {
    const ULONGLONG end = GetTickCount64() + 8000;
    while (!stop && GetTickCount64() < end && !IsWindowVisible(band)) Sleep(20);
    opened = IsWindowVisible(band) != FALSE;
    Sleep(300);
    // Esc closes the band, as a click above its strip does.
    TapKey(VK_ESCAPE);
  });
  EXPECT_EQ(main->accDoDefaultAction(Child(2)), S_OK);
  // The outcome is checked by the expectations below rather than by this call's result.
  PumpAsTheProgram([&] { return script.Finished() && !about.Visible(); }, 20000);
  EXPECT_TRUE(opened);
  EXPECT_FALSE(about.Visible());
  EXPECT_FALSE(IsWindowVisible(band));
}

TEST(Win32Accessibility, TheDetailsWindowShowsItsLogAsATextAndTabsToItsX) {
  const Apartment apartment;
  MainWindowHarness harness;
  harness.ShowAsAtStart();
  TForm_Details& details = harness.Details();
  // Lines added before the window is shown, so they are the start of the log.
  details.Memo_Log.Append(u"first line");
  details.Memo_Log.Append(u"second line");
  details.Show();
  const HWND window = win32::ToNative<HWND>(details.Handle());
  // Keyboard input below goes to the foreground window, so the test waits until the details window
  // is in front.
  PumpAsTheProgram([&] { return GetForegroundWindow() == window; }, 3000);
  Settle();
  const HWND memo = NativeWindowOf(details, details.Memo_Log);
  EXPECT_EQ(GetFocus(), memo) << "the log has the focus first";
  {
    const Accessible client(window);
    ASSERT_TRUE(client);
    // The log is the client area's first child.
    EXPECT_EQ(Role(client, 1), ROLE_SYSTEM_TEXT);
    // The whole log: the lines above and whatever the poll has written meanwhile.
    const std::wstring log = win32::Wide(details.Memo_Log.Lines().Text());
    EXPECT_EQ(log.rfind(L"first line\r\nsecond line", 0), 0u);
    BSTR value = nullptr;
    EXPECT_EQ(client->get_accValue(Child(1), &value), S_OK);
    EXPECT_EQ(Take(value), log);
    EXPECT_EQ(Focused(client), 1);
    // The log's own window says the same to a reader that follows the focus there.
    const Accessible own(memo);
    ASSERT_TRUE(own);
    EXPECT_EQ(Role(own, CHILDID_SELF), ROLE_SYSTEM_TEXT);
    EXPECT_EQ(Name(own, CHILDID_SELF), L"Colorization log");
    value = nullptr;
    own->get_accValue(Child(CHILDID_SELF), &value);
    EXPECT_EQ(Take(value), log);
    VARIANT state;
    VariantInit(&state);
    own->get_accState(Child(CHILDID_SELF), &state);
    EXPECT_TRUE(state.vt == VT_I4 && (state.lVal & STATE_SYSTEM_READONLY) != 0);

    // Tab moves from the log to the close label, child 2. The label is drawn in the details window
    // itself, so the native focus is on the window.
    TapKey(VK_TAB);
    ASSERT_TRUE(
        PumpAsTheProgram([&] { return details.ActiveControl() == &details.Label_Close; }, 3000));
    EXPECT_EQ(GetFocus(), window);
    EXPECT_EQ(Focused(client), 2);
    EXPECT_EQ(Name(client, 2), L"Close");
    // Enter runs the close label's action, which hides the details window.
    TapKey(VK_RETURN);
    EXPECT_TRUE(PumpAsTheProgram([&] { return !details.Visible(); }, 3000));
  }
  Settle();
}

}  // namespace
}  // namespace tintara::test
