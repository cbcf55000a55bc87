#include "flow/BattleFraming.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace flow {
namespace {

// The castle's picture round the point a road ends on, in world units: half its width, how far
// it stands up the screen and how far its foot reaches down.
constexpr float kEndHalfWidth = 1.0f;
constexpr float kEndUp = 1.8f;
constexpr float kEndDown = 0.4f;

// A point of the map at `at` along one axis that must come to stand between `low` and `high`
// canvas units: canvas = offset + scale x at.
struct Bound {
    float at;
    float low;
    float high;
};

struct Offsets {
    float low = -std::numeric_limits<float>::infinity();
    float high = std::numeric_limits<float>::infinity();
};

Offsets offsetsAt(const std::vector<Bound>& bounds, float scale) {
    Offsets o;
    for (const Bound& b : bounds) {
        o.low = std::max(o.low, b.low - scale * b.at);
        o.high = std::min(o.high, b.high - scale * b.at);
    }
    return o;
}

// The largest scale up to `most` at which every bound can be met, or a little under it so nothing
// comes to sit exactly on an edge. The room left shrinks as the scale grows, so the scales that
// work run from 0 to the largest.
float largestScale(const std::vector<Bound>& bounds, float most) {
    const auto fits = [&](float scale) {
        const Offsets o = offsetsAt(bounds, scale);
        return o.low <= o.high;
    };
    if (fits(most)) {
        return most;
    }
    float low = 0;
    float high = most;
    for (int i = 0; i < 40; ++i) {
        const float mid = (low + high) / 2;
        (fits(mid) ? low : high) = mid;
    }
    return low * 0.99f;
}

float middle(const Offsets& o) {
    return (o.low + o.high) / 2;
}

} // namespace

BattleFraming::Frame BattleFraming::of(const ConfigProtobuf::MapData& map, float aspect) {
    const float width = kCanvasWidth;
    const float height = kCanvasWidth / aspect;
    // Across, and down the screen, where the world's z runs up: bounds take -z.
    std::vector<Bound> across;
    std::vector<Bound> down;
    for (const auto& site : map.towerpos()) {
        across.push_back({site.x(), kMenuSide, width - kMenuSide});
        down.push_back({-site.y(), kTopBar + kMenuUp, height - kMenuDown});
    }
    const float fieldBottom = height - kBottomBar;
    const auto end = [&](const ConfigProtobuf::Point& p) {
        across.push_back({p.x() - kEndHalfWidth, 0, width});
        across.push_back({p.x() + kEndHalfWidth, 0, width});
        down.push_back({-(p.y() + kEndUp), kTopBar, fieldBottom});
        down.push_back({-(p.y() - kEndDown), kTopBar, fieldBottom});
    };
    for (const auto& root : map.graph().roots()) {
        end(root.point());
    }
    for (const auto& leaf : map.graph().leafs()) {
        end(leaf.point());
    }
    const float scale =
        std::min(largestScale(across, kMostUnitsPerWorldUnit), largestScale(down, kMostUnitsPerWorldUnit));
    const Frame usual{{0, 0}, height / 2 / kMostUnitsPerWorldUnit};
    if (across.empty() || scale <= 0) {
        return usual;
    }
    // Centred in the room left on each axis; the screen's centre is what the camera looks at.
    const float x = (width / 2 - middle(offsetsAt(across, scale))) / scale;
    const float z = (middle(offsetsAt(down, scale)) - height / 2) / scale;
    return {{x, z}, height / 2 / scale};
}

engine::Rect BattleFraming::field(engine::Vector2 canvasSize) {
    engine::Rect area = underTopBar(canvasSize);
    area.y += kBottomBar;
    area.height -= kBottomBar;
    return area;
}

engine::Rect BattleFraming::underTopBar(engine::Vector2 canvasSize) {
    return engine::Rect::MinMaxRect(-canvasSize.x / 2, -canvasSize.y / 2, canvasSize.x / 2,
                                    canvasSize.y / 2 - kTopBar);
}

} // namespace flow
