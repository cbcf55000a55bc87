/*
 * Turns a mask into a signed distance field by exhaustive search. measure first classifies every
 * source pixel as inside or outside, then scans a square window around each destination pixel's
 * source sample for the nearest pixel of the other class. GenerateSDF rescales the signed
 * distances over their own range and writes them as alpha. The work grows with the destination's
 * area times the square of the search distance.
 */
#include "library/sdf/TestSDF.h"

#include "engine/render/Texture2D.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace library {
namespace {

// Opaque white, within float error of the byte channels.
bool isInside(const engine::Color& c) {
    // Squared distance from (1, 1, 1, 1). One byte step in one channel is 1/255, whose square is
    // about 1.5e-5, far above the limit, so a channel at 254 already counts as outside.
    const float sum =
        (c.r - 1) * (c.r - 1) + (c.g - 1) * (c.g - 1) + (c.b - 1) * (c.b - 1) + (c.a - 1) * (c.a - 1);
    return sum < 1e-10f;
}

} // namespace

void TestSDF::DoIt() {
    if (!s || !d) {
        spdlog::error("TestSDF on \"{}\" needs a source and a destination texture", gameObject().name());
        return;
    }
    GenerateSDF(*s, *d, serchDistance);
    spdlog::info("结束");
}

void TestSDF::GenerateSDF(const engine::Texture2D& source, engine::Texture2D& destination,
                          std::int32_t serchDistance) {
    // Destination sizes of at least 1 keep the ratios in measure from dividing by zero.
    if (source.width() < 1 || source.height() < 1 || destination.width() < 1 || destination.height() < 1 ||
        serchDistance < 1) {
        spdlog::error("TestSDF: nothing to do for a {}x{} source, a {}x{} destination and search distance {}",
                      source.width(), source.height(), destination.width(), destination.height(),
                      serchDistance);
        return;
    }
    const Field field = measure(source, destination.width(), destination.height(), serchDistance);
    const float range = field.maxDistance - field.minDistance;
    spdlog::debug("maxDistance:{}", field.maxDistance);
    spdlog::debug("minDistance:{}", field.minDistance);
    spdlog::debug("max--->minDistance:{}", range);
    const int h = destination.height();
    for (int x = 0; x < destination.width(); ++x) {
        for (int y = 0; y < h; ++y) {
            const float distance = field.pixels[static_cast<std::size_t>(x * h + y)].distance;
            // A zero range would make every alpha 0 / 0; the field is then all inside or all out.
            const float alpha =
                range > 0 ? (distance - field.minDistance) / range : (distance > 0 ? 1.0f : 0.0f);
            destination.setPixel(x, y, engine::Color(1, 1, 1, alpha));
        }
    }
    destination.apply();
}

TestSDF::Field TestSDF::measure(const engine::Texture2D& source, int width, int height,
                                std::int32_t serchDistance) {
    const int sourceWidth = source.width();
    const int sourceHeight = source.height();
    spdlog::debug("sourceWidth{}", sourceWidth);
    spdlog::debug("sourceHeight{}", sourceHeight);
    std::vector<Pixel> sourcePixels(static_cast<std::size_t>(sourceWidth * sourceHeight));
    for (int x = 0; x < sourceWidth; ++x) {
        for (int y = 0; y < sourceHeight; ++y) {
            sourcePixels[static_cast<std::size_t>(x * sourceHeight + y)].isIn =
                isInside(source.getPixel(x, y));
        }
    }
    const auto insideAt = [&](int x, int y) {
        return sourcePixels[static_cast<std::size_t>(x * sourceHeight + y)].isIn;
    };

    const int r = serchDistance;
    Field field;
    field.pixels.resize(static_cast<std::size_t>(width * height));
    // Each bound starts at the opposite extreme. For an all-white mask with r = 64 every distance
    // is 64: the maximum rises to 64, the minimum stays there, and the range is zero.
    field.minDistance = static_cast<float>(r);
    field.maxDistance = static_cast<float>(-r);
    // Whole-number ratios: a destination larger than the source samples source pixel (0, 0).
    const int stepX = sourceWidth / width;
    // A source side of 512 and a destination side of 128 give a step of 4, so destination pixel 10
    // samples source pixel 40. Rounding down keeps every sample inside the source.
    const int stepY = sourceHeight / height;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const int sx = stepX * x;
            const int sy = stepY * y;
            // The window is clipped to the source and its end is exclusive: sx = 40 and r = 64
            // scan columns 0 to 103 of 512.
            const int startX = std::max(sx - r, 0);
            const int endX = std::min(sx + r, sourceWidth);
            const int startY = std::max(sy - r, 0);
            const int endY = std::min(sy + r, sourceHeight);
            const bool inside = insideAt(sx, sy);
            // Starts at the cap, which stands when the window holds no pixel of the other class.
            float m = static_cast<float>(r);
            for (int px = startX; px < endX; ++px) {
                for (int py = startY; py < endY; ++py) {
                    if (insideAt(px, py) != inside) {
                        const int squared = (px - sx) * (px - sx) + (py - sy) * (py - sy);
                        // Fractions are cut off: an offset of (3, 2) gives 13, root 3.6, distance
                        // 3.
                        const auto candidate =
                            static_cast<float>(static_cast<int>(std::sqrt(static_cast<float>(squared))));
                        m = std::min(m, candidate);
                    }
                }
            }
            // A pixel of the other class is at least 1 away, so the distance is never 0 and its
            // sign alone tells inside from outside.
            const float distance = inside ? m : -m;
            if (inside) {
                field.maxDistance = std::max(field.maxDistance, distance);
            } else {
                field.minDistance = std::min(field.minDistance, distance);
            }
            field.pixels[static_cast<std::size_t>(x * height + y)].distance = distance;
            spdlog::debug("sourceXY: {}  ----  {}", sx, sy);
            spdlog::debug("x: {}  ---  {}", startX, endX);
            spdlog::debug("y: {}  ---  {}", startY, endY);
            spdlog::debug("isIn:{}", inside ? "True" : "False");
            spdlog::debug("min:{}", m);
            spdlog::debug("distance:{}", distance);
        }
    }
    return field;
}

} // namespace library
