#pragma once

#include <windows.h>

#include <cstddef>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "widgets/Canvas.h"
#include "widgets/Font.h"
#include "widgets/win32/FontFactory.h"
#include "widgets/win32/OwnedHandles.h"
#include "widgets/win32/Pictures.h"

namespace tintara::win32 {

// The fonts, pictures and icons the canvas draws with, made on first use and kept while
// a window can paint: a window repaints often, and loading a resource or making a font
// each time would be wasted work. Owned by one thread (the user-interface thread).
//
// Pictures for a display scale other than the design's are made when a window first
// paints at that scale: drawn by the program's PictureArt where it has one, else
// resampled from the bitmap.
class GdiResources {
 public:
  explicit GdiResources(HINSTANCE instance, PictureArt art = {})
      : instance_(instance), art_(std::move(art)) {}
  GdiResources(const GdiResources&) = delete;
  GdiResources& operator=(const GdiResources&) = delete;

  HINSTANCE instance() const { return instance_; }
  FontFactory& Fonts() { return fonts_; }

  // The font for a toolkit font (its colour plays no part). Throws PlatformError.
  HFONT FontFor(const Font& font);
  // The family actually used for it, fallbacks included.
  std::wstring FaceFor(const Font& font);

  // A bitmap resource, premultiplied when it carries alpha. Throws PlatformError.
  const Picture& BitmapResource(int resourceId, bool alpha);
  // The same resampled to the size. Throws PlatformError.
  const Picture& ScaledBitmapResource(int resourceId, bool alpha, int width, int height);
  // The bitmap resource as it shows at `dpi`, each side MulDiv(side, dpi, 96): the
  // bitmap itself at 96 dpi. Throws PlatformError.
  const Picture& BitmapResourceAt(int resourceId, bool alpha, int dpi);
  // The image of an icon resource at the size: its own image of that size, else drawn
  // down from a larger one (LoadIconAtSize). Throws PlatformError.
  HICON IconResource(int resourceId, int width, int height);

  // Lets go of every picture and icon, for when no window is left to paint them: the
  // program may then rest in the notification area for hours, and loading them again
  // at the next showing takes a few milliseconds. The fonts stay (the hint thread
  // borrows them). Nothing handed out before may be used after.
  void ReleasePictures();
  // How many pictures and icons are held now.
  std::size_t HeldPictures() const;

 private:
  using FontKey = std::tuple<std::u16string, std::vector<std::u16string>, int, bool>;

  HINSTANCE instance_;
  PictureArt art_;
  FontFactory fonts_;
  std::map<FontKey, OwnedFont> fontCache_;
  std::map<std::tuple<int, bool>, Picture> bitmaps_;
  std::map<std::tuple<int, bool, int, int>, Picture> scaledBitmaps_;
  std::map<std::tuple<int, bool, int>, Picture> bitmapsAtScale_;
  std::map<std::tuple<int, int, int>, OwnedIcon> icons_;
};

// The request a toolkit font makes of the font factory.
FontRequest ToFontRequest(const Font& font);

}  // namespace tintara::win32
