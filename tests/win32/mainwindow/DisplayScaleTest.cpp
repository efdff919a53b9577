// The main window moved to a monitor of another scale: the system sends WM_DPICHANGED
// with the new DPI and the rectangle it suggests. The window takes the rectangle and
// lays out again at the new scale; a hint that was up closes, and comes back drawn at
// the new scale.
#include <gtest/gtest.h>

#include <optional>

#include "MainWindowHarness.h"
#include "ScreenPixels.h"
#include "SyntheticInput.h"
#include "app/pictures/ScaledPictures.h"

namespace tintara::test {
namespace {

constexpr TColor kLightBlue = 0xFFD9BF;

std::optional<SIZE> OpaqueHintSize(MainWindowHarness& harness) {
  const std::optional<win32::HintWindowState> hint = harness.Backend().CurrentHintWindow();
  if (!hint || hint->opacity != 255) return std::nullopt;
  RECT r{};
  GetWindowRect(hint->window, &r);
  return SIZE{r.right - r.left, r.bottom - r.top};
}

TEST(Win32DisplayScale, WmDpiChangedTakesTheSuggestedRectangleAndLaysOutAgain) {
  MainWindowHarness harness;
  harness.ShowAsAtStart();
  TForm_Main& form = harness.Form();
  const DisplayScale scale(144);
  const Rect swatch = form.Shape_Color.BoundsOnForm();
  const auto hoverSwatch = [&](DisplayScale at) {
    const Rect device = at.ToDevice(swatch);
    MovePointerTo(harness.OnScreen(device.left + device.width / 2, device.top + device.height / 2));
  };
  hoverSwatch(DisplayScale());
  std::optional<SIZE> before;
  ASSERT_TRUE(
      PumpMessagesUntil([&] { return (before = OpaqueHintSize(harness)).has_value(); }, 3000));

  const RECT suggested{40, 30, 40 + scale.ToDevice(600), 30 + scale.ToDevice(202)};
  SendMessageW(harness.Window(), WM_DPICHANGED, MAKEWPARAM(144, 144),
               reinterpret_cast<LPARAM>(&suggested));
  RECT placed{};
  GetWindowRect(harness.Window(), &placed);
  EXPECT_TRUE(EqualRect(&placed, &suggested));
  EXPECT_EQ(form.Dpi(), 144);
  ASSERT_TRUE(PumpMessagesUntil([&] { return !harness.Backend().CurrentHintWindow(); }, 2000))
      << "the hint of the old scale closes";

  // The outline fits the new size.
  HRGN outline = CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(GetWindowRgn(harness.Window(), outline), ERROR);
  const int w = suggested.right - suggested.left;
  const int h = suggested.bottom - suggested.top;
  EXPECT_FALSE(PtInRegion(outline, 0, 0));
  EXPECT_FALSE(PtInRegion(outline, w - 1, 0));
  EXPECT_TRUE(PtInRegion(outline, 0, h - 1));
  EXPECT_TRUE(PtInRegion(outline, w - 1, h - 1));
  EXPECT_FALSE(PtInRegion(outline, w, h / 2));
  DeleteObject(outline);

  // The native check box sits at its place at the new scale.
  const HWND box = FindWindowExW(harness.Window(), nullptr, L"BUTTON", nullptr);
  ASSERT_NE(box, nullptr);
  RECT boxRect{};
  GetWindowRect(box, &boxRect);
  MapWindowPoints(HWND_DESKTOP, harness.Window(), reinterpret_cast<POINT*>(&boxRect), 2);
  const Rect expected = scale.ToDevice(form.CheckBox_Autostart.BoundsOnForm());
  EXPECT_EQ(boxRect.left, expected.left);
  EXPECT_EQ(boxRect.top, expected.top);
  EXPECT_EQ(boxRect.right, expected.Right());
  EXPECT_EQ(boxRect.bottom, expected.Bottom());

  // On the screen: the strip along the whole bottom, the title bar drawn for the
  // scale (not the 96-dpi bitmap stretched).
  MovePointerTo(harness.OnScreen(w / 2, h + 100));
  PumpMessagesFor(300);
  const ScreenPixels pixels(placed);
  const PixelImage titleBar = pictures::DrawTitleBarPicture(144);
  for (const int x : {0, w / 2, w - 1}) {
    EXPECT_EQ(pixels.At(x, h - 1), kLightBlue) << ColorText(pixels.At(x, h - 1));
    EXPECT_EQ(pixels.At(x, scale.ToDevice(198)), kLightBlue);
  }
  for (const int y : {2, 20, 45, 70}) {
    const TColor row = titleBar.pixels[static_cast<std::size_t>(y) * titleBar.width];
    EXPECT_EQ(pixels.At(w / 4, y), row) << "row " << y << ": " << ColorText(pixels.At(w / 4, y));
    EXPECT_EQ(pixels.At(w * 3 / 4, y), row) << "row " << y;
  }

  // Back on the swatch, the hint comes back at the new scale.
  hoverSwatch(scale);
  std::optional<SIZE> after;
  ASSERT_TRUE(
      PumpMessagesUntil([&] { return (after = OpaqueHintSize(harness)).has_value(); }, 3000));
  EXPECT_EQ(harness.Form().BalloonHint.CurrentFrame()->dpi, 144);
  EXPECT_GT(after->cy, before->cy * 4 / 3);
}

}  // namespace
}  // namespace tintara::test
