#pragma once

#include "tools/artgen/Canvas.h"

#include <filesystem>

namespace tools {

// The loose textures of the line, jet and strike effects, which a renderer repeats, scrolls or
// steps through rather than taking one atlas sprite: the chain, the lightning's sheet of cells,
// the five-element ring and the jets' particles. The beams themselves are effect-atlas sprites.
class BeamPainter final {
public:
    // The lightning sheet: kBoltColumns x kBoltRows cells of kBoltCell x 2 kBoltCell pixels,
    // left to right along each row, rows from the top; the strike point is at each cell's
    // bottom middle.
    static constexpr int kBoltColumns = 4;
    static constexpr int kBoltRows = 2;
    static constexpr int kBoltCell = 64;

    // A chain running down the picture, two links a repeat, seamless from bottom to top.
    static Canvas chain();
    static Canvas lightning();
    // A white ring, for its material's colour to tint.
    static Canvas ring();
    // A soft drop of acid and a flame puff.
    static Canvas acidDrop();
    static Canvas flame();

    // Writes them into `textures` as suolian.png, shandian.png, guangquan.png, tuxi.png and
    // feilongpenhuo.png; false when one cannot be written.
    static bool writeTextures(const std::filesystem::path& textures);
};

} // namespace tools
