/*
 * Turns the frame's pointer events into handler calls, keeping one PointerState per pointer id
 * between frames. For each event, process() finds the object hit, refreshes the event data, then
 * runs the down, move or up step, which first updates the hover. The down step records who took
 * the press, the click and the drag; later moves and the release act on those records, not on
 * whatever lies under the pointer then. A wheel turn is handled last, through the state of pointer
 * 0.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/input/PointerHandlers.h"
#include "engine/input/PointerRaycaster.h"
#include "engine/platform/PlatformEvent.h"
#include "engine/ui/SelectionHandlers.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

using Kind = PlatformEvent::Kind;

// Lists the object and its ancestors, nearest first; null gives an empty list, which lets
// updateHover() treat "nothing hovered" like any other case.
std::vector<std::shared_ptr<GameObject>> chainOf(const std::shared_ptr<GameObject>& object) {
    std::vector<std::shared_ptr<GameObject>> chain;
    for (GameObject* o = object.get(); o != nullptr;
         o = o->transform().parent() != nullptr ? &o->transform().parent()->gameObject() : nullptr) {
        chain.push_back(o->shared_from_this());
    }
    return chain;
}

bool contains(const std::vector<std::shared_ptr<GameObject>>& chain, const std::shared_ptr<GameObject>& o) {
    return std::find(chain.begin(), chain.end(), o) != chain.end();
}

// The mouse's state is stored under 0, so -1 and other negative ids are mapped to it before the
// lookup.
int mouseAlias(int pointerId) {
    return pointerId < 0 ? 0 : pointerId;
}

} // namespace

EventSystem::State& EventSystem::state() {
    static State s;
    return s;
}

void EventSystem::reset() {
    // A fresh State also puts the drag threshold back to its default, so a custom one must be set
    // again.
    state() = State{};
}

float EventSystem::dragThreshold() {
    return state().dragThreshold;
}

void EventSystem::setDragThreshold(float pixels) {
    state().dragThreshold = pixels;
}

void EventSystem::process() {
    const std::vector<PlatformEvent>& events = Input::pointerEvents();
    const bool wheel = Input::mouseScrollDelta().sqrMagnitude() > 0;
    // Hover changes only on pointer events, so an object that moves under a still pointer is not
    // entered until the next one.
    if (events.empty() && !wheel) {
        return;
    }
    UISystem::updateLayout();
    for (const PlatformEvent& event : events) {
        PointerState& p = state().pointers[event.pointerId];
        const Hit hit = raycast(event.position);
        PointerEventData& data = p.data;
        data.pointerId = event.pointerId;
        data.position = event.position;
        // Measured from this pointer's previous event, not the previous frame: moves to x 10, 14
        // and 20 in one frame end with deltas of 4 and 6.
        data.delta = event.position - p.lastPosition;
        data.worldPosition = hit.ui ? Vector3() : hit.worldPosition;
        data.scrollDelta = {};
        data.used = false;
        p.lastPosition = event.position;
        switch (event.kind) {
        case Kind::PointerDown:
            data.button = event.button;
            pointerDown(p, hit);
            break;
        case Kind::PointerMove:
            pointerMove(p, hit);
            break;
        default:
            data.button = event.button;
            pointerUp(p, hit);
            // A lifted finger hovers nothing and keeps no state.
            if (event.pointerId != 0) {
                // The exit handlers must run before the erase, which destroys the state that `p`
                // refers to.
                updateHover(p, Hit{});
                state().pointers.erase(event.pointerId);
            }
            break;
        }
    }
    if (wheel) {
        scroll();
    }
}

EventSystem::Hit EventSystem::raycast(Vector2 screen) {
    if (auto ui = UISystem::raycast(screen)) {
        return {std::move(ui), true, {}};
    }
    std::optional<PointerHit> nearest;
    for (const PointerRaycaster* caster : PointerRaycaster::all()) {
        auto hit = caster->raycast(screen);
        // The strict comparison keeps the earlier caster's hit when two distances are equal.
        if (hit && hit->target && hit->target->alive() && (!nearest || hit->distance < nearest->distance)) {
            nearest = std::move(hit);
        }
    }
    if (!nearest) {
        return {};
    }
    return {nearest->target, false, nearest->worldPosition};
}

void EventSystem::pointerDown(PointerState& p, const Hit& hit) {
    // Enter comes before down, which matters for a finger whose first event is the down itself.
    updateHover(p, hit);
    PointerEventData& data = p.data;
    data.pressPosition = data.position;
    data.dragging = false;
    // A press on the world, or on UI without a select handler, passes null and so clears the
    // selection.
    SetSelectedGameObject(hit.ui ? handlerOf<ISelectHandler>(hit.object) : nullptr);

    // Without a down handler, the object that takes the click counts as pressed.
    auto press = handlerOf<IPointerDownHandler>(hit.object);
    // Looked up apart from the down handler, since a child may take the down while its parent
    // takes the click.
    const auto click = handlerOf<IPointerClickHandler>(hit.object);
    if (press) {
        execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    } else {
        press = click;
    }
    data.pointerPress = press;
    p.press = press;
    p.clickTarget = click;
    p.drag = handlerOf<IDragHandler>(hit.object);
    p.down = true;
    p.eligibleForClick = true;
}

void EventSystem::pointerMove(PointerState& p, const Hit& hit) {
    updateHover(p, hit);
    if (!p.down) {
        return;
    }
    PointerEventData& data = p.data;
    const auto drag = p.drag.lock();
    if (!drag || !drag->alive()) {
        return;
    }
    // Distance is taken straight from the press point, not summed along the path. With a threshold
    // of 10, an offset of (3, 4) is 5 and stays a press, while (6, 8) is exactly 10 and starts the
    // drag.
    if (!data.dragging && Vector2::Distance(data.position, data.pressPosition) >= state().dragThreshold) {
        data.dragging = true;
        // The click stays off for the rest of this press, even if the pointer returns to where it
        // began.
        p.eligibleForClick = false;
        // A press the drag took from another object (a button in a scrolling list) is let go.
        if (auto press = p.press.lock(); press && press != drag) {
            execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            p.press.reset();
            data.pointerPress.reset();
        }
        execute<IBeginDragHandler>(handlerOf<IBeginDragHandler>(drag),
                                   [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    }
    // The move that begins a drag also delivers its first OnDrag, right after OnBeginDrag.
    if (data.dragging) {
        execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
    }
}

void EventSystem::pointerUp(PointerState& p, const Hit& hit) {
    updateHover(p, hit);
    if (!p.down) {
        return;
    }
    PointerEventData& data = p.data;
    p.down = false;
    if (const auto press = p.press.lock()) {
        execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    }
    const auto click = p.clickTarget.lock();
    // The release must resolve to the same click handler, not the same object: pressing a button's
    // label and releasing on its border still clicks, as both lead up to the button.
    if (p.eligibleForClick && click && handlerOf<IPointerClickHandler>(hit.object) == click) {
        execute<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (data.dragging) {
        if (const auto drag = p.drag.lock()) {
            execute<IEndDragHandler>(handlerOf<IEndDragHandler>(drag),
                                     [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        }
    }
    // Cleared only now, so the up, click and end-drag handlers can still read whether a drag was
    // under way.
    data.dragging = false;
    data.pointerPress.reset();
    p.press.reset();
    p.clickTarget.reset();
    p.drag.reset();
}

// Compares the ancestor chains of the old and new objects, so ancestors common to both get no
// call. Going from one child of a panel to another exits the first and enters the second, leaving
// the panel entered. Exits run from the child upwards, enters from the outermost ancestor down.
void EventSystem::updateHover(PointerState& p, const Hit& hit) {
    const auto old = p.hovered.lock();
    p.hoveredUi = hit.ui;
    if (old == hit.object) {
        return;
    }
    const auto oldChain = chainOf(old);
    const auto newChain = chainOf(hit.object);
    // Stored before the handlers run, so one that asks for the entered object gets the new one.
    p.hovered = hit.object;
    p.data.pointerEnter = hit.object;
    for (const auto& o : oldChain) {
        if (!contains(newChain, o)) {
            execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(p.data); });
        }
    }
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it) {
        if (!contains(oldChain, *it)) {
            execute<IPointerEnterHandler>(*it, [&](IPointerEnterHandler& h) { h.OnPointerEnter(p.data); });
        }
    }
}

void EventSystem::scroll() {
    // Indexing creates the mouse's state if the wheel turns before any mouse event has arrived.
    PointerState& p = state().pointers[0];
    const Hit hit = raycast(Input::mousePosition());
    PointerEventData& data = p.data;
    data.position = Input::mousePosition();
    data.scrollDelta = Input::mouseScrollDelta();
    data.worldPosition = hit.ui ? Vector3() : hit.worldPosition;
    data.used = false;
    execute<IScrollHandler>(handlerOf<IScrollHandler>(hit.object),
                            [&](IScrollHandler& h) { h.OnScroll(data); });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    return currentEnteredObject(pointerId) != nullptr;
}

std::shared_ptr<GameObject> EventSystem::currentEnteredObject(int pointerId) {
    const auto it = state().pointers.find(mouseAlias(pointerId));
    // A hovered scene object also gives null here, because only UI hits count.
    if (it == state().pointers.end() || !it->second.hoveredUi) {
        return nullptr;
    }
    auto object = it->second.hovered.lock();
    return object && object->alive() ? object : nullptr;
}

std::shared_ptr<GameObject> EventSystem::currentSelectedGameObject() {
    auto selected = state().selected.lock();
    return selected && selected->alive() ? selected : nullptr;
}

void EventSystem::SetSelectedGameObject(const std::shared_ptr<GameObject>& object) {
    const auto old = currentSelectedGameObject();
    if (old == object) {
        return;
    }
    // Stored before the callbacks, so an OnSelect that selects the same object again returns at
    // the check above instead of recursing.
    state().selected = object;
    execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

} // namespace engine
