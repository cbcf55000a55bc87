/*
 * Keeps one record per pressed pointer, from a down event that hit the world to its up event, and
 * makes the handler calls from it. The press fixes the hit object and the click and drag targets;
 * later events find the record by pointer id and do nothing without one. The targets are held
 * weakly, so an object destroyed in mid-press simply drops out. One PointerEventData serves the
 * whole press by reference, so what a handler changes in it is seen by later handlers.
 */
#include "engine/physics/WorldPointerInput.h"

#include "engine/input/Input.h"
#include "engine/input/PointerHandlers.h"
#include "engine/platform/PlatformEvent.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// The object or nearest parent with an enabled handler of type H.
template <class H>
std::shared_ptr<GameObject> handlerOwner(const std::shared_ptr<GameObject>& from) {
    for (Transform* t = from ? &from->transform() : nullptr; t != nullptr; t = t->parent()) {
        for (const auto& handler : t->gameObject().getComponents<H>()) {
            const auto* component = dynamic_cast<const Component*>(handler.get());
            // A handler that is not a Component has no enabled state, so it counts as enabled.
            if (component == nullptr || component->isActiveAndEnabled()) {
                return t->gameObject().shared_from_this();
            }
        }
    }
    return nullptr;
}

// Calls every enabled handler of type H on `target`, which may be gone by now.
template <class H>
void send(const std::shared_ptr<GameObject>& target, PointerEventData& data,
          void (H::*call)(PointerEventData&)) {
    if (!target || !target->alive()) {
        return;
    }
    // A list of handles, so a handler that destroys its object cannot pull the rest from under us.
    for (const auto& handler : target->getComponents<H>()) {
        const auto* component = dynamic_cast<const Component*>(handler.get());
        if (component == nullptr || (component->alive() && component->isActiveAndEnabled())) {
            ((*handler).*call)(data);
        }
    }
}

} // namespace

void WorldPointerInput::process(const BlockedByUI& blockedByUI) {
    for (const PlatformEvent& event : Input::pointerEvents()) {
        handle(event, blockedByUI && blockedByUI(event.pointerId, event.position));
    }
}

void WorldPointerInput::handle(const PlatformEvent& event, bool blockedByUI) {
    if (event.kind == PlatformEvent::Kind::PointerDown) {
        if (!blockedByUI) {
            press(event);
        }
        return;
    }
    // No record means the press was blocked or hit nothing; moves of an unpressed pointer end here
    // too.
    const auto found = presses.find(event.pointerId);
    if (found == presses.end()) {
        return;
    }
    if (event.kind == PlatformEvent::Kind::PointerMove) {
        move(found->second, event);
    } else if (event.kind == PlatformEvent::Kind::PointerUp) {
        release(found->second, event, blockedByUI);
        presses.erase(found);
    }
}

std::optional<PointerHit> WorldPointerInput::raycastWorld(Vector2 screen) {
    std::optional<PointerHit> nearest;
    for (const PointerRaycaster* raycaster : PointerRaycaster::all()) {
        auto hit = raycaster->raycast(screen);
        // Only a strictly nearer hit replaces the current one, so at equal distances the raycaster
        // listed first wins.
        if (hit && hit->target && (!nearest || hit->distance < nearest->distance)) {
            nearest = std::move(hit);
        }
    }
    return nearest;
}

void WorldPointerInput::press(const PlatformEvent& event) {
    const auto hit = raycastWorld(event.position);
    if (!hit) {
        return;
    }
    Press state;
    state.data.pointerId = event.pointerId;
    state.data.button = event.button;
    state.data.position = event.position;
    state.data.pressPosition = event.position;
    state.data.worldPosition = hit->worldPosition;
    state.data.pointerPress = hit->target;
    state.data.pointerEnter = hit->target;
    state.hitObject = hit->target;
    state.clickTarget = handlerOwner<IPointerClickHandler>(hit->target);
    state.dragTarget = handlerOwner<IDragHandler>(hit->target);
    // Stored before the down handlers run, replacing any record under this id. They get the stored
    // data, not the local copy, so their changes last into the moves and the release.
    Press& stored = presses[event.pointerId] = std::move(state);
    send(handlerOwner<IPointerDownHandler>(hit->target), stored.data, &IPointerDownHandler::OnPointerDown);
}

void WorldPointerInput::move(Press& state, const PlatformEvent& event) {
    PointerEventData& data = state.data;
    data.delta = event.position - data.position;
    data.position = event.position;
    // On a miss the last world position and entered object stay, so a drag that leaves the
    // colliders keeps its last point.
    if (const auto hit = raycastWorld(event.position)) {
        data.worldPosition = hit->worldPosition;
        data.pointerEnter = hit->target;
    }
    const auto dragTarget = state.dragTarget.lock();
    if (!dragTarget) {
        return;
    }
    if (!data.dragging) {
        // Measured from the press point, not from the last move, so small steps add up: with a
        // threshold of 10, three moves of 4 pixels in a line give 4, 8 and 12, and the third
        // begins the drag.
        if (Vector2::Distance(data.position, data.pressPosition) < dragThreshold) {
            return;
        }
        data.dragging = true;
        send(dragTarget, data, &IBeginDragHandler::OnBeginDrag);
    }
    // The move that begins the drag also gets here, so OnBeginDrag is followed by an OnDrag for
    // the same event.
    send(dragTarget, data, &IDragHandler::OnDrag);
}

void WorldPointerInput::release(Press& state, const PlatformEvent& event, bool blockedByUI) {
    PointerEventData& data = state.data;
    data.delta = event.position - data.position;
    data.position = event.position;
    // A widget under the pointer counts as a miss: that rules out the click, while the up and
    // end-drag calls still go out.
    const auto hit = blockedByUI ? std::nullopt : raycastWorld(event.position);
    if (hit) {
        data.worldPosition = hit->worldPosition;
    }
    data.pointerEnter = hit ? hit->target : nullptr;
    send(handlerOwner<IPointerUpHandler>(state.hitObject.lock()), data, &IPointerUpHandler::OnPointerUp);
    const auto clickTarget = state.clickTarget.lock();
    // Handler owners are compared, not hit objects, so a press on one child collider and a release
    // on its sibling still click the parent that handles both. `dragging` is set only where a drag
    // target exists, so without one even a long slide can end in a click.
    if (!data.dragging && hit && clickTarget &&
        handlerOwner<IPointerClickHandler>(hit->target) == clickTarget) {
        send(clickTarget, data, &IPointerClickHandler::OnPointerClick);
    }
    if (data.dragging) {
        send(state.dragTarget.lock(), data, &IEndDragHandler::OnEndDrag);
    }
}

} // namespace engine
