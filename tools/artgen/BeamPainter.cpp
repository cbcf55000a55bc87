#include "tools/artgen/BeamPainter.h"

#include "tools/artgen/Palette.h"
#include "tools/artgen/PngFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace tools {
namespace {

using engine::Color;

const Color kBolt{0.75f, 0.85f, 1.0f};
const Color kBoltBody{0.25f, 0.45f, 1.0f};

// A jagged path from the top middle of a cell down to its bottom middle, uneven in its swings
// and its spacing; `seed` varies it so neighbouring cells flicker.
std::vector<Point> boltPath(float x0, float y0, float w, float h, int seed) {
    std::vector<Point> path{{x0 + w / 2, y0}};
    constexpr int kKinks = 7;
    float y = 0;
    float x = 0;
    for (int i = 1; i < kKinks; ++i) {
        const std::uint32_t roll = Palette::hash("bolt" + std::to_string(seed * 31 + i));
        y += h / kKinks * (0.6f + 0.8f * static_cast<float>(roll % 100) / 100.0f);
        // Mostly back and forth, now and then on along the same side.
        const float side = (roll / 100) % 4 == 0 ? (x > 0 ? 1.0f : -1.0f) : (x > 0 ? -1.0f : 1.0f);
        x = side * w * (0.06f + 0.22f * static_cast<float>((roll / 400) % 100) / 100.0f);
        path.push_back({x0 + w / 2 + x, y0 + std::min(y, h - 14)});
    }
    path.push_back({x0 + w / 2, y0 + h - 6});
    return path;
}

} // namespace

Canvas BeamPainter::chain() {
    Canvas c(16, 32);
    // Each link is an upright ring; the second sits half a repeat lower, so the picture tiles.
    for (const float y : {0.0f, 16.0f, 32.0f}) {
        const Shape link = Shape::ellipse({8, y}, 4.2f, 7.5f).without(Shape::ellipse({8, y}, 1.8f, 4.8f));
        c.fill(link.grown(0.8f), Palette::ink());
        c.fillShaded(link, Palette::stone(), 0);
    }
    return c;
}

Canvas BeamPainter::lightning() {
    const int w = kBoltCell;
    const int h = 2 * kBoltCell;
    Canvas c(w * kBoltColumns, h * kBoltRows);
    const int cells = kBoltColumns * kBoltRows;
    for (int index = 0; index < cells; ++index) {
        const float x0 = static_cast<float>(w * (index % kBoltColumns));
        const float y0 = static_cast<float>(h * (index / kBoltColumns));
        const float fw = static_cast<float>(w);
        const float fh = static_cast<float>(h);
        // Strikes at once, flickers, then fades towards the last cell.
        const float t = static_cast<float>(index) / static_cast<float>(cells - 1);
        const float fade = index % 3 == 2 ? 0.55f : 1.0f - 0.6f * t * t;
        const std::vector<Point> path = boltPath(x0, y0, fw, fh, index);
        // A glow, an electric-blue body that reads on pale ground, and a white-hot core.
        for (std::size_t i = 1; i < path.size(); ++i) {
            c.fill(Shape::segment(path[i - 1], path[i], 6), Palette::withAlpha(kBolt, 0.35f * fade));
            c.fill(Shape::segment(path[i - 1], path[i], 3.2f), Palette::withAlpha(kBoltBody, 0.9f * fade));
            c.fill(Shape::segment(path[i - 1], path[i], 1.5f), Palette::withAlpha(Palette::yang(), fade));
        }
        // A fork from the middle of the bolt.
        const Point fork = path[path.size() / 2];
        const Point end{fork.x + ((index % 2 == 0) ? 12.0f : -12.0f), fork.y + fh * 0.2f};
        c.fill(Shape::segment(fork, end, 2.0f), Palette::withAlpha(kBoltBody, 0.8f * fade));
        c.fill(Shape::segment(fork, end, 0.9f), Palette::withAlpha(Palette::yang(), 0.8f * fade));
        const Point ground{x0 + fw / 2, y0 + fh - 6};
        c.fill(Shape::ellipse(ground, fw * (0.2f + 0.25f * t), 5),
               Palette::withAlpha(kBoltBody, 0.5f * fade));
        c.fill(Shape::ellipse(ground, fw * 0.1f, 2.5f), Palette::withAlpha(Palette::yang(), fade));
    }
    return c;
}

Canvas BeamPainter::ring() {
    Canvas c(128, 128);
    c.fill(Shape::ring({64, 64}, 54, 8), Palette::withAlpha(Palette::yang(), 0.3f));
    c.fill(Shape::ring({64, 64}, 54, 3.5f), Palette::yang());
    c.fill(Shape::ring({64, 64}, 44, 1.2f), Palette::withAlpha(Palette::yang(), 0.6f));
    return c;
}

Canvas BeamPainter::acidDrop() {
    Canvas c(16, 16);
    const Color acid{0.55f, 0.85f, 0.2f};
    c.fill(Shape::circle({8, 8}, 7), Palette::withAlpha(acid, 0.35f));
    c.fill(Shape::circle({8, 8}, 4.5f), acid);
    c.fill(Shape::circle({6.5f, 6.5f}, 1.5f), Palette::withAlpha(Palette::yang(), 0.8f));
    return c;
}

Canvas BeamPainter::flame() {
    Canvas c(16, 16);
    const Color fire = Palette::element(4);
    c.fill(Shape::circle({8, 8}, 7.5f), Palette::withAlpha(fire, 0.4f));
    c.fill(Shape::circle({8, 8}, 5), Palette::withAlpha(Palette::lighten(fire, 0.2f), 0.9f));
    c.fill(Shape::circle({8, 8}, 2.5f), Palette::withAlpha(Palette::gold(), 0.95f));
    return c;
}

bool BeamPainter::writeTextures(const std::filesystem::path& textures) {
    bool ok = PngFile::save(chain(), textures / "suolian.png");
    ok = PngFile::save(lightning(), textures / "shandian.png") && ok;
    ok = PngFile::save(ring(), textures / "guangquan.png") && ok;
    ok = PngFile::save(acidDrop(), textures / "tuxi.png") && ok;
    ok = PngFile::save(flame(), textures / "feilongpenhuo.png") && ok;
    return ok;
}

} // namespace tools
