#include "screens/battle/PanelPlacement.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace screens {
namespace {

float clampAxis(float value, float canvas, float panel) {
    const float bound = std::max(0.0f, (canvas - panel) / 2);
    return std::clamp(value, -bound, bound);
}

} // namespace

engine::Vector2 PanelPlacement::screenToCanvas(engine::Vector2 screen, engine::Vector2 screenSize,
                                               engine::Vector2 canvasSize) {
    if (screenSize.x <= 0 || screenSize.y <= 0) {
        return {};
    }
    // The canvas's y runs up, the screen's down.
    return {(screen.x - screenSize.x / 2) / screenSize.x * canvasSize.x,
            (screenSize.y / 2 - screen.y) / screenSize.y * canvasSize.y};
}

engine::Vector2 PanelPlacement::clampInCanvas(engine::Vector2 position, engine::Vector2 canvasSize,
                                              engine::Vector2 panelSize) {
    return {clampAxis(position.x, canvasSize.x, panelSize.x),
            clampAxis(position.y, canvasSize.y, panelSize.y)};
}

bool PanelPlacement::place(engine::RectTransform& panel, const engine::Canvas& canvas,
                           engine::Vector3 world) {
    const auto camera = engine::Camera::main();
    if (!camera) {
        spdlog::error("PanelPlacement::place({}): there is no main camera", panel.gameObject().name());
        return false;
    }
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    const engine::Vector2 screenSize{static_cast<float>(camera->pixelWidth()),
                                     static_cast<float>(camera->pixelHeight())};
    const engine::Vector2 at = screenToCanvas({screen.x, screen.y}, screenSize, canvas.size());
    panel.setAnchoredPosition(clampInCanvas(at, canvas.size(), panel.rect().size()));
    return true;
}

} // namespace screens
