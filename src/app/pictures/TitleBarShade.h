#pragma once

#include <algorithm>
#include <cstdint>

namespace tintara::pictures {

// The title-bar picture: 650 x 60 at 96 dots per inch, opaque, the same colour across
// each row. Rows 0 to 8 are the window's light blue (0xFFD9BF), rows 52 to 59 white,
// and between them the blue fades: half linear, half eased, soft where it meets either
// band, yet every faded row already differs from the blue and none reaches white early.
// picturegen draws the shipped bitmap with it, and the program draws the picture for
// other display scales with it, so both are the same picture.
inline constexpr int kTitleBarWidth = 650;
inline constexpr int kTitleBarHeight = 60;
inline constexpr int kTitleBarBlueRows = 9;
inline constexpr int kTitleBarWhiteFrom = 52;

struct ShadeRgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
};

// The colour at `row` (in design pixels; between two rows for other scales). Only
// arithmetic, so every compiler gives the same bytes.
constexpr ShadeRgb TitleBarShade(double row) {
  constexpr double kFadeStart = kTitleBarBlueRows - 1;
  constexpr double kFadeEnd = kTitleBarWhiteFrom;
  const double linear = std::clamp((row - kFadeStart) / (kFadeEnd - kFadeStart), 0.0, 1.0);
  const double s = std::clamp((row - kFadeStart) / (kFadeEnd - kFadeStart), 0.0, 1.0);
  const double eased = s * s * (3.0 - 2.0 * s);
  const double t = std::clamp((linear + eased) / 2, 0.0, 1.0);
  // Light blue to white, channel by channel, as 0..1 and back to a rounded byte.
  const auto channel = [t](int from) {
    const double start = from / 255.0;
    const double value = start + (255 / 255.0 - start) * t;
    return static_cast<std::uint8_t>(std::clamp(value, 0.0, 1.0) * 255.0 + 0.5);
  };
  return {channel(191), channel(217), channel(255)};
}

}  // namespace tintara::pictures
