#pragma once

#include "engine/input/PointerEventData.h"
#include "engine/input/PointerRaycaster.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace engine {

class GameObject;
struct PlatformEvent;

// Turns pointer events into the pointer-handler calls of scene objects hit by the world
// raycasters: down, up and click, begin drag, drag and end drag. The screens' event system
// owns one and passes it what no widget took; tests drive it directly.
//
// A handler is looked for on the hit object and then up its parents, so a collider on a child
// reaches the handler on the object that owns it. A click needs the release over the object
// that took the press and no drag in between. A press the screens take is ignored to its
// release; a press on the world keeps its drag going over the screens.
class WorldPointerInput final {
public:
    // Says whether a screen widget lies under the pointer at this position.
    using BlockedByUI = std::function<bool(int pointerId, Vector2 position)>;

    // Pixels a pressed pointer travels before its drag begins.
    float dragThreshold = 10.0f;

    // This frame's events from Input::pointerEvents(), in order.
    void process(const BlockedByUI& blockedByUI);
    // One pointer event; others are ignored.
    void handle(const PlatformEvent& event, bool blockedByUI);

private:
    struct Press {
        PointerEventData data;
        std::weak_ptr<GameObject> hitObject;   // what the press went down on
        std::weak_ptr<GameObject> clickTarget; // holder of the click handler for it
        std::weak_ptr<GameObject> dragTarget;  // holder of the drag handler for it
    };

    static std::optional<PointerHit> raycastWorld(Vector2 screen);
    void press(const PlatformEvent& event);
    void move(Press& state, const PlatformEvent& event);
    void release(Press& state, const PlatformEvent& event, bool blockedByUI);

    std::map<int, Press> presses; // by pointer id
};

} // namespace engine
