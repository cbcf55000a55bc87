#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Texture2D;
}

namespace library {

// One cell of the distance-field grids: the source's inside flag, the destination's distance.
struct Pixel {
    bool isIn = false;
    float distance = 0;
};

// A developer's tool: turns a black-and-white mask into a signed distance field in the alpha of
// a second texture, by brute force. Put it on an object with both textures set and run DoIt by
// hand; nothing in the game calls it. Logs six debug lines per destination pixel.
class TestSDF final : public engine::Component {
public:
    // The destination's distances in whole source pixels, x-major: pixel (x, y) is at
    // x * height + y. Positive inside the shape (opaque white), negative outside, at most
    // serchDistance in size.
    struct Field {
        std::vector<Pixel> pixels;
        float minDistance = 0;
        float maxDistance = 0;
    };

    std::shared_ptr<engine::Texture2D> s; // the mask
    std::shared_ptr<engine::Texture2D> d; // written and applied
    std::int32_t serchDistance = 64;

    // Logs "结束" when done; logs and does nothing when a texture is missing.
    void DoIt();
    // Sets every destination pixel to white with the distance rescaled to 0 (farthest outside)
    // ... 1 (farthest inside) as alpha, and applies it. When all distances are equal there is no
    // range to rescale: inside is 1, outside 0. Logs and does nothing for an empty texture or a
    // search distance below 1.
    static void GenerateSDF(const engine::Texture2D& source, engine::Texture2D& destination,
                            std::int32_t serchDistance);
    // The distances GenerateSDF writes, for a destination of width x height.
    static Field measure(const engine::Texture2D& source, int width, int height, std::int32_t serchDistance);
};

} // namespace library
