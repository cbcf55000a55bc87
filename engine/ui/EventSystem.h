#pragma once

#include "engine/input/PointerEventData.h"
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <map>
#include <memory>

namespace engine {

// Turns each frame's pointer events into handler calls: down, up, click, enter, exit, begin
// drag, drag, end drag and scroll. The front-most UI raycast target under the pointer gets them;
// only when no UI is hit do the world raycasters pick a scene object, so the UI always blocks
// the battlefield. Each event goes to the nearest object, from the hit upwards, that handles it,
// so a press on a button's label reaches the button. The main loop calls process() right after
// the platform events.
class EventSystem final {
public:
    static constexpr float kDefaultDragThreshold = 10.0f;

    static void process();
    // Forgets every pointer and the selection (tests, scene changes).
    static void reset();

    // Pixels a pressed pointer must move before a drag begins and the click is off.
    static float dragThreshold();
    static void setDragThreshold(float pixels);

    // Whether the pointer is over a UI object; -1 and 0 are the mouse, 1 and up fingers.
    static bool IsPointerOverGameObject(int pointerId = -1);
    // The UI object the pointer's last event entered, or null.
    static std::shared_ptr<GameObject> currentEnteredObject(int pointerId);
    static std::shared_ptr<GameObject> currentSelectedGameObject();
    static void SetSelectedGameObject(const std::shared_ptr<GameObject>& object);

    // The nearest object from `object` upwards with an enabled component implementing H.
    template <class H>
    static std::shared_ptr<GameObject> handlerOf(const std::shared_ptr<GameObject>& object);
    // Calls `call` on each enabled H of `object`, guarded; false when it has none.
    template <class H, class F>
    static bool execute(const std::shared_ptr<GameObject>& object, F&& call);

private:
    struct Hit {
        std::shared_ptr<GameObject> object;
        bool ui = false;
        Vector3 worldPosition;
    };
    struct PointerState {
        PointerEventData data;
        std::weak_ptr<GameObject> hovered;
        bool hoveredUi = false;
        std::weak_ptr<GameObject> press;
        std::weak_ptr<GameObject> clickTarget;
        std::weak_ptr<GameObject> drag;
        bool down = false;
        bool eligibleForClick = false;
        Vector2 lastPosition;
    };
    struct State {
        std::map<int, PointerState> pointers;
        std::weak_ptr<GameObject> selected;
        float dragThreshold = kDefaultDragThreshold;
    };
    static State& state();
    static Hit raycast(Vector2 screen);
    static void pointerDown(PointerState& p, const Hit& hit);
    static void pointerMove(PointerState& p, const Hit& hit);
    static void pointerUp(PointerState& p, const Hit& hit);
    static void updateHover(PointerState& p, const Hit& hit);
    static void scroll();
};

template <class H>
std::shared_ptr<GameObject> EventSystem::handlerOf(const std::shared_ptr<GameObject>& object) {
    for (GameObject* o = object.get(); o != nullptr;
         o = o->transform().parent() != nullptr ? &o->transform().parent()->gameObject() : nullptr) {
        if (!o->alive()) {
            return nullptr;
        }
        for (const auto& h : o->getComponents<H>()) {
            if (dynamic_cast<Component&>(*h).isActiveAndEnabled()) {
                return o->shared_from_this();
            }
        }
    }
    return nullptr;
}

template <class H, class F>
bool EventSystem::execute(const std::shared_ptr<GameObject>& object, F&& call) {
    if (!object || !object->alive()) {
        return false;
    }
    bool handled = false;
    for (const auto& h : object->getComponents<H>()) {
        auto& component = dynamic_cast<Component&>(*h);
        if (component.isActiveAndEnabled()) {
            handled = true;
            Scene::guarded("pointer event", component, [&] { call(*h); });
        }
    }
    return handled;
}

} // namespace engine
