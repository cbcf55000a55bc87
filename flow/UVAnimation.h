#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "library/screens/TemplateLinks.h"

#include <cstdint>
#include <memory>

namespace engine {
class MeshRenderer;
struct Material;
} // namespace engine

namespace flow {

// Walks the main texture of a mesh renderer's own material through the cells of a sprite sheet
// of sizeX by sizeY cells, left to right along each row and rows from the top down, at a fixed
// frame interval. Used by battle effects; runs while the game is paused.
class UVAnimation final : public engine::Component {
public:
    // Seconds per cell.
    float frameInterval = 0.03f;
    bool isAutoStart = true;
    bool isRun = false;
    // The renderer whose material is animated; the template names it under "mr" (a path below
    // this object), else the object's own.
    std::shared_ptr<engine::MeshRenderer> mr;
    // Texture offset of the cell shown.
    engine::Vector2 offset = engine::Vector2::zero();
    float percentage = 0;
    // 0 once, 1 loop, 2 ping-pong (library::AnimationPlayType).
    std::int32_t playType = 0;
    bool reversal = false;
    // Cells across and down the sheet.
    std::int32_t sizeX = 0;
    std::int32_t sizeY = 0;
    int spriteIndex = 0;
    float time = 0;
    float totalTime = 0;
    // One cell in texture coordinates.
    float UVSizeX = 0;
    float UVSizeY = 0;
    library::TemplateLinks links;

    // Restarts from the first cell, even while playing. A sheet with no cells (a size of 0 or
    // less) is logged and does not play.
    void play();
    void stop() { isRun = false; }

protected:
    // Takes the renderer's own material, so other users of its shared one stay still.
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    int cellCount() const { return sizeX > 0 && sizeY > 0 ? sizeX * sizeY : 0; }
    void showCell(int index);

    std::shared_ptr<engine::Material> _m;
};

} // namespace flow
