/*
 * Makes and draws Picture bitmaps. LoadPicture reads a bitmap resource as a DIB section and may
 * premultiply its alpha in place, and MakePicture builds one from a PixelImage. ScalePicture reads
 * a picture back as top-down 32-bit pixels and writes an area-averaged copy into a new DIB
 * section. The draw functions select the bitmap into a memory DC and use AlphaBlend when hasAlpha
 * is set, BitBlt or StretchBlt otherwise, and return quietly when a step fails. GdiFlush is called
 * around direct access to DIB memory so pending GDI work and the pixels agree.
 */
#include "widgets/win32/Pictures.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/PlatformError.h"
#include "platform/win32/DibHeaders.h"

namespace tintara::win32 {
namespace {

// Constant alpha 255 leaves only each pixel's own premultiplied alpha to weigh the blend.
BLENDFUNCTION PerPixelAlpha() {
  BLENDFUNCTION blend{};
  blend.BlendOp = AC_SRC_OVER;
  blend.SourceConstantAlpha = 255;
  blend.AlphaFormat = AC_SRC_ALPHA;
  return blend;
}

// How much of source cell `cell` lies inside the span [from, to) (in source cells).
double Overlap(int cell, double from, double to) {
  // E.g. cell 2 in [1.5, 2.25) overlaps by 2.25 - 2 = 0.25; cell 3 gives a negative difference,
  // clamped to 0.
  return std::max(0.0, std::min(to, cell + 1.0) - std::max(from, static_cast<double>(cell)));
}

}  // namespace

void PremultiplyAlpha(std::span<std::uint8_t> bgraPixels) {
  // Trailing bytes short of a whole pixel are left as they are. E.g. blue 200 at alpha 128 becomes
  // (25600 + 127) / 255 = 100.
  for (std::size_t i = 0; i + 3 < bgraPixels.size(); i += 4) {
    const unsigned alpha = bgraPixels[i + 3];
    for (std::size_t channel = 0; channel < 3; ++channel) {
      bgraPixels[i + channel] =
          static_cast<std::uint8_t>((bgraPixels[i + channel] * alpha + 127) / 255);
    }
  }
}

Picture LoadPicture(HINSTANCE instance, int resourceId, bool alpha) {
  Picture picture;
  picture.bitmap.reset(static_cast<HBITMAP>(
      LoadImageW(instance, MAKEINTRESOURCEW(resourceId), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
  if (!picture.bitmap) throw PlatformError("The picture could not be loaded");
  DIBSECTION section{};
  if (GetObjectW(picture.bitmap.get(), sizeof section, &section) != sizeof section) {
    throw PlatformError("The picture could not be loaded");
  }
  picture.width = section.dsBm.bmWidth;
  // A negative height marks a top-down DIB; the picture keeps the row count.
  picture.height = section.dsBm.bmHeight < 0 ? -section.dsBm.bmHeight : section.dsBm.bmHeight;
  // At another depth, or without bits to reach, the picture stays opaque with hasAlpha false.
  if (alpha && section.dsBm.bmBitsPixel == 32 && section.dsBm.bmBits != nullptr) {
    GdiFlush();
    const auto bytes = static_cast<std::size_t>(section.dsBm.bmWidthBytes) *
                       static_cast<std::size_t>(picture.height);
    PremultiplyAlpha({static_cast<std::uint8_t*>(section.dsBm.bmBits), bytes});
    picture.hasAlpha = true;
  }
  return picture;
}

Picture ScalePicture(const Picture& source, int width, int height) {
  if (!source || width <= 0 || height <= 0) throw PlatformError("The picture could not be scaled");
  std::vector<std::uint8_t> from(static_cast<std::size_t>(source.width) * source.height * 4);
  BITMAPINFO sourceInfo = TopDownDib(source.width, source.height);
  {
    // The screen DC is released at the end of this block, before the new bitmap is made.
    const WindowDC screen(nullptr);
    if (!screen || GetDIBits(screen.get(), source.bitmap.get(), 0, source.height, from.data(),
                             &sourceInfo, DIB_RGB_COLORS) != source.height) {
      throw PlatformError("The picture could not be scaled");
    }
  }
  Picture scaled;
  scaled.width = width;
  scaled.height = height;
  scaled.hasAlpha = source.hasAlpha;
  const BITMAPINFO targetInfo = TopDownDib(width, height);
  void* bits = nullptr;
  scaled.bitmap.reset(CreateDIBSection(nullptr, &targetInfo, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!scaled.bitmap || bits == nullptr) throw PlatformError("The picture could not be scaled");
  auto* to = static_cast<std::uint8_t*>(bits);
  // E.g. 32 source pixels to 20 gives 1.6: target x = 1 spans [1.6, 3.2), taking 0.4 of cell 1,
  // all of cell 2 and 0.2 of cell 3, for a weight of 1.6.
  const double scaleX = static_cast<double>(source.width) / width;
  const double scaleY = static_cast<double>(source.height) / height;
  for (int y = 0; y < height; ++y) {
    const double top = y * scaleY;
    const double bottom = top + scaleY;
    for (int x = 0; x < width; ++x) {
      const double left = x * scaleX;
      const double right = left + scaleX;
      double sum[4] = {0, 0, 0, 0};
      double weight = 0;
      // From the cell holding the span's start up to the last one it reaches, never past the
      // source's edge.
      for (int sy = static_cast<int>(top); sy < source.height && sy < bottom; ++sy) {
        const double wy = Overlap(sy, top, bottom);
        for (int sx = static_cast<int>(left); sx < source.width && sx < right; ++sx) {
          const double w = wy * Overlap(sx, left, right);
          const std::uint8_t* pixel = &from[(static_cast<std::size_t>(sy) * source.width + sx) * 4];
          for (int c = 0; c < 4; ++c) sum[c] += w * pixel[c];
          weight += w;
        }
      }
      std::uint8_t* pixel = &to[(static_cast<std::size_t>(y) * width + x) * 4];
      for (int c = 0; c < 4; ++c) {
        // Adding 0.5 rounds to nearest; a pixel that covered nothing comes out all zero.
        pixel[c] = static_cast<std::uint8_t>(weight > 0 ? sum[c] / weight + 0.5 : 0);
      }
    }
  }
  GdiFlush();
  return scaled;
}

Picture MakePicture(const PixelImage& image) {
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() < static_cast<std::size_t>(image.width) * image.height) {
    throw PlatformError("The picture could not be made");
  }
  // TColor is 0x00BBGGRR; a DIB colour is the bytes blue, green, red, unused.
  const auto dibColor = [](TColor c) -> std::uint32_t {
    // Swaps the red and blue bytes: red 0x000000FF becomes 0x00FF0000, whose bytes in memory read
    // blue 0, green 0, red 255.
    return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
  };
  std::vector<TColor> table;
  for (const TColor c : image.pixels) {
    // Stops once a 257th colour is found, which already rules out 8 bits.
    if (table.size() > 256) break;
    if (std::find(table.begin(), table.end(), c) == table.end()) table.push_back(c);
  }
  const bool paletted = table.size() <= 256;
  // A header followed by room for a full colour table, the layout that BITMAPINFO stands for;
  // zero-filled.
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD colors[256];
  } info{};
  info.header = TopDownDib(image.width, image.height, paletted ? 8 : 32).bmiHeader;
  if (paletted) {
    info.header.biClrUsed = static_cast<DWORD>(table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
      const std::uint32_t c = dibColor(table[i]);
      std::memcpy(&info.colors[i], &c, sizeof c);
    }
  }
  void* bits = nullptr;
  Picture picture;
  picture.bitmap.reset(CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(&info),
                                        DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!picture.bitmap || bits == nullptr) throw PlatformError("The picture could not be made");
  picture.width = image.width;
  picture.height = image.height;
  const std::size_t width = static_cast<std::size_t>(image.width);
  if (paletted) {
    // Rows of 8-bit indices start on 4-byte boundaries.
    const std::size_t stride = (width + 3) & ~std::size_t{3};
    auto* rows = static_cast<std::uint8_t*>(bits);
    // The previous pixel's index, so runs of one colour skip the search; index 0 always exists, as
    // the image has at least one pixel.
    std::size_t last = 0;
    for (std::size_t y = 0; y < static_cast<std::size_t>(image.height); ++y) {
      for (std::size_t x = 0; x < width; ++x) {
        const TColor c = image.pixels[y * width + x];
        if (table[last] != c)
          last = static_cast<std::size_t>(std::find(table.begin(), table.end(), c) - table.begin());
        rows[y * stride + x] = static_cast<std::uint8_t>(last);
      }
    }
  } else {
    auto* pixels = static_cast<std::uint32_t*>(bits);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) pixels[i] = dibColor(image.pixels[i]);
  }
  GdiFlush();
  return picture;
}

void DrawPicture(HDC dc, const Picture& picture, int x, int y) {
  if (!picture) return;
  MemoryDC source;
  if (!source) return;
  const SelectionGuard selected(source.get(), picture.bitmap.get());
  if (!selected.selected()) return;
  if (picture.hasAlpha) {
    AlphaBlend(dc, x, y, picture.width, picture.height, source.get(), 0, 0, picture.width,
               picture.height, PerPixelAlpha());
  } else {
    BitBlt(dc, x, y, picture.width, picture.height, source.get(), 0, 0, SRCCOPY);
  }
}

void DrawPictureStretched(HDC dc, const Picture& picture, const RECT& target) {
  if (!picture) return;
  const int width = target.right - target.left;
  const int height = target.bottom - target.top;
  // An empty or inverted target draws nothing.
  if (width <= 0 || height <= 0) return;
  MemoryDC source;
  if (!source) return;
  const SelectionGuard selected(source.get(), picture.bitmap.get());
  if (!selected.selected()) return;
  if (picture.hasAlpha) {
    AlphaBlend(dc, target.left, target.top, width, height, source.get(), 0, 0, picture.width,
               picture.height, PerPixelAlpha());
  } else {
    // HALFTONE averages the source pixels that each target pixel covers; the DC's own mode is put
    // back afterwards.
    const int previousMode = SetStretchBltMode(dc, HALFTONE);
    SetBrushOrgEx(dc, 0, 0, nullptr);  // HALFTONE wants the brush origin set after it
    StretchBlt(dc, target.left, target.top, width, height, source.get(), 0, 0, picture.width,
               picture.height, SRCCOPY);
    SetStretchBltMode(dc, previousMode);
  }
}

}  // namespace tintara::win32
