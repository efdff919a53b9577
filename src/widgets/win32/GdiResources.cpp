/*
 * Caches the GDI objects the canvas draws with, each keyed by all that makes two of them differ:
 * fonts by family, fallbacks, height and boldness; bitmaps by resource and alpha, plus the target
 * size or the DPI for resampled ones; icons by resource and size. Each lookup returns the entry
 * already held, or makes one, stores it and returns the stored one, so references stay valid until
 * ReleasePictures clears them. The scaled lookups load their source through BitmapResource, so it
 * is cached too.
 */
#include "widgets/win32/GdiResources.h"

#include "platform/PlatformError.h"
#include "widgets/DisplayScale.h"
#include "widgets/win32/DpiSupport.h"
#include "widgets/win32/TextConversion.h"

namespace tintara::win32 {

FontRequest ToFontRequest(const Font& font) {
  FontRequest request;
  request.family = Wide(font.family);
  for (const std::u16string& fallback : font.fallbacks) request.fallbacks.push_back(Wide(fallback));
  request.characterHeight = font.heightPx;
  request.bold = font.bold;
  return request;
}

// Colour is not in the key, so fonts that differ only in colour share one HFONT; the cache keeps
// ownership and callers only borrow it.
HFONT GdiResources::FontFor(const Font& font) {
  FontKey key{font.family, font.fallbacks, font.heightPx, font.bold};
  if (const auto found = fontCache_.find(key); found != fontCache_.end()) {
    return found->second.get();
  }
  OwnedFont made = fonts_.Create(ToFontRequest(font));
  return fontCache_.emplace(std::move(key), std::move(made)).first->second.get();
}

// Nothing is cached here: each call converts the font again and asks the factory.
std::wstring GdiResources::FaceFor(const Font& font) {
  const FontRequest request = ToFontRequest(font);
  return fonts_.ResolveFamily(request.family, request.fallbacks);
}

const Picture& GdiResources::BitmapResource(int resourceId, bool alpha) {
  const std::tuple<int, bool> key{resourceId, alpha};
  if (const auto found = bitmaps_.find(key); found != bitmaps_.end()) return found->second;
  Picture picture = LoadPicture(instance_, resourceId, alpha);
  return bitmaps_.emplace(key, std::move(picture)).first->second;
}

const Picture& GdiResources::ScaledBitmapResource(int resourceId, bool alpha, int width,
                                                  int height) {
  const std::tuple<int, bool, int, int> key{resourceId, alpha, width, height};
  if (const auto found = scaledBitmaps_.find(key); found != scaledBitmaps_.end()) {
    return found->second;
  }
  // The unscaled source is fetched first and stays cached in bitmaps_ alongside the result.
  Picture scaled = ScalePicture(BitmapResource(resourceId, alpha), width, height);
  return scaledBitmaps_.emplace(key, std::move(scaled)).first->second;
}

const Picture& GdiResources::BitmapResourceAt(int resourceId, bool alpha, int dpi) {
  const DisplayScale scale(dpi);
  // At the design scale the plain bitmap is returned and nothing is added to bitmapsAtScale_.
  if (scale.IsDesign()) return BitmapResource(resourceId, alpha);
  const std::tuple<int, bool, int> key{resourceId, alpha, scale.Dpi()};
  if (const auto found = bitmapsAtScale_.find(key); found != bitmapsAtScale_.end()) {
    return found->second;
  }
  std::optional<PixelImage> drawn;
  // Art is asked for only when the bitmap has no alpha; when it draws one, that image is used
  // instead of resampling.
  if (art_ && !alpha) drawn = art_(resourceId, scale.Dpi());
  Picture picture;
  if (drawn) {
    picture = MakePicture(*drawn);
  } else {
    const Picture& source = BitmapResource(resourceId, alpha);
    // Each side is converted by the scale: a 16×16 bitmap at 144 dpi becomes 24×24.
    picture = ScalePicture(source, scale.ToDevice(source.width), scale.ToDevice(source.height));
  }
  return bitmapsAtScale_.emplace(key, std::move(picture)).first->second;
}

HICON GdiResources::IconResource(int resourceId, int width, int height) {
  const std::tuple<int, int, int> key{resourceId, width, height};
  if (const auto found = icons_.find(key); found != icons_.end()) return found->second.get();
  OwnedIcon icon = LoadIconAtSize(instance_, resourceId, width, height);
  // A failed load stores nothing, so the next call with the same key tries again.
  if (!icon) throw PlatformError("The icon could not be loaded");
  return icons_.emplace(key, std::move(icon)).first->second.get();
}

void GdiResources::ReleasePictures() {
  bitmaps_.clear();
  scaledBitmaps_.clear();
  bitmapsAtScale_.clear();
  icons_.clear();
}

// Fonts are not counted.
std::size_t GdiResources::HeldPictures() const {
  return bitmaps_.size() + scaledBitmaps_.size() + bitmapsAtScale_.size() + icons_.size();
}

}  // namespace tintara::win32
