// The memo's native window: its lines wrapped with both scroll bars, following new
// lines only while the end is in view, and the user's selecting and copying.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "MainWindowHarness.h"
#include "ScreenPixels.h"
#include "SyntheticInput.h"
#include "TestWindows.h"
#include "platform/win32/HandleCast.h"
#include "widgets/Memo.h"
#include "widgets/win32/Win32FormWindow.h"

namespace tintara::test {
namespace {

// A form holding nothing but a memo, in the details window's font.
class MemoForm : public Form {
 public:
  // The font and bounds are set before SetParent and CreateHandle, the last step, and the
  // destructor undoes CreateHandle with DestroyHandle.
  explicit MemoForm(Application& application) : Form(application) {
    SetBounds({40, 40, 400, 200});
    memo.SetBounds({10, 10, 300, 150});
    Font font;
    font.family = u"Consolas";
    font.sizePt = 9;
    font.heightPx = 12;
    memo.SetFont(font);
    memo.SetParent(this);
    CreateHandle();
  }
  ~MemoForm() override { DestroyHandle(); }

  // Looks up the native window that the form's Win32FormWindow keeps for the memo; the tests
  // assert it is non-null before using it.
  HWND MemoHandle() const {
    return static_cast<win32::Win32FormWindow*>(Window())->Natives().WindowOf(memo);
  }

  Memo memo;
};

// Members initialize in declaration order, so desktop exists before backend is built from it and
// backend before application; destruction runs the other way, application first.
struct Toolkit {
  Toolkit() : backend(GetModuleHandleW(nullptr), desktop), application(backend, u"Tintara") {
    backend.AttachApplication(application);
  }
  Win32Desktop desktop;
  win32::Win32Backend backend;
  Application application;
};

// The buffer is one longer than the text so GetWindowTextW has room for its terminator, which is
// then dropped: a 10-character text gets an 11-character buffer and comes back 10 long, and an
// empty window gives an empty string.
std::wstring TextOf(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
  text.resize(text.size() - 1);
  return text;
}

// SIF_ALL fills range, page and position; the zero-initialized struct leaves them 0 if
// GetScrollInfo fails.
SCROLLINFO Bar(HWND window, int bar) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  GetScrollInfo(window, bar, &info);
  return info;
}

// An empty result means no Unicode text could be read; a clipboard that will not open gives a
// marker text instead.
std::wstring Clipboard() {
  std::wstring text;
  if (!OpenClipboard(nullptr)) return L"(clipboard busy)";
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = chars;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

// Emptied before each copy, so any text read afterwards comes from that copy.
void ClearClipboard() {
  if (OpenClipboard(nullptr)) {
    EmptyClipboard();
    CloseClipboard();
  }
}

std::u16string Numbered(int i) {
  const std::string text = "line " + std::to_string(i);
  return std::u16string(text.begin(), text.end());
}

TEST(Win32MemoWindow, LinesWrapWithBothBarsAndTheViewFollowsOnlyWhileTheEndShows) {
  Toolkit toolkit;
  MemoForm form(toolkit.application);
  form.Show();
  PumpMessagesFor(200);
  const HWND memo = form.MemoHandle();
  ASSERT_NE(memo, nullptr);
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(memo, GWL_STYLE));
  EXPECT_NE(style & WS_VSCROLL, 0u);
  EXPECT_NE(style & WS_HSCROLL, 0u);
  EXPECT_EQ(TextOf(memo), L"");

  form.memo.Append(u"first line");
  form.memo.Append(
      u"Intensity 70 - Color 00FF0000 - Color Afterglow 6B3C78B4 - Color "
      u"AfterglowBalance 32 - Color BlurBalance 53 - Color "
      u"GlassReflectionIntensity 80");
  // Lines are joined by CR LF: "first line" (10) plus "\r\n" (2) plus "Intensity" (9) make the 21
  // characters compared.
  EXPECT_EQ(TextOf(memo).substr(0, 21), L"first line\r\nIntensity");
  // The long line takes several rows of the 300-pixel box; nothing is wider than a row.
  const SCROLLINFO vertical = Bar(memo, SB_VERT);
  // The range runs 0 to nMax, so nMax + 1 is the row count: one row for the first line and at
  // least three for the wrapped long one.
  EXPECT_GE(vertical.nMax + 1, 4);
  // A horizontal nMax of 0 means there is no horizontal range to scroll.
  EXPECT_EQ(Bar(memo, SB_HORZ).nMax, 0);

  // At the end: new lines scroll into view.
  for (int i = 0; i < 100; ++i) form.memo.Append(Numbered(i));
  const SCROLLINFO atEnd = Bar(memo, SB_VERT);
  // The last page is in view when position plus page equals the row count, e.g. 120 rows with a
  // 10-row page put nPos at 110.
  EXPECT_EQ(atEnd.nPos + static_cast<int>(atEnd.nPage), atEnd.nMax + 1);
  // Scrolled back: the rows in view stay put.
  SendMessageW(memo, WM_VSCROLL, SB_TOP, 0);
  form.memo.Append(u"one more");
  EXPECT_EQ(Bar(memo, SB_VERT).nPos, 0);
  // The appended line still adds exactly one row even though the view stayed at the top.
  EXPECT_EQ(Bar(memo, SB_VERT).nMax, atEnd.nMax + 1);
  SendMessageW(memo, WM_VSCROLL, SB_PAGEDOWN, 0);
  // One page down is expected to move by one row less than the page.
  EXPECT_EQ(Bar(memo, SB_VERT).nPos, static_cast<int>(atEnd.nPage) - 1);

  form.memo.Clear();
  EXPECT_EQ(TextOf(memo), L"");
  EXPECT_EQ(Bar(memo, SB_VERT).nPos, 0);
}

// What the memo's client area shows on the screen, pixel for pixel.
std::vector<TColor> ShownPixels(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  // Mapping two points converts both corners of the RECT to screen coordinates, which ScreenPixels
  // reads.
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
  const ScreenPixels shown(client);
  std::vector<TColor> pixels;
  // Row by row, so two vectors compare equal only if every pixel matches at the same place.
  for (int y = 0; y < shown.Height(); ++y) {
    for (int x = 0; x < shown.Width(); ++x) pixels.push_back(shown.At(x, y));
  }
  return pixels;
}

TEST(Win32MemoWindow, LinesAppendedWhileTheViewFollowsAreDrawnWhole) {
  Toolkit toolkit;
  MemoForm form(toolkit.application);
  form.Show();
  PumpMessagesFor(200);
  const HWND memo = form.MemoHandle();
  // Row height is measured with the memo's own font; the previous object is put back before the DC
  // is released.
  HDC dc = GetDC(memo);
  const HGDIOBJ previous =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(memo, WM_GETFONT, 0, 0)));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, previous);
  ReleaseDC(memo, dc);
  const int rowHeight = metrics.tmHeight;
  ASSERT_GT(rowHeight, 2);
  // Half a row's height below the whole rows in view (one pixel of margin above them).
  RECT client{};
  GetClientRect(memo, &client);
  // With rowHeight 14 and a bottom of 150, spare is 149 % 14 = 9.
  const int spare = (client.bottom - 1) % rowHeight;
  const Rect bounds = form.memo.Bounds();
  form.memo.SetBounds({bounds.left, bounds.top, bounds.width,
                       bounds.height + (rowHeight / 2 - spare + rowHeight) % rowHeight});
  GetClientRect(memo, &client);
  ASSERT_EQ((client.bottom - 1) % rowHeight, rowHeight / 2);

  // Rounds append 13, 20 and 27 lines, pumping between lines so each is drawn as it arrives.
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 7 * round + 13; ++i) {
      form.memo.Append(Numbered(round * 100 + i));
      PumpMessagesFor(10);
    }
    PumpMessagesFor(100);
    const std::vector<TColor> appended = ShownPixels(memo);
    // A forced full repaint; matching pixels show the drawing done while appending left no row
    // half drawn.
    RedrawWindow(memo, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    PumpMessagesFor(100);
    EXPECT_EQ(appended, ShownPixels(memo)) << "round " << round;
  }
}

TEST(Win32MemoWindow, TheUserSelectsWithTheMouseAndCopiesWithTheKeys) {
  Toolkit toolkit;
  MemoForm form(toolkit.application);
  // The lines are appended before the window is shown.
  for (int i = 0; i < 5; ++i) form.memo.Append(Numbered(i));
  form.Show();
  PumpMessagesFor(300);
  const HWND memo = form.MemoHandle();
  HFONT font = reinterpret_cast<HFONT>(SendMessageW(memo, WM_GETFONT, 0, 0));
  HDC dc = GetDC(memo);
  const HGDIOBJ previous = SelectObject(dc, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SIZE word{};
  GetTextExtentPoint32W(dc, L"line ", 5, &word);
  SelectObject(dc, previous);
  ReleaseDC(memo, dc);

  // From just before "1" of "line 1" to the end of "line 3", dragging.
  POINT from{2 + word.cx, 1 + metrics.tmHeight + metrics.tmHeight / 2};
  POINT to{2 + word.cx * 3, 1 + 3 * metrics.tmHeight + metrics.tmHeight / 2};
  ClientToScreen(memo, &from);
  ClientToScreen(memo, &to);
  MovePointerTo(from);
  PumpMessagesFor(50);
  PressButton(Button::Left);
  PumpMessagesFor(50);
  MovePointerTo(to);
  PumpMessagesFor(50);
  ReleaseButton(Button::Left);
  PumpMessagesFor(100);
  EXPECT_EQ(GetFocus(), memo);

  ClearClipboard();
  TapKeyWithControl('C');
  // Waits up to 3000 ms for the queued Ctrl+C to reach the memo and fill the clipboard.
  PumpMessagesUntil([] { return !Clipboard().empty(); }, 3000);
  EXPECT_EQ(Clipboard(), L"1\r\nline 2\r\nline 3");

  ClearClipboard();
  TapKeyWithControl('A');
  PumpMessagesFor(50);
  // Ctrl+A selects everything; the copy is then sent straight to the window instead of going
  // through the keyboard.
  SendMessageW(memo, WM_COPY, 0, 0);
  EXPECT_EQ(Clipboard(), L"line 0\r\nline 1\r\nline 2\r\nline 3\r\nline 4");
  // Typing changes nothing.
  TapKey('X');
  PumpMessagesFor(50);
  // A keystroke reaching the memo leaves its line count at 5.
  EXPECT_EQ(form.memo.Lines().Count(), 5u);
}

}  // namespace
}  // namespace tintara::test
