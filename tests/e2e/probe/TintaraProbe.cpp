// tintara-probe.exe: looks at and acts on a running tintara.exe from another process of
// the same Wine prefix, the way the desktop and a user would: it finds the program's
// windows, reads their state, asks the shell about the notification-area icon, sends
// the messages the system sends (close, end of session, the icon's mouse
// notifications) and clicks with real input. Test equipment only.
//
//   tintara-probe.exe <command> [arguments] [<command> [arguments] ...]
//
// Commands run in order; the first that fails ends the probe with exit code 1 and a line
// "FAIL ..." on standard output. Waits poll for up to TINTARA_PROBE_DEADLINE_S seconds
// (default 30).
//   main-state                  prints "main visible=V minimized=M maximized=X left=L top=T
//                               width=W height=H count=N" for the main window(s)
//   wait-main <state>           state: visible, hidden, minimized, maximized, normal, gone
//   wait-main-count <n>         until n main windows exist
//   wait-tray <present|absent>  asks the shell whether the icon is there
//   tray <event>                the icon's notification: rdown, rup, ldown, lup, ldbl, move
//   wait-menu                   until the icon's menu is open
//   menu-key <char|escape>      a key for the open menu
//   wait-no-menu                until no menu is open
//   click <x> <y> [left|right]  a real click at the main window's client point
//   post-close                  WM_CLOSE to the main window, as the taskbar would send it
//   end-session                 WM_QUERYENDSESSION, then WM_ENDSESSION(TRUE), as at log-off
//   wait-box <caption>          until a message box with that caption is up; prints
//                               "box caption=... text=... buttons=a|b fit=F", F 1 when every
//                               button's text fits its button in the message font
//   answer <caption> <button>   presses the button (Yes, No, OK) of that box
//   wait-no-box                 until no message box of the program is up
//   launch <exe> <tail>         starts exe (a Unix path) with exactly the command line
//                               "<exe as a Windows path, quoted> <tail>"
//   start <exe> <max|min>       starts exe (a Unix path) with no arguments, asking for its
//                               window maximised (SW_SHOWMAXIMIZED) or minimised
//                               (SW_SHOWMINNOACTIVE), as a shortcut's "Run" setting does
//   taskbar-created             broadcasts "TaskbarCreated", as a restarted shell does
//   tray-forget                 takes the program's icon away from the notification area,
//                               as a shell that restarts forgets it
//   post-tray-close             WM_CLOSE to the icon's hidden window (Alt+F4 after its menu)
//   tray-absent-for <seconds>   fails when the icon appears within that time
//   wait-tooltip <text>         until a tooltip showing exactly that text is up
//   move-main <x> <y>           moves the main window's top-left corner there
//   wait-no-program             until no window of the program is left
//   menu-absent-for <seconds>   fails when a menu opens within that time
//   wait-front-box <caption>    until a message box with that caption is the foreground
//                               window
//   box-count                   prints "boxes=N", the message boxes up
//   rect <window>               until the window is shown; prints "rect left=L top=T
//                               width=W height=H" of it on the screen. window: main,
//                               details, about (the program's forms) or menu (an open menu)
//   wait-hidden <window>        until that window is not shown
#include <windows.h>
// After the base declarations, which it needs.
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <functional>
#include <string>
#include <vector>

#include "widgets/win32/TrayIconWindow.h"

namespace {

using tintara::win32::kTrayCallbackMessage;
using tintara::win32::kTrayIconId;
using tintara::win32::kTrayWindowClass;

[[noreturn]] void Fail(const std::string& what) {
  std::printf("FAIL %s\n", what.c_str());
  std::fflush(stdout);
  std::exit(1);
}

DWORD DeadlineMs() {
  const char* value = std::getenv("TINTARA_PROBE_DEADLINE_S");
  const int seconds = value != nullptr ? std::atoi(value) : 30;
  return static_cast<DWORD>((seconds > 0 ? seconds : 30) * 1000);
}

void WaitFor(const std::function<bool()>& done, const std::string& what) {
  const DWORD start = GetTickCount();
  while (!done()) {
    if (GetTickCount() - start > DeadlineMs()) Fail("timed out waiting for " + what);
    Sleep(50);
  }
}

std::wstring ClassOf(HWND window) {
  wchar_t name[128] = {};
  GetClassNameW(window, name, 128);
  return name;
}

std::wstring TextOf(HWND window) {
  wchar_t text[512] = {};
  DWORD_PTR ignored = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                      2000, &ignored);
  return text;
}

std::string Narrow(const std::wstring& text) {
  std::string out;
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
  if (length <= 1) return out;
  out.resize(static_cast<std::size_t>(length - 1));
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, out.data(), length, nullptr, nullptr);
  return out;
}

// The main windows: the program's forms are of the classes "TintaraForm<style>", and
// only the main one carries the title "Tintara".
std::vector<HWND> MainWindows() {
  std::vector<HWND> found;
  EnumWindows(
      [](HWND window, LPARAM param) -> BOOL {
        if (ClassOf(window).rfind(L"TintaraForm", 0) == 0 && TextOf(window) == L"Tintara") {
          reinterpret_cast<std::vector<HWND>*>(param)->push_back(window);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

HWND MainWindow() {
  const std::vector<HWND> windows = MainWindows();
  return windows.empty() ? nullptr : windows.front();
}

HWND TrayWindow() {
  return FindWindowW(kTrayWindowClass, nullptr);
}

// The shell answers a change to an icon it shows and refuses one to an icon it does not
// know, whichever process asks.
bool TrayIconPresent() {
  HWND tray = TrayWindow();
  if (tray == nullptr) return false;
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = tray;
  data.uID = kTrayIconId;
  data.uFlags = 0;
  return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

HWND OpenMenu() {
  HWND menu = FindWindowW(L"#32768", nullptr);
  return menu != nullptr && IsWindowVisible(menu) ? menu : nullptr;
}

// A shown form of the program other than the main window, by its title: the details
// window has none, the About window "About...".
HWND ShownForm(const std::wstring& title) {
  struct Search {
    std::wstring title;
    HWND found = nullptr;
  } search{title, nullptr};
  EnumWindows(
      [](HWND window, LPARAM param) -> BOOL {
        auto* s = reinterpret_cast<Search*>(param);
        if (IsWindowVisible(window) && ClassOf(window).rfind(L"TintaraForm", 0) == 0 &&
            TextOf(window) == s->title) {
          s->found = window;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND ShownWindow(const std::string& name) {
  if (name == "main") {
    HWND main = MainWindow();
    return main != nullptr && IsWindowVisible(main) ? main : nullptr;
  }
  if (name == "details") return ShownForm(L"");
  if (name == "about") return ShownForm(L"About...");
  if (name == "menu") return OpenMenu();
  Fail("unknown window " + name);
}

HWND FindBox(const std::wstring& caption) {
  struct Search {
    std::wstring caption;
    HWND box = nullptr;
  } search{caption, nullptr};
  EnumWindows(
      [](HWND window, LPARAM param) -> BOOL {
        auto* s = reinterpret_cast<Search*>(param);
        if (IsWindowVisible(window) && ClassOf(window) == L"#32770" &&
            (s->caption.empty() || TextOf(window) == s->caption)) {
          s->box = window;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.box;
}

int BoxCount() {
  int count = 0;
  EnumWindows(
      [](HWND window, LPARAM param) -> BOOL {
        if (IsWindowVisible(window) && ClassOf(window) == L"#32770") {
          ++*reinterpret_cast<int*>(param);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&count));
  return count;
}

std::wstring Wide(const char* text) {
  const int length = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
  std::wstring out(static_cast<std::size_t>(length > 0 ? length : 1), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text, -1, out.data(), length);
  out.resize(out.size() - 1);
  return out;
}

// Whether the button's text, drawn in the message font the system's boxes use, fits
// inside the button's frame.
bool TextFits(HWND button) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return false;
  HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
  HDC dc = GetDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, font);
  const std::wstring text = TextOf(button);
  RECT extent{0, 0, 0, 0};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &extent, DT_CALCRECT | DT_SINGLELINE);
  SelectObject(dc, previous);
  ReleaseDC(nullptr, dc);
  DeleteObject(font);
  RECT client{};
  GetClientRect(button, &client);
  return extent.right + 2 * GetSystemMetrics(SM_CXEDGE) <= client.right &&
         extent.bottom <= client.bottom;
}

void PrintMainState() {
  const std::vector<HWND> windows = MainWindows();
  HWND main = windows.empty() ? nullptr : windows.front();
  RECT r{};
  if (main != nullptr) GetWindowRect(main, &r);
  std::printf(
      "main visible=%d minimized=%d maximized=%d left=%ld top=%ld width=%ld height=%ld "
      "count=%zu\n",
      main != nullptr && IsWindowVisible(main) ? 1 : 0, main != nullptr && IsIconic(main) ? 1 : 0,
      main != nullptr && IsZoomed(main) ? 1 : 0, r.left, r.top, r.right - r.left, r.bottom - r.top,
      windows.size());
}

// Any window of the program: its forms and the icon's hidden window.
bool ProgramWindowsLeft() {
  bool found = false;
  EnumWindows(
      [](HWND window, LPARAM param) -> BOOL {
        const std::wstring kind = ClassOf(window);
        if (kind.rfind(L"TintaraForm", 0) == 0 || kind == kTrayWindowClass) {
          *reinterpret_cast<bool*>(param) = true;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

// The texts of the tooltips on screen, "|" between them.
std::wstring ShownTooltips() {
  std::wstring texts;
  EnumWindows(
      [](HWND window, LPARAM param) -> BOOL {
        if (IsWindowVisible(window) &&
            _wcsicmp(ClassOf(window).c_str(), L"tooltips_class32") == 0) {
          auto* all = reinterpret_cast<std::wstring*>(param);
          *all += (all->empty() ? L"" : L"|") + TextOf(window);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&texts));
  return texts;
}

std::wstring WindowsPathOf(const std::string& unixPath) {
  std::wstring exe = L"Z:" + Wide(unixPath.c_str());
  for (wchar_t& c : exe) c = c == L'/' ? L'\\' : c;
  return exe;
}

void StartProcess(const std::wstring& exe, std::wstring line, WORD show, bool useShow) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  if (useShow) {
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = show;
  }
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(exe.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    Fail("could not start " + Narrow(exe));
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
}

bool MainInState(const std::string& state) {
  HWND main = MainWindow();
  if (state == "gone") return main == nullptr;
  if (main == nullptr) return false;
  if (state == "visible") return IsWindowVisible(main) != FALSE;
  if (state == "hidden") return IsWindowVisible(main) == FALSE;
  if (state == "minimized") return IsIconic(main) != FALSE;
  if (state == "maximized") return IsZoomed(main) != FALSE;
  if (state == "normal") return IsWindowVisible(main) && !IsIconic(main) && !IsZoomed(main);
  Fail("unknown state " + state);
}

UINT TrayEvent(const std::string& name) {
  if (name == "rdown") return WM_RBUTTONDOWN;
  if (name == "rup") return WM_RBUTTONUP;
  if (name == "ldown") return WM_LBUTTONDOWN;
  if (name == "lup") return WM_LBUTTONUP;
  if (name == "ldbl") return WM_LBUTTONDBLCLK;
  if (name == "move") return WM_MOUSEMOVE;
  Fail("unknown tray event " + name);
}

void SendMouse(DWORD flags, POINT screen) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
  const int height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
  input.mi.dx = MulDiv(screen.x - GetSystemMetrics(SM_XVIRTUALSCREEN), 65535, width - 1);
  input.mi.dy = MulDiv(screen.y - GetSystemMetrics(SM_YVIRTUALSCREEN), 65535, height - 1);
  input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
  SendInput(1, &input, sizeof input);
}

void Click(int x, int y, bool right) {
  HWND main = MainWindow();
  if (main == nullptr) Fail("no main window to click");
  POINT p{x, y};
  ClientToScreen(main, &p);
  SendMouse(0, p);
  Sleep(100);
  SendMouse(right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN, p);
  Sleep(50);
  SendMouse(right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP, p);
  Sleep(100);
}

void PrintBox(HWND box) {
  std::vector<HWND> children;
  EnumChildWindows(
      box,
      [](HWND child, LPARAM param) -> BOOL {
        reinterpret_cast<std::vector<HWND>*>(param)->push_back(child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&children));
  std::wstring text, buttons;
  bool fit = true;
  for (HWND child : children) {
    const std::wstring kind = ClassOf(child);
    if (_wcsicmp(kind.c_str(), L"Button") == 0) {
      buttons += (buttons.empty() ? L"" : L"|") + TextOf(child);
      fit = fit && TextFits(child);
    } else if (_wcsicmp(kind.c_str(), L"Static") == 0 && !TextOf(child).empty()) {
      text = TextOf(child);
    }
  }
  std::printf("box caption=%s text=%s buttons=%s fit=%d\n", Narrow(TextOf(box)).c_str(),
              Narrow(text).c_str(), Narrow(buttons).c_str(), fit ? 1 : 0);
}

int ButtonId(const std::string& name) {
  if (name == "Yes") return IDYES;
  if (name == "No") return IDNO;
  if (name == "OK") return IDOK;
  Fail("unknown button " + name);
}

}  // namespace

int main(int argc, char** argv) {
  // Positions and sizes in the screen's own pixels, whatever its scale.
  SetProcessDPIAware();
  int i = 1;
  auto next = [&](const char* what) -> std::string {
    if (i >= argc) Fail(std::string("missing ") + what);
    return argv[i++];
  };
  while (i < argc) {
    const std::string command = next("command");
    if (command == "main-state") {
      PrintMainState();
    } else if (command == "wait-main") {
      const std::string state = next("state");
      WaitFor([&] { return MainInState(state); }, "main window " + state);
    } else if (command == "wait-main-count") {
      const std::size_t count = std::stoul(next("count"));
      WaitFor([&] { return MainWindows().size() == count; }, "main windows");
    } else if (command == "wait-tray") {
      const bool present = next("present|absent") == "present";
      WaitFor([&] { return TrayIconPresent() == present; },
              present ? "the tray icon" : "the tray icon to go");
    } else if (command == "tray") {
      const UINT event = TrayEvent(next("event"));
      HWND tray = TrayWindow();
      if (tray == nullptr) Fail("no tray window");
      PostMessageW(tray, kTrayCallbackMessage, kTrayIconId, event);
    } else if (command == "wait-menu") {
      WaitFor([] { return OpenMenu() != nullptr; }, "the menu");
    } else if (command == "wait-no-menu") {
      WaitFor([] { return OpenMenu() == nullptr; }, "the menu to close");
    } else if (command == "menu-key") {
      const std::string key = next("key");
      HWND tray = TrayWindow();
      if (tray == nullptr) Fail("no tray window");
      // The menu's own loop reads the keys of its thread's queue.
      if (key == "escape") {
        PostMessageW(tray, WM_KEYDOWN, VK_ESCAPE, 0);
      } else {
        PostMessageW(tray, WM_CHAR, static_cast<WPARAM>(key[0]), 0);
      }
    } else if (command == "click") {
      const int x = std::stoi(next("x"));
      const int y = std::stoi(next("y"));
      const bool right = i < argc && std::string(argv[i]) == "right" && (++i, true);
      if (i < argc && std::string(argv[i]) == "left") ++i;
      Click(x, y, right);
    } else if (command == "post-close") {
      HWND main = MainWindow();
      if (main == nullptr) Fail("no main window to close");
      PostMessageW(main, WM_CLOSE, 0, 0);
    } else if (command == "end-session") {
      HWND main = MainWindow();
      if (main == nullptr) Fail("no main window");
      DWORD_PTR answer = 0;
      SendMessageTimeoutW(main, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000,
                          &answer);
      std::printf("queryendsession=%d\n", static_cast<int>(answer));
      SendMessageTimeoutW(main, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000,
                          &answer);
    } else if (command == "wait-box") {
      const std::wstring caption = Wide(next("caption").c_str());
      WaitFor([&] { return FindBox(caption) != nullptr; }, "a message box");
      PrintBox(FindBox(caption));
    } else if (command == "answer") {
      const std::wstring caption = Wide(next("caption").c_str());
      const int id = ButtonId(next("button"));
      WaitFor([&] { return FindBox(caption) != nullptr; }, "a message box");
      HWND box = FindBox(caption);
      PostMessageW(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                   reinterpret_cast<LPARAM>(GetDlgItem(box, id)));
    } else if (command == "wait-no-box") {
      WaitFor([] { return FindBox(L"") == nullptr; }, "the message box to close");
    } else if (command == "launch") {
      const std::wstring exe = WindowsPathOf(next("exe"));
      StartProcess(exe, L"\"" + exe + L"\" " + Wide(next("tail").c_str()), 0, false);
    } else if (command == "start") {
      const std::wstring exe = WindowsPathOf(next("exe"));
      const std::string show = next("max|min");
      StartProcess(exe, L"\"" + exe + L"\"", show == "max" ? SW_SHOWMAXIMIZED : SW_SHOWMINNOACTIVE,
                   true);
    } else if (command == "taskbar-created") {
      PostMessageW(HWND_BROADCAST, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    } else if (command == "tray-forget") {
      HWND tray = TrayWindow();
      if (tray == nullptr) Fail("no tray window");
      NOTIFYICONDATAW data{};
      data.cbSize = sizeof data;
      data.hWnd = tray;
      data.uID = kTrayIconId;
      if (!Shell_NotifyIconW(NIM_DELETE, &data)) Fail("the shell shows no icon to forget");
    } else if (command == "post-tray-close") {
      HWND tray = TrayWindow();
      if (tray == nullptr) Fail("no tray window");
      PostMessageW(tray, WM_CLOSE, 0, 0);
    } else if (command == "tray-absent-for") {
      const DWORD end = GetTickCount() + static_cast<DWORD>(std::stoul(next("seconds")) * 1000);
      while (GetTickCount() < end) {
        if (TrayIconPresent()) Fail("the tray icon appeared");
        Sleep(100);
      }
    } else if (command == "wait-tooltip") {
      const std::wstring text = Wide(next("text").c_str());
      const DWORD start = GetTickCount();
      while (ShownTooltips() != text) {
        if (GetTickCount() - start > DeadlineMs()) {
          Fail("no tooltip " + Narrow(text) + "; shown: " + Narrow(ShownTooltips()));
        }
        Sleep(50);
      }
    } else if (command == "move-main") {
      const int x = std::stoi(next("x"));
      const int y = std::stoi(next("y"));
      HWND main = MainWindow();
      if (main == nullptr) Fail("no main window to move");
      SetWindowPos(main, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    } else if (command == "menu-absent-for") {
      const DWORD end = GetTickCount() + static_cast<DWORD>(std::stoul(next("seconds")) * 1000);
      while (GetTickCount() < end) {
        if (OpenMenu() != nullptr) Fail("a menu opened");
        Sleep(50);
      }
    } else if (command == "wait-front-box") {
      const std::wstring caption = Wide(next("caption").c_str());
      WaitFor(
          [&] {
            HWND box = FindBox(caption);
            return box != nullptr && GetForegroundWindow() == box;
          },
          "the message box in front");
    } else if (command == "box-count") {
      std::printf("boxes=%d\n", BoxCount());
    } else if (command == "wait-no-program") {
      WaitFor([] { return !ProgramWindowsLeft(); }, "the program's windows to go");
    } else if (command == "rect") {
      const std::string name = next("window");
      WaitFor([&] { return ShownWindow(name) != nullptr; }, name + " shown");
      RECT r{};
      GetWindowRect(ShownWindow(name), &r);
      std::printf("rect left=%ld top=%ld width=%ld height=%ld\n", r.left, r.top, r.right - r.left,
                  r.bottom - r.top);
    } else if (command == "wait-hidden") {
      const std::string name = next("window");
      WaitFor([&] { return ShownWindow(name) == nullptr; }, name + " hidden");
    } else {
      Fail("unknown command " + command);
    }
  }
  std::fflush(stdout);
  return 0;
}
