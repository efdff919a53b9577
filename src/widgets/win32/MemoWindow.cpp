/*
 * Implements a read-only view of a memo's lines as a Win32 child window, wrapped at its width. The
 * window procedure passes each message to HandleMessage, which calls Dispatch, which hands
 * painting, scrolling, keys, mouse selection, the context menu, copying, text queries and
 * accessibility requests to private handlers. The layout in rows_ keeps only how many rows each
 * line wraps into. SpanOfRow and RowStartsOf rewrap one line on demand and cache it, so Paint and
 * PositionAt touch only the rows they use. Unit widths come from measure_ in the current font and
 * are cached per code unit, and both the wrapper and DrawRow use them, so what is drawn matches
 * what a click hits.
 */
#include "widgets/win32/MemoWindow.h"

#include <windowsx.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/PlatformError.h"
#include "widgets/DisplayScale.h"
#include "widgets/win32/BufferedPaint.h"
#include "widgets/win32/OwnedHandles.h"
#include "widgets/win32/WindowProcedure.h"

namespace tintara::win32 {
namespace {

constexpr wchar_t kClassName[] = L"TintaraMemo";
// The text keeps a little room from the frame, as an edit control's does (design
// pixels, scaled with the form).
constexpr int kMarginLeft = 2;
constexpr int kMarginRight = 2;
constexpr int kMarginTop = 1;
// Command identifiers that TrackPopupMenu returns with TPM_RETURNCMD; they are nonzero because
// zero means the menu was dismissed.
constexpr UINT kCommandCopy = 1;
constexpr UINT kCommandSelectAll = 2;

// Example: 0xFF00000F reads system colour index 15 through GetSysColor, while 0x00336699 comes
// back as it stands.
COLORREF ToColorRef(TColor color) {
  // A system colour by index, or RGB as it stands.
  if ((color >> 24) == 0xFF) return GetSysColor(static_cast<int>(color & 0xFF));
  // Any other high byte is dropped, so GDI gets a plain RGB COLORREF.
  return color & 0x00FFFFFFu;
}

// Only spaces and tabs separate words for double-click selection; punctuation counts as part of a
// word.
bool IsWordUnit(char16_t unit) {
  return unit != u' ' && unit != u'\t';
}

// GetKeyState sets the high bit, which makes the SHORT negative, while the key is down as of the
// message being handled.
bool KeyHeld(int key) {
  return GetKeyState(key) < 0;
}

}  // namespace

// widthOf_ captures this, so the wrap layout measures through UnitWidth and shares its per-unit
// cache with drawing.
MemoWindow::MemoWindow(HWND parent, int id, const Memo& memo, WindowClassRegistry& classes,
                       AccessibilityLibrary& accessibility, const Rect& bounds)
    : memo_(memo),
      accessibility_(accessibility),
      widthOf_([this](char16_t unit) { return UnitWidth(unit); }) {
  // CS_DBLCLKS is what makes WM_LBUTTONDBLCLK arrive, and double-click is how a word is selected.
  const ATOM windowClass =
      classes.Ensure(kClassName, CS_DBLCLKS, &WindowProcedure<MemoWindow>, nullptr);
  // The procedure binds this object at WM_NCCREATE and sets window_.
  CreateWindowExW(WS_EX_CLIENTEDGE, MAKEINTATOM(windowClass), L"",
                  WS_CHILD | WS_TABSTOP | WS_VSCROLL | WS_HSCROLL, bounds.left, bounds.top,
                  bounds.width, bounds.height, parent,
                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), classes.instance(), this);
  if (window_ == nullptr) throw PlatformError("The control's window could not be created");
  // Remembers the measuring DC's own font before SetFont selects another, so the destructor can
  // put it back.
  if (measure_) measureDefaultFont_ = GetCurrentObject(measure_.get(), OBJ_FONT);
  // Runs after creation because layout reads the client width through window_; there is no redraw
  // because the window was created without WS_VISIBLE.
  SetFont(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)), false);
}

MemoWindow::~MemoWindow() {
  // A screen reader may hold the object longer; it stops speaking for the window now.
  if (accessible_ != nullptr) {
    accessible_->Disconnect();
    accessible_->Release();
  }
  // The font is the caller's: put the DC's own back before the DC goes.
  if (measure_ && measureDefaultFont_ != nullptr) SelectObject(measure_.get(), measureDefaultFont_);
  // window_ is null once WindowDestroyed has run, so a window that is already gone is not
  // destroyed twice.
  if (window_ != nullptr) DestroyWindow(window_);
}

LRESULT MemoWindow::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Set here so Dispatch can use window_ for messages that arrive while CreateWindowExW is still
  // running.
  if (message == WM_NCCREATE) window_ = window;
  // Nothing may unwind through the system's frames; a failure leaves the view as it was.
  try {
    return Dispatch(message, wParam, lParam);
  } catch (const std::exception&) {
    // Falling back to default handling keeps messages answered; for WM_PAINT, DefWindowProc also
    // validates the region, so it is not requested again and again.
    return DefWindowProcW(window, message, wParam, lParam);
  }
}

LRESULT MemoWindow::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // painting covers everything
    case WM_PAINT:
      Paint();
      return 0;
    case WM_SIZE:
      // Only a change in text width needs every line rewrapped. A height change only alters how
      // many rows fit, and ScrollTo then clamps top_ against the new LastTop.
      if (WrapWidth() != laidOutWidth_) LayOutAll();
      ScrollTo(static_cast<std::int64_t>(top_));
      UpdateScrollBars();
      InvalidateRect(window_, nullptr, FALSE);
      return 0;
    case WM_SETFONT:
      // The low word of lParam is WM_SETFONT's redraw flag.
      SetFont(reinterpret_cast<HFONT>(wParam), LOWORD(lParam) != 0);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(font_);
    case WM_SETCURSOR:
      // The I-beam is used only over the client area; elsewhere, as over the scroll bars,
      // DefWindowProc chooses the cursor.
      if (LOWORD(lParam) == HTCLIENT) {
        SetCursor(LoadCursorW(nullptr, IDC_IBEAM));
        return TRUE;
      }
      break;
    case WM_GETDLGCODE:
      // Arrow keys reach WM_KEYDOWN instead of dialog navigation; Tab is not claimed, so it still
      // moves focus.
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      InvalidateRect(window_, nullptr, FALSE);
      return 0;
    case WM_VSCROLL:
      OnVerticalScroll(LOWORD(wParam));
      return 0;
    case WM_MOUSEWHEEL:
      OnWheel(GET_WHEEL_DELTA_WPARAM(wParam));
      return 0;
    case WM_KEYDOWN:
      OnKey(wParam);
      return 0;
    case WM_CHAR:
      return 0;  // the log is not typed into
    case WM_LBUTTONDOWN:
      OnButtonDown({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, (wParam & MK_SHIFT) != 0);
      return 0;
    case WM_LBUTTONDBLCLK:
      SelectWordAt({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return 0;
    case WM_MOUSEMOVE:
      // Moves count only during a drag that started here; selecting_ is cleared on button up or
      // when capture is lost.
      if (selecting_ && (wParam & MK_LBUTTON) != 0) {
        OnPointerMove({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      }
      return 0;
    case WM_LBUTTONUP:
      selecting_ = false;
      if (GetCapture() == window_) ReleaseCapture();
      return 0;
    case WM_CAPTURECHANGED:
      // Losing capture to another window ends the drag even though no WM_LBUTTONUP follows.
      selecting_ = false;
      return 0;
    case WM_CONTEXTMENU:
      ShowContextMenu(lParam);
      return 0;
    case WM_COPY:
      Copy();
      return 0;
    case WM_GETOBJECT:
      // OBJID_CLIENT is negative, and lParam may carry the id zero-extended, so it is cut to 32
      // bits and made signed before the comparison.
      if (static_cast<LONG>(static_cast<DWORD>(lParam)) == OBJID_CLIENT && accessibility_.Ready()) {
        if (accessible_ == nullptr) {
          // Made on the first request and kept until the destructor disconnects and releases it.
          accessible_ =
              new AccessibleObject(*this, accessibility_, accessibility_.StandardObject(window_));
        }
        return accessibility_.ResultFromObject(wParam, accessible_);
      }
      break;
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(WholeText().size());
    case WM_GETTEXT: {
      // Copies nothing for a zero size or a missing buffer; otherwise one unit is kept for the
      // terminator. For example, a 10-unit buffer with 25 units of text copies 9 and returns 9.
      if (wParam == 0 || lParam == 0) return 0;
      const std::u16string text = WholeText();
      const std::size_t copied = std::min<std::size_t>(text.size(), wParam - 1);
      auto* out = reinterpret_cast<wchar_t*>(lParam);
      // char16_t and wchar_t are both two bytes on Windows, so the units are copied as they are.
      std::memcpy(out, text.data(), copied * sizeof(wchar_t));
      out[copied] = L'\0';
      return static_cast<LRESULT>(copied);
    }
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

void MemoWindow::SetDpi(int dpi) {
  const DisplayScale scale(dpi);
  // Returns early when the margins already match this scale, so repeated calls with the same dpi
  // cost no relayout.
  if (scale.ToDevice(kMarginLeft) == marginLeft_ && scale.ToDevice(kMarginTop) == marginTop_) {
    return;
  }
  marginLeft_ = scale.ToDevice(kMarginLeft);
  marginRight_ = scale.ToDevice(kMarginRight);
  marginTop_ = scale.ToDevice(kMarginTop);
  // The wrap width depends on the margins, so every line is rewrapped.
  LayOutAll();
  UpdateScrollBars();
  InvalidateRect(window_, nullptr, FALSE);
}

std::optional<AccessibleDescription> MemoWindow::Describe(long /*child*/) const {
  // The memo's own description, with the focused flag set from whether this window has keyboard
  // focus right now.
  AccessibleDescription d = DescribeAccessible(memo_);
  d.focused = GetFocus() == window_;
  return d;
}

std::u16string MemoWindow::Value(long /*child*/) const {
  return WholeText();
}

long MemoWindow::ChildAt(POINT screen) const {
  RECT area{};
  GetWindowRect(window_, &area);
  // The whole window rectangle, frame and scroll bars included, counts as the object; any point
  // outside it gives -1.
  return PtInRect(&area, screen) ? CHILDID_SELF : -1;
}

long MemoWindow::FocusedChild() const {
  return GetFocus() == window_ ? CHILDID_SELF : -1;
}

bool MemoWindow::Focus(long /*child*/) {
  // Fails for a hidden or disabled window, and reports whether SetFocus actually brought the focus
  // here.
  if (!IsWindowVisible(window_) || !IsWindowEnabled(window_)) return false;
  SetFocus(window_);
  return GetFocus() == window_;
}

void MemoWindow::SetFont(HFONT font, bool redraw) {
  // A null font, which WM_SETFONT may pass, means the stock GUI font.
  font_ = font != nullptr ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  // Cached widths belong to the old font. In narrowWidths_, -1 marks a unit not yet measured;
  // wideWidths_ holds units from 256 upward.
  narrowWidths_.fill(-1);
  wideWidths_.clear();
  if (measure_) {
    SelectObject(measure_.get(), font_);
    TEXTMETRICW metrics{};
    // tmHeight is the row pitch; keeping it at least 1 prevents division by zero in VisibleRows
    // and PositionAt.
    if (GetTextMetricsW(measure_.get(), &metrics)) lineHeight_ = std::max<int>(1, metrics.tmHeight);
  }
  // Widths changed, so every line is rewrapped and the row counts are rebuilt.
  LayOutAll();
  UpdateScrollBars();
  if (redraw) InvalidateRect(window_, nullptr, FALSE);
}

// Units below 256 are cached in a flat array and the rest in a map. A miss measures the single
// unit with GetTextExtentPoint32W in measure_ and stores the result. Without a measuring DC, every
// unit measures and is cached as 0.
int MemoWindow::UnitWidth(char16_t unit) {
  if (unit < narrowWidths_.size() && narrowWidths_[unit] >= 0) return narrowWidths_[unit];
  if (unit >= narrowWidths_.size()) {
    if (const auto found = wideWidths_.find(unit); found != wideWidths_.end()) return found->second;
  }
  SIZE extent{0, 0};
  const wchar_t text = static_cast<wchar_t>(unit);
  if (measure_) GetTextExtentPoint32W(measure_.get(), &text, 1, &extent);
  const int width = std::max<int>(0, extent.cx);
  if (unit < narrowWidths_.size()) {
    narrowWidths_[unit] = width;
  } else {
    wideWidths_.emplace(unit, width);
  }
  return width;
}

int MemoWindow::WrapWidth() const {
  RECT client{};
  GetClientRect(window_, &client);
  // The client width minus both margins, at least 1; for example, a 300-pixel client with margins
  // of 2 and 2 wraps at 296.
  return std::max<int>(1, client.right - marginLeft_ - marginRight_);
}

int MemoWindow::ClientHeight() const {
  RECT client{};
  GetClientRect(window_, &client);
  return client.bottom;
}

const std::vector<std::size_t>& MemoWindow::RowStartsOf(std::size_t line) {
  // Only one line is cached: wrappedLine_ names it, wrappedText_ holds a copy of it and
  // wrappedStarts_ holds each row's starting offset. A request for another line overwrites all
  // three, so a reference returned earlier then describes the new line.
  if (line != wrappedLine_) {
    memo_.Lines().CopyLine(line, wrappedText_);
    WrapRows(wrappedText_, laidOutWidth_, widthOf_, wrappedStarts_);
    wrappedLine_ = line;
  }
  return wrappedStarts_;
}

void MemoWindow::LayOutAll() {
  rows_.Clear();
  // The cached line was wrapped at the old width, so it is dropped too.
  wrappedLine_ = kNoLine;
  laidOutWidth_ = WrapWidth();
  LayOutNewLines();
}

void MemoWindow::LayOutNewLines() {
  const TextLines& lines = memo_.Lines();
  // Starts at the first line the index lacks, so lines already laid out are never rewrapped.
  for (std::size_t line = rows_.Lines(); line < lines.Count(); ++line) {
    rows_.AppendLine(static_cast<std::uint32_t>(RowStartsOf(line).size()));
  }
}

void MemoWindow::LinesChanged() {
  const TextLines& lines = memo_.Lines();
  // Having fewer lines than the index holds is taken as a clear, so the selection, scroll position
  // and layout start over.
  if (lines.Count() < rows_.Lines()) {
    // Cleared: nothing of the old layout holds.
    anchor_ = caret_ = {};
    top_ = 0;
    LayOutAll();
    UpdateScrollBars();
    InvalidateRect(window_, nullptr, FALSE);
    return;
  }
  // The view follows new lines only while its last row is in view; otherwise the new
  // rows lie below it and nothing in view changes.
  const bool following = top_ >= LastTop();
  const std::uint64_t firstNewRow = rows_.Rows();
  const std::uint64_t oldTop = top_;
  LayOutNewLines();
  if (following) top_ = LastTop();
  UpdateScrollBars();
  // Nothing needs drawing when the view is not following, as the new rows lie below it, or when no
  // rows were added.
  if (!following || rows_.Rows() == firstNewRow) return;
  RECT text{};
  GetClientRect(window_, &text);
  // Invalidation is measured from the top margin, where row top_ is drawn.
  text.top = marginTop_;
  if (top_ == oldTop) {
    // The view was not full: only the new rows need drawing.
    text.top += static_cast<LONG>((firstNewRow - top_) * static_cast<std::uint64_t>(lineHeight_));
    // New rows that fall below the client area need nothing invalidated.
    if (text.top < text.bottom) InvalidateRect(window_, &text, FALSE);
  } else if (top_ - oldTop < VisibleRows()) {
    // The whole rows in view move up and the rows that come in are drawn anew from
    // their first pixel row. Below the whole rows lies part of a row's height: scrolled
    // along, its blank pixels would cover the top of the newest row.
    const int shift = static_cast<int>(top_ - oldTop) * lineHeight_;
    RECT rows = text;
    rows.bottom =
        std::min<LONG>(text.bottom, marginTop_ + static_cast<LONG>(VisibleRows()) * lineHeight_);
    ScrollWindowEx(window_, 0, -shift, &rows, &rows, nullptr, nullptr, SW_INVALIDATE);
    RECT fresh = text;
    // Example: lineHeight_ 16, marginTop_ 1 and 10 visible rows give rows.bottom 161. After 3 new
    // rows, the content moves up 48 and fresh starts at 113, so the bottom three row slots and the
    // strip below them are redrawn.
    fresh.top = std::max<LONG>(text.top, rows.bottom - shift);
    InvalidateRect(window_, &fresh, FALSE);
  } else {
    // A scroll of a whole view or more leaves nothing on screen worth keeping.
    InvalidateRect(window_, nullptr, FALSE);
  }
}

std::uint64_t MemoWindow::VisibleRows() const {
  // Counts whole rows below the top margin, at least 1; for example, a 100-pixel client with
  // marginTop_ 1 and lineHeight_ 16 fits 99 / 16 = 6 rows.
  return static_cast<std::uint64_t>(std::max(1, (ClientHeight() - marginTop_) / lineHeight_));
}

std::uint64_t MemoWindow::LastTop() const {
  const std::uint64_t rows = rows_.Rows();
  const std::uint64_t visible = VisibleRows();
  // The top row that puts the last row at the bottom of the view: 50 rows with 6 visible give 44,
  // and 4 rows give 0.
  return rows > visible ? rows - visible : 0;
}

void MemoWindow::ScrollTo(std::int64_t top) {
  const auto last = static_cast<std::int64_t>(LastTop());
  // A signed target lets callers pass top_ - 1 or top_ - page at row 0 and get 0 instead of an
  // unsigned wraparound.
  const auto clamped = static_cast<std::uint64_t>(std::clamp<std::int64_t>(top, 0, last));
  if (clamped == top_) return;
  top_ = clamped;
  UpdateScrollBars();
  InvalidateRect(window_, nullptr, FALSE);
}

void MemoWindow::UpdateScrollBars() {
  const auto clampInt = [](std::uint64_t value) {
    // Scroll bar fields are int, so row counts beyond INT_MAX are capped.
    return static_cast<int>(std::min<std::uint64_t>(value, INT_MAX));
  };
  SCROLLINFO vertical{};
  vertical.cbSize = sizeof vertical;
  // Both bars always show, disabled while there is nothing to scroll.
  vertical.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
  vertical.nMin = 0;
  // The range is inclusive, so nMax is the last row index: 50 rows give 0 to 49, with a page of
  // VisibleRows().
  vertical.nMax = clampInt(rows_.Rows() > 0 ? rows_.Rows() - 1 : 0);
  vertical.nPage = static_cast<UINT>(clampInt(VisibleRows()));
  vertical.nPos = clampInt(top_);
  // Drawn at once only when they show: a hidden window draws them when it appears.
  const BOOL redraw = IsWindowVisible(window_);
  SetScrollInfo(window_, SB_VERT, &vertical, redraw);
  // The horizontal bar never changes, so it is set once, to a range that leaves nothing to scroll
  // and is therefore disabled.
  if (!barsSet_) {
    SCROLLINFO horizontal{};
    horizontal.cbSize = sizeof horizontal;
    horizontal.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    horizontal.nMax = 0;
    horizontal.nPage = 1;
    SetScrollInfo(window_, SB_HORZ, &horizontal, redraw);
    barsSet_ = true;
  }
}

MemoWindow::RowSpan MemoWindow::SpanOfRow(std::uint64_t row) {
  // Maps a global row to its line and the row within it. The end is the next row's start, or the
  // line's length for the last row, and wrappedText_ is left holding the line that callers slice.
  const auto [line, within] = rows_.LineOfRow(row);
  const std::vector<std::size_t>& starts = RowStartsOf(line);
  const std::size_t index = std::min(within, starts.size() - 1);
  const std::size_t end = index + 1 < starts.size() ? starts[index + 1] : wrappedText_.size();
  return {line, starts[index], end};
}

TextPosition MemoWindow::PositionAt(POINT point) {
  // With no layout, every point maps to the start.
  if (rows_.Rows() == 0) return {};
  const std::int64_t offset =
      point.y < marginTop_ ? -1 : static_cast<std::int64_t>((point.y - marginTop_) / lineHeight_);
  const std::int64_t row = static_cast<std::int64_t>(top_) + offset;
  if (row < 0) return {0, 0};
  // Below the last row gives the end of the last line.
  if (static_cast<std::uint64_t>(row) >= rows_.Rows()) {
    const std::size_t last = memo_.Lines().Count() - 1;
    return {last, memo_.Lines().Length(last)};
  }
  const RowSpan span = SpanOfRow(static_cast<std::uint64_t>(row));
  const std::u16string_view text =
      std::u16string_view(wrappedText_).substr(span.begin, span.end - span.begin);
  // ColumnAt finds the unit under x within the row, using the same widths as wrapping; adding
  // span.begin turns it into a column of the whole line.
  return {span.line, span.begin + ColumnAt(text, point.x - marginLeft_, widthOf_)};
}

std::pair<TextPosition, TextPosition> MemoWindow::Selection() const {
  // Orders the ends so the first is never after the second, whichever way the user dragged.
  return anchor_ < caret_ ? std::pair{anchor_, caret_} : std::pair{caret_, anchor_};
}

void MemoWindow::Select(TextPosition anchor, TextPosition caret) {
  // Skipping an unchanged selection keeps mouse moves within one unit from repainting.
  if (anchor == anchor_ && caret == caret_) return;
  anchor_ = anchor;
  caret_ = caret;
  InvalidateRect(window_, nullptr, FALSE);
}

void MemoWindow::SelectWordAt(POINT point) {
  const TextPosition at = PositionAt(point);
  if (memo_.Lines().Empty()) return;
  const std::u16string text = memo_.Lines().Line(at.line);
  std::size_t begin = std::min(at.column, text.size());
  std::size_t end = begin;
  // The word under the pointer, or the one just before it at the end of a line.
  if (end < text.size() && IsWordUnit(text[end])) {
    while (begin > 0 && IsWordUnit(text[begin - 1])) --begin;
    while (end < text.size() && IsWordUnit(text[end])) ++end;
  } else if (begin > 0 && IsWordUnit(text[begin - 1])) {
    while (begin > 0 && IsWordUnit(text[begin - 1])) --begin;
  }
  // Example: in "ab cd", a click at column 3 or 4 selects 3 to 5, while a click at column 2, on
  // the space, selects the word before it, 0 to 2.
  Select({at.line, begin}, {at.line, end});
}

void MemoWindow::Copy() {
  if (!HasSelection()) return;
  const auto [from, to] = Selection();
  const std::u16string text = memo_.Lines().TextBetween(from, to);
  // If another window holds the clipboard open, copying does nothing.
  if (!OpenClipboard(window_)) return;
  // EmptyClipboard also makes this window the clipboard owner.
  EmptyClipboard();
  // Includes the terminating null that c_str provides, which CF_UNICODETEXT text needs.
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
    if (void* target = GlobalLock(memory)) {
      std::memcpy(target, text.c_str(), bytes);
      GlobalUnlock(memory);
      // The clipboard owns it once it takes it.
      if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) GlobalFree(memory);
    } else {
      // Memory that could not be locked is never given to the clipboard, so it is freed here.
      GlobalFree(memory);
    }
  }
  CloseClipboard();
}

std::u16string MemoWindow::WholeText() const {
  return memo_.Lines().Text();
}

void MemoWindow::Paint() {
  BufferedPaint paint(window_);
  const HDC dc = paint.dc();
  RECT client{};
  GetClientRect(window_, &client);
  const COLORREF background = ToColorRef(memo_.Color());
  const COLORREF text =
      memo_.Enabled() ? ToColorRef(memo_.GetFont().color) : GetSysColor(COLOR_GRAYTEXT);
  const OwnedBrush fill(CreateSolidBrush(background));
  // The whole client area is filled, so the margins and the strip below the last row get the
  // background.
  FillRect(dc, &client, fill.get());
  if (rows_.Rows() == 0) return;
  const SelectionGuard font(dc, font_);
  // A transparent background keeps the highlight rectangle that DrawRow fills visible behind
  // selected text.
  SetBkMode(dc, TRANSPARENT);
  const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
  const COLORREF highlightText = GetSysColor(COLOR_HIGHLIGHTTEXT);
  const RECT& area = paint.area();
  int y = marginTop_;
  // Stops at the last row or the client's bottom edge and draws only rows that meet the update
  // area. For example, with lineHeight_ 16 and marginTop_ 1, a region from y 40 to 60 draws the
  // rows at y 33 and 49.
  for (std::uint64_t row = top_; row < rows_.Rows() && y < client.bottom; ++row) {
    if (y + lineHeight_ > area.top && y < area.bottom) {
      DrawRow(dc, row, y, text, highlight, highlightText);
    }
    y += lineHeight_;
  }
}

void MemoWindow::DrawRow(HDC dc, std::uint64_t row, int y, COLORREF text, COLORREF highlight,
                         COLORREF highlightText) {
  const RowSpan span = SpanOfRow(row);
  const std::u16string_view units =
      std::u16string_view(wrappedText_).substr(span.begin, span.end - span.begin);
  // The advances the layout measured, so what shows is what a click hits.
  advances_.resize(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) advances_[i] = UnitWidth(units[i]);

  const auto [from, to] = Selection();
  const auto columnIn = [&](const TextPosition& p) {
    if (p.line < span.line) return span.begin;
    if (p.line > span.line) return span.end;
    return std::clamp(p.column, span.begin, span.end);
  };
  const std::size_t selectedFrom = columnIn(from) - span.begin;
  const std::size_t selectedTo = columnIn(to) - span.begin;

  int x = marginLeft_;
  // Sums the advances for the width, fills the highlight first when selected, draws with those
  // same advances and moves x along.
  const auto drawPart = [&](std::size_t begin, std::size_t end, bool selected) {
    if (begin >= end) return;
    int width = 0;
    for (std::size_t i = begin; i < end; ++i) width += advances_[i];
    if (selected) {
      const RECT box{x, y, x + width, y + lineHeight_};
      const OwnedBrush brush(CreateSolidBrush(highlight));
      FillRect(dc, &box, brush.get());
    }
    SetTextColor(dc, selected ? highlightText : text);
    ExtTextOutW(dc, x, y, 0, nullptr, reinterpret_cast<const wchar_t*>(units.data() + begin),
                static_cast<UINT>(end - begin), advances_.data() + begin);
    x += width;
  };
  // Three parts in order; empty parts are skipped, so a row outside the selection is drawn in one
  // call.
  drawPart(0, selectedFrom, false);
  drawPart(selectedFrom, selectedTo, true);
  drawPart(selectedTo, units.size(), false);
}

void MemoWindow::OnVerticalScroll(int code) {
  const auto top = static_cast<std::int64_t>(top_);
  // A page is one row less than the view, so one row stays in sight across a page step; with 6
  // visible rows it is 5.
  const auto page = static_cast<std::int64_t>(std::max<std::uint64_t>(1, VisibleRows() - 1));
  switch (code) {
    case SB_LINEUP:
      ScrollTo(top - 1);
      break;
    case SB_LINEDOWN:
      ScrollTo(top + 1);
      break;
    case SB_PAGEUP:
      ScrollTo(top - page);
      break;
    case SB_PAGEDOWN:
      ScrollTo(top + page);
      break;
    case SB_TOP:
      ScrollTo(0);
      break;
    case SB_BOTTOM:
      ScrollTo(static_cast<std::int64_t>(LastTop()));
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
      // The 32-bit position; the message itself carries only 16 bits.
      SCROLLINFO info{};
      info.cbSize = sizeof info;
      info.fMask = SIF_TRACKPOS;
      if (GetScrollInfo(window_, SB_VERT, &info)) ScrollTo(info.nTrackPos);
      break;
    }
    default:
      break;
  }
}

void MemoWindow::OnKey(WPARAM key) {
  // Ctrl is read as it was when this key message was generated.
  const bool control = KeyHeld(VK_CONTROL);
  const auto top = static_cast<std::int64_t>(top_);
  const auto page = static_cast<std::int64_t>(std::max<std::uint64_t>(1, VisibleRows() - 1));
  switch (key) {
    case VK_UP:
      ScrollTo(top - 1);
      break;
    case VK_DOWN:
      ScrollTo(top + 1);
      break;
    case VK_PRIOR:
      ScrollTo(top - page);
      break;
    case VK_NEXT:
      ScrollTo(top + page);
      break;
    case VK_HOME:
      ScrollTo(0);
      break;
    case VK_END:
      ScrollTo(static_cast<std::int64_t>(LastTop()));
      break;
    case 'A':
      // Ctrl+A selects from the start of the first line to the end of the last.
      if (control && !memo_.Lines().Empty()) {
        const std::size_t last = memo_.Lines().Count() - 1;
        Select({0, 0}, {last, memo_.Lines().Length(last)});
      }
      break;
    case 'C':
    // Ctrl+Insert copies as Ctrl+C does.
    case VK_INSERT:
      if (control) Copy();
      break;
    default:
      break;
  }
}

void MemoWindow::OnWheel(int delta) {
  UINT perNotch = 3;
  // If the query fails, perNotch stays 3.
  SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &perNotch, 0);
  // Partial deltas from fine-grained wheels add up until they make a notch; for example, three
  // deltas of +40 make 120, which is one notch with 0 left over.
  wheelRemainder_ += delta;
  const int notches = wheelRemainder_ / WHEEL_DELTA;
  wheelRemainder_ %= WHEEL_DELTA;
  if (notches == 0) return;
  // WHEEL_PAGESCROLL asks for a whole view per notch.
  const auto rows = perNotch == WHEEL_PAGESCROLL ? static_cast<std::int64_t>(VisibleRows())
                                                 : static_cast<std::int64_t>(perNotch);
  // A positive delta, the wheel turned away from the user, scrolls up, so the rows are subtracted.
  ScrollTo(static_cast<std::int64_t>(top_) - notches * rows);
}

void MemoWindow::OnButtonDown(POINT point, bool extend) {
  SetFocus(window_);
  // Capture keeps mouse moves coming while the drag leaves the window, which OnPointerMove uses to
  // scroll.
  SetCapture(window_);
  selecting_ = true;
  const TextPosition at = PositionAt(point);
  // Shift+click keeps the old anchor and moves the caret; a plain click collapses the selection at
  // the point.
  Select(extend ? anchor_ : at, at);
}

void MemoWindow::OnPointerMove(POINT point) {
  // Dragging past the top or the bottom scrolls a row at a time.
  if (point.y < 0) ScrollTo(static_cast<std::int64_t>(top_) - 1);
  if (point.y >= ClientHeight()) ScrollTo(static_cast<std::int64_t>(top_) + 1);
  Select(anchor_, PositionAt(point));
}

void MemoWindow::ShowContextMenu(LPARAM lParam) {
  POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  if (lParam == -1) {
    // From the keyboard: at the window's top-left corner.
    at = {0, 0};
    ClientToScreen(window_, &at);
  }
  const HMENU menu = CreatePopupMenu();
  if (menu == nullptr) return;
  AppendMenuW(menu, MF_STRING | (HasSelection() ? 0 : MF_GRAYED), kCommandCopy, L"&Copy");
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(menu, MF_STRING | (memo_.Lines().Empty() ? MF_GRAYED : 0), kCommandSelectAll,
              L"Select &All");
  const UINT chosen = static_cast<UINT>(
      TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, window_, nullptr));
  DestroyMenu(menu);
  if (chosen == kCommandCopy) Copy();
  // The emptiness check keeps Count() - 1 from wrapping around.
  if (chosen == kCommandSelectAll && !memo_.Lines().Empty()) {
    const std::size_t last = memo_.Lines().Count() - 1;
    Select({0, 0}, {last, memo_.Lines().Length(last)});
  }
}

}  // namespace tintara::win32
