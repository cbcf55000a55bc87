#pragma once

#include "engine/math/Color.h"
#include "engine/platform/Display.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tests {

// The galleries' pictures: frames of the world as the game draws it on a headless display, crops
// of them, and contact sheets of the crops halved with their labels.
class ContactSheet final {
public:
    using Pixels = std::vector<engine::Color32>;

    struct Thumbnail {
        std::string label;
        Pixels pixels;
    };

    ContactSheet() = delete;

    // The world drawn afresh on `display` over black, read back row by row (width x height).
    // Empty pixels (and a test failure) when the frame cannot be read.
    static Pixels drawWorld(engine::Display& display);
    // The `width` x `height` of a `frameWidth`-wide frame around (`centreX`, `centreY`), kept
    // inside the frame.
    static Pixels crop(const Pixels& frame, int frameWidth, int centreX, int centreY, int width, int height);
    // `thumbnails` (each `width` x `height`) halved, with their labels, in `columns` columns.
    static void write(const std::vector<Thumbnail>& thumbnails, int width, int height, int columns,
                      const std::filesystem::path& file);
};

} // namespace tests
