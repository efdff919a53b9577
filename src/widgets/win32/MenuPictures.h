#pragma once

#include <windows.h>

#include <vector>

#include "widgets/Menu.h"
#include "widgets/win32/OwnedHandles.h"

namespace tintara::win32 {

// The pictures of a menu's image list, ready for menu items: the image of the list's
// size at the menu's DPI from each of the program's icons, kept as a 32-bit bitmap.
// Themed menus blend such a bitmap by its premultiplied alpha; classic menus (and
// Wine's) copy it as it is, so for them the picture is laid over the menu colour
// beforehand. The items are drawn from these bitmaps alone, so no system image list is
// made: it would load the common controls library, and all it brings along, for
// nothing.
class MenuPictures {
 public:
  MenuPictures(HINSTANCE instance, const ImageList& images, bool menusBlend, int dpi = 96);
  MenuPictures(const MenuPictures&) = delete;
  MenuPictures& operator=(const MenuPictures&) = delete;

  // The bitmap of picture `index`, or nullptr when there is none.
  HBITMAP PictureAt(int index) const;

 private:
  std::vector<Bitmap> bitmaps_;
};

}  // namespace tintara::win32
