#pragma once

#include "engine/math/Color.h"

#include "tools/artgen/Shape.h"

#include <functional>
#include <vector>

namespace tools {

// Colour at a point of the drawing plane: flat, gradients, noise.
using Paint = std::function<engine::Color(Point)>;

// An RGBA picture that painters draw on in their own units: `unit` pixels per drawing unit, so
// one painter serves a 64-pixel icon and a larger sprite alike. Shapes blend over what is there.
class Canvas final {
public:
    Canvas(int width, int height, float unit = 1.0f);

    int width() const { return w; }
    int height() const { return h; }
    // Drawing units across and down.
    float extentX() const { return static_cast<float>(w) / unit; }
    float extentY() const { return static_cast<float>(h) / unit; }

    void fill(const Shape& shape, const Paint& paint);
    void fill(const Shape& shape, engine::Color colour);
    // The house look of every sprite: a dark outline `outline` units wide, then `colour` lit from
    // the top (lighter) to the bottom (darker) of the shape's box.
    void fillShaded(const Shape& shape, engine::Color colour, float outline = 1.5f);
    // Every pixel from `paint` at its centre, replacing what is there (backgrounds, tiles).
    void paintAll(const Paint& paint);

    // Copies `source` unblended with its top-left at pixel (x, y); parts outside are cut.
    void copyFrom(const Canvas& source, int x, int y);
    // Blends `source` over this canvas with its top-left at pixel (x, y).
    void drawOver(const Canvas& source, int x, int y);
    engine::Color32 pixel32(int x, int y) const;
    std::vector<engine::Color32> pixels32() const;

private:
    void blend(int x, int y, engine::Color colour, float coverage);

    int w;
    int h;
    float unit;
    std::vector<engine::Color> data;
};

} // namespace tools
