#pragma once

#include "tools/artgen/SpriteAtlas.h"

namespace tools {

// The screens' atlas: buttons in five colours (160 x 56), a panel (192 x 192), item frames
// (72 x 72), bars (160 x 20) and 48 x 48 icons (gold, diamond, stars, lives, the elements,
// yin and yang, and the buttons' symbols).
class UiPainter final {
public:
    static void addTo(SpriteAtlas& atlas);
};

} // namespace tools
