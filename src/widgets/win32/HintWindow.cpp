/*
 * Builds a click-through, never-activating popup showing one line of text. The constructor first
 * renders the whole hint into a top-down 32-bit DIB selected into the memory DC surface_, sized
 * from the measured text plus padding, and only then creates the window, since its size comes from
 * that rendering. Render paints a vertical gradient, a rounded frame and the text, then writes
 * every alpha byte itself. SetOpacity hands the bitmap to UpdateLayeredWindow with a constant
 * alpha over the per-pixel alpha and shows the window on its first call; MoveTo only repositions
 * it.
 */
#include "widgets/win32/HintWindow.h"

#include <cstring>

#include "platform/PlatformError.h"
#include "platform/win32/DibHeaders.h"
#include "widgets/DisplayScale.h"

namespace tintara::win32 {
namespace {

// Measured in design pixels and converted to device pixels by the DPI in Render.
constexpr int kPaddingX = 8;
constexpr int kPaddingY = 4;
constexpr int kCornerEllipse = 6;
constexpr COLORREF kTopColor = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF kBottomColor = RGB(0xE4, 0xE5, 0xF0);
constexpr COLORREF kFrameColor = RGB(0x76, 0x76, 0x76);
constexpr COLORREF kTextColor = RGB(0x3C, 0x3C, 0x3C);

LRESULT CALLBACK HintProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The pointer goes through to whatever lies below, so the hint never steals the
  // hover from the control it belongs to.
  if (message == WM_NCHITTEST) return HTTRANSPARENT;
  // A click on the hint does not activate it, so focus stays with the window below.
  if (message == WM_MOUSEACTIVATE) return MA_NOACTIVATE;
  return DefWindowProcW(window, message, wParam, lParam);
}

// Linear blend: step 0 gives `from`, step == steps gives `to`. From 0xFF to 0xE4 at step 5 of 10:
// 255 + (−27·5)/10 = 255 − 13 = 242. A one-row bitmap passes steps 0, taken as 1.
std::uint8_t Mix(std::uint8_t from, std::uint8_t to, int step, int steps) {
  return static_cast<std::uint8_t>(from + (to - from) * step / (steps > 0 ? steps : 1));
}

}  // namespace

ATOM HintWindow::WindowClass(WindowClassRegistry& classes) {
  return classes.Ensure(L"TintaraHintWindow", CS_DROPSHADOW, HintProcedure);
}

HintWindow::HintWindow(HINSTANCE instance, ATOM windowClass, const std::wstring& text,
                       POINT position, HFONT font, int dpi)
    : position_(position) {
  // Render must come first: it sets size_, which the window is created with.
  Render(text, font, dpi);
  window_ = CreateWindowExW(
      WS_EX_LAYERED | WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | WS_EX_TRANSPARENT,
      MAKEINTATOM(windowClass), L"", WS_POPUP, position.x, position.y, size_.cx, size_.cy, nullptr,
      nullptr, instance, nullptr);
  if (window_ == nullptr) {
    // No destructor runs for a half-made object: the bitmap leaves the surface here, or
    // it could never be deleted.
    SelectObject(surface_.get(), previousBitmap_);
    previousBitmap_ = nullptr;
    throw PlatformError("The hint window could not be created");
  }
}

HintWindow::~HintWindow() {
  // The DIB is put back out of the surface so it is not left selected in the DC.
  if (window_ != nullptr) DestroyWindow(window_);
  if (previousBitmap_ != nullptr) SelectObject(surface_.get(), previousBitmap_);
}

void HintWindow::Render(const std::wstring& text, HFONT font, int dpi) {
  if (!surface_) throw PlatformError("The hint window could not be created");
  const DisplayScale scale(dpi);
  const int paddingX = scale.ToDevice(kPaddingX);
  const int paddingY = scale.ToDevice(kPaddingY);
  const int corner = scale.ToDevice(kCornerEllipse);
  // One pixel at 96 dpi, wider at larger scales.
  const int frameWidth = scale.ToDevice(1);
  // With DT_CALCRECT, DrawTextW only grows this empty rectangle's right and bottom to fit the
  // single line, drawing nothing.
  RECT textArea{0, 0, 0, 0};
  {
    const SelectionGuard selectedFont(surface_.get(), font);
    DrawTextW(surface_.get(), text.c_str(), static_cast<int>(text.size()), &textArea,
              DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  }
  // A 60×15 text at 96 dpi gives a 76×23 hint.
  size_.cx = textArea.right + 2 * paddingX;
  size_.cy = textArea.bottom + 2 * paddingY;

  const BITMAPINFO info = TopDownDib(size_.cx, size_.cy);
  void* bits = nullptr;
  // Created with no DC; `bits` is kept to write the alpha bytes directly later.
  bitmap_.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!bitmap_ || bits == nullptr) throw PlatformError("The hint window could not be created");
  // The previous bitmap is kept so the destructor can select it back.
  previousBitmap_ = SelectObject(surface_.get(), bitmap_.get());

  const HDC dc = surface_.get();
  // One brush per row: row 0 is kTopColor, the last row kBottomColor.
  for (int row = 0; row < size_.cy; ++row) {
    const COLORREF color =
        RGB(Mix(GetRValue(kTopColor), GetRValue(kBottomColor), row, size_.cy - 1),
            Mix(GetGValue(kTopColor), GetGValue(kBottomColor), row, size_.cy - 1),
            Mix(GetBValue(kTopColor), GetBValue(kBottomColor), row, size_.cy - 1));
    const OwnedBrush line(CreateSolidBrush(color));
    const RECT band{0, row, size_.cx, row + 1};
    FillRect(dc, &band, line.get());
  }
  {
    // Wider at a larger scale, and then kept inside the outline.
    const OwnedPen frame(
        CreatePen(frameWidth > 1 ? PS_INSIDEFRAME : PS_SOLID, frameWidth, kFrameColor));
    const SelectionGuard selectedPen(dc, frame.get());
    // A null brush keeps RoundRect from painting over the gradient.
    const SelectionGuard selectedBrush(dc, GetStockObject(NULL_BRUSH));
    RoundRect(dc, 0, 0, size_.cx, size_.cy, corner, corner);
  }
  {
    const SelectionGuard selectedFont(dc, font);
    // A transparent background lets the gradient show behind the glyphs.
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kTextColor);
    RECT textBox{paddingX, paddingY, size_.cx - paddingX, size_.cy - paddingY};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &textBox,
              DT_SINGLELINE | DT_NOPREFIX | DT_LEFT | DT_TOP);
  }
  // GDI may batch drawing; flushing makes the pixels final before the loop below reads and writes
  // the bits directly.
  GdiFlush();

  // GDI leaves the alpha bytes undefined: inside the rounded outline every pixel is
  // opaque, outside it fully transparent (premultiplied, so black). The region leaves
  // its right and bottom edges out, hence the extra pixel: the frame lies on them.
  const OwnedRegion outline(CreateRoundRectRgn(0, 0, size_.cx + 1, size_.cy + 1, corner, corner));
  auto* pixels = static_cast<std::uint8_t*>(bits);
  for (int y = 0; y < size_.cy; ++y) {
    for (int x = 0; x < size_.cx; ++x) {
      // Rows are size_.cx·4 bytes, blue, green, red then alpha: pixel (2, 1) at width 76 starts at
      // byte (76 + 2)·4 = 312.
      std::uint8_t* pixel = pixels + (static_cast<std::size_t>(y) * size_.cx + x) * 4;
      if (PtInRegion(outline.get(), x, y)) {
        // The colour bytes stay as drawn: at full alpha premultiplied and straight colour agree.
        pixel[3] = 0xFF;
      } else {
        std::memset(pixel, 0, 4);
      }
    }
  }
}

void HintWindow::MoveTo(POINT position) {
  // Kept because SetOpacity passes this position to UpdateLayeredWindow on every call.
  position_ = position;
  SetWindowPos(window_, nullptr, position.x, position.y, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void HintWindow::SetOpacity(std::uint8_t opacity) {
  opacity_ = opacity;
  BLENDFUNCTION blend{};
  blend.BlendOp = AC_SRC_OVER;
  // Scales the whole image on top of the per-pixel alpha: 0 hides it, 255 shows it as drawn.
  blend.SourceConstantAlpha = opacity;
  blend.AlphaFormat = AC_SRC_ALPHA;
  POINT origin{0, 0};
  SIZE size = size_;
  POINT position = position_;
  UpdateLayeredWindow(window_, nullptr, &position, &size, surface_.get(), &origin, 0, &blend,
                      ULW_ALPHA);
  // The first call shows the window and puts it on top without activating it; later calls only
  // update the image and opacity.
  if (!shown_) {
    SetWindowPos(window_, HWND_TOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    shown_ = true;
  }
}

}  // namespace tintara::win32
