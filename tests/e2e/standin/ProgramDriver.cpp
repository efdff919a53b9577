#include "ProgramDriver.h"

// The ids of the save dialog's boxes.
#include <dlgs.h>

#include <algorithm>
#include <functional>
#include <string>

#include "StandinEnvironment.h"

namespace standin {
namespace {

constexpr wchar_t kExportVariable[] = L"TINTARA_STANDIN_EXPORT";
constexpr wchar_t kDetailsVariable[] = L"TINTARA_STANDIN_DETAILS";
constexpr DWORD kWaitMs = 20000;
// Where the main window shows the captured icon and the logo (client coordinates).
constexpr POINT kCapturedIcon{210, 86};
constexpr POINT kLogo{40, 28};

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

std::wstring TitleOf(HWND window) {
  wchar_t title[64] = {};
  GetWindowTextW(window, title, 64);
  return title;
}

bool IsProgramForm(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process == GetCurrentProcessId() && ClassOf(window).rfind(L"TintaraForm", 0) == 0;
}

struct Search {
  HWND found = nullptr;
  HWND except = nullptr;
  bool wantMain = true;
};

BOOL CALLBACK FindForm(HWND window, LPARAM parameter) {
  auto* search = reinterpret_cast<Search*>(parameter);
  if (window == search->except || !IsWindowVisible(window) || !IsProgramForm(window)) return TRUE;
  if (search->wantMain != (TitleOf(window) == L"Tintara")) return TRUE;
  search->found = window;
  return FALSE;
}

// A visible form of the program: the main window (titled "Tintara") or another one.
HWND FindForm(bool main, HWND except = nullptr) {
  Search search{nullptr, except, main};
  EnumWindows(FindForm, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Polls until `find` gives a window, for at most kWaitMs, serving messages meanwhile.
template <typename Find>
HWND WaitFor(Find find, PumpFor pumpFor) {
  const ULONGLONG end = GetTickCount64() + kWaitMs;
  while (GetTickCount64() < end) {
    if (HWND window = find()) return window;
    pumpFor(50);
  }
  return nullptr;
}

void ClickAt(HWND window, POINT at) {
  const LPARAM where = MAKELPARAM(at.x, at.y);
  PostMessageW(window, WM_MOUSEMOVE, 0, where);
  PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, where);
  PostMessageW(window, WM_LBUTTONUP, 0, where);
}

std::string Number(LONG value) {
  return std::to_string(value);
}

// A visible dialog of the thread other than `except`; owned by `owner` when that is set.
HWND ThreadDialog(DWORD thread, HWND except, HWND owner = nullptr) {
  struct DialogSearch {
    HWND except;
    HWND owner;
    HWND found;
  } search{except, owner, nullptr};
  EnumThreadWindows(
      thread,
      [](HWND window, LPARAM parameter) -> BOOL {
        auto* s = reinterpret_cast<DialogSearch*>(parameter);
        if (window == s->except || !IsWindowVisible(window) || ClassOf(window) != L"#32770") {
          return TRUE;
        }
        if (s->owner != nullptr && GetWindow(window, GW_OWNER) != s->owner) return TRUE;
        s->found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The text a message box shows (its static text control).
std::string BoxText(HWND box) {
  wchar_t text[1024] = {};
  HWND label = GetDlgItem(box, 0xFFFF);
  if (label != nullptr) GetWindowTextW(label, text, 1024);
  return ToUtf8(text);
}

void PressButton(HWND dialog, int id) {
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// One save through the dialog: clicks the captured icon, types the name and saves. Logs
// "export dialog open" and "export dialog answered"; a box the dialog raises itself
// instead of closing is logged as "export dialog refused text=...", answered with OK,
// and the dialog cancelled; a box the program shows after the dialog closed as "export
// box text=...", answered with OK. `whileOpen` runs while the dialog is open.
void ExportOnce(HWND main, const std::wstring& name, const std::function<void()>& whileOpen,
                PumpFor pumpFor) {
  const DWORD thread = GetWindowThreadProcessId(main, nullptr);
  ClickAt(main, kCapturedIcon);
  const HWND dialog = WaitFor([&] { return ThreadDialog(thread, nullptr); }, pumpFor);
  if (dialog == nullptr) {
    AppendLogLine("export dialog did not open");
    return;
  }
  AppendLogLine("export dialog open");
  if (whileOpen) whileOpen();
  HWND box = GetDlgItem(dialog, cmb13);
  if (box == nullptr) box = GetDlgItem(dialog, edt1);
  SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()));
  PressButton(dialog, IDOK);
  HWND complaint = nullptr;
  const bool closed = WaitFor(
                          [&] {
                            if (!IsWindow(dialog)) return main;
                            complaint = ThreadDialog(thread, dialog, dialog);
                            return complaint;
                          },
                          pumpFor) == main;
  if (!closed && complaint != nullptr) {
    AppendLogLine("export dialog refused text=" + BoxText(complaint));
    PressButton(complaint, IDOK);
    pumpFor(300);
    PressButton(dialog, IDCANCEL);
    const bool cancelled =
        WaitFor([&] { return IsWindow(dialog) ? nullptr : main; }, pumpFor) != nullptr;
    AppendLogLine(cancelled ? "export dialog cancelled" : "export dialog did not close");
    return;
  }
  AppendLogLine(closed ? "export dialog answered" : "export dialog did not close");
  if (!closed) return;
  // A failed save shows its box at once.
  const ULONGLONG end = GetTickCount64() + 1500;
  while (GetTickCount64() < end) {
    if (HWND report = ThreadDialog(thread, nullptr)) {
      pumpFor(200);
      AppendLogLine("export box text=" + BoxText(report));
      PressButton(report, IDOK);
      WaitFor([&] { return IsWindow(report) ? nullptr : main; }, pumpFor);
      break;
    }
    pumpFor(50);
  }
}

// Every name of the list ("|" between names, which no path holds) saved in turn. While
// the first dialog is open the peer "cyan16" comes to the front, after the first save
// "magenta16".
void ExportCapturedIcon(const std::wstring& names, const OpenPeer& openPeer, PumpFor pumpFor) {
  const HWND main = FindForm(true);
  if (main == nullptr) {
    AppendLogLine("export found no main window");
    return;
  }
  std::size_t from = 0;
  bool first = true;
  while (from <= names.size()) {
    const std::size_t bar = std::min(names.find(L'|', from), names.size());
    const std::wstring name = ToWindowsPath(names.substr(from, bar - from));
    from = bar + 1;
    ExportOnce(
        main, name,
        [&] {
          if (!first) return;
          // While the dialog is open the program must not capture anything.
          openPeer(L"cyan16");
          pumpFor(1000);
        },
        pumpFor);
    if (first) {
      // In front long enough for a few ticks of the poll, which runs again.
      openPeer(L"magenta16");
      pumpFor(1500);
    }
    first = false;
  }
  AppendLogLine("export done");
}

void ShowDetails(PumpFor pumpFor) {
  const HWND main = FindForm(true);
  if (main == nullptr) {
    AppendLogLine("details found no main window");
    return;
  }
  ClickAt(main, kLogo);
  const HWND details = WaitFor([&] { return FindForm(false, main); }, pumpFor);
  if (details == nullptr) {
    AppendLogLine("details did not show");
    return;
  }
  RECT place{};
  RECT mainPlace{};
  GetWindowRect(details, &place);
  GetWindowRect(main, &mainPlace);
  AppendLogLine("details shown left=" + Number(place.left) + " top=" + Number(place.top) +
                " width=" + Number(place.right - place.left) +
                " height=" + Number(place.bottom - place.top) +
                " main left=" + Number(mainPlace.left) + " top=" + Number(mainPlace.top));
}

}  // namespace

void DriveProgramFromEnvironment(const OpenPeer& openPeer, PumpFor pumpFor) {
  const std::wstring exportName = EnvironmentText(kExportVariable);
  if (!exportName.empty()) ExportCapturedIcon(exportName, openPeer, pumpFor);
  if (!EnvironmentText(kDetailsVariable).empty()) ShowDetails(pumpFor);
}

}  // namespace standin
