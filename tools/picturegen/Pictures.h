#pragma once

#include "Image.h"
#include "app/pictures/TitleBarShade.h"

namespace tintara::picturegen {

// The title-bar picture: 650 x 60, opaque. A light-blue band on top fades into white
// (TitleBarShade, which the program shares).
using pictures::kTitleBarBlueRows;
using pictures::kTitleBarHeight;
using pictures::kTitleBarWhiteFrom;
using pictures::kTitleBarWidth;
Image DrawTitleBar();

// The tile behind the captured icon and the colour swatch: 200 x 200 with alpha.
constexpr int kTileSize = 200;
constexpr double kTileCornerRadius = 10;
Image DrawTile();

// The program's logo at size x size: four pastel quadrants in a grey rim.
Image DrawLogo(int size);

// The details window's icon at size x size: a small window listing three rows.
Image DrawDetailsIcon(int size);

// The exit item's picture at size x size: a warning triangle with an exclamation mark.
Image DrawWarningIcon(int size);

}  // namespace tintara::picturegen
