#pragma once

#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace flow {

// Where a battle map stands on the screen as its battle opens. The battle camera keeps looking
// straight down; its ground point and size are chosen so that every tower site, with room round
// it for its menus, and both ends of every road, with the castle at the exit, lie in the field:
// the part of the screen the battle screen's bars leave free. The battle screen keeps its own
// widgets to those bars, its wave buttons to the field and its menus under the top bar.
class BattleFraming final {
public:
    BattleFraming() = delete;

    // Canvas units, whose width is always this (the battle screen's canvas follows the width).
    static constexpr float kCanvasWidth = 1280;
    // The bars: the top one holds the counters, the new-monster notices and the settings button,
    // the bottom one the unit panel.
    static constexpr float kTopBar = 92;
    static constexpr float kBottomBar = 136;
    // How far a tower's build or upgrade menu reaches from its site: sideways, up and down.
    static constexpr float kMenuSide = 142;
    static constexpr float kMenuUp = 148;
    static constexpr float kMenuDown = 164;
    // Canvas units per world unit never exceed the usual battle view's, so a small map is not
    // blown up.
    static constexpr float kMostUnitsPerWorldUnit = 720.0f / 10.8f;

    struct Frame {
        engine::Vector2 ground; // the camera's point on the ground (x, z)
        float orthographicSize = 0;
    };

    // The frame of `map` on a screen of `aspect` (width / height).
    static Frame of(const ConfigProtobuf::MapData& map, float aspect);
    // In canvas units from the centre of a canvas of `canvasSize`, y up: the field between the
    // bars, where the wave buttons stand, and all that lies under the top bar, where the tower
    // menus open.
    static engine::Rect field(engine::Vector2 canvasSize);
    static engine::Rect underTopBar(engine::Vector2 canvasSize);
};

} // namespace flow
