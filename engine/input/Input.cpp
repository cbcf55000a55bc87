/*
 * Turns platform events into state that game code polls. beginFrame() clears what lasts one frame,
 * then each feed() call updates the shared State: pointer events are kept in arrival order and
 * also go to the mouse (id 0) or to a touch. Held buttons, held keys and the mouse position
 * persist between frames, while presses, releases, wheel steps, text and the back flag do not.
 * beginFrame() must therefore come before the frame's events, or it would wipe them.
 */
#include "engine/input/Input.h"

#include "engine/platform/PlatformEvent.h"

#include <algorithm>

namespace engine {
namespace {

// SDL numbers mouse buttons 1 (left), 2 (middle), 3 (right).
int buttonIndex(int sdlButton) {
    switch (sdlButton) {
    case 1:
        return 0;
    case 3:
        return 1;
    case 2:
        return 2;
    default:
        // Also the answer for button 0, which scripted moves carry, so feedMouse() changes no
        // button for them.
        return -1;
    }
}

bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool validButton(int button) {
    return button >= 0 && button < 3;
}

} // namespace

Input::State& Input::state() {
    static State s;
    return s;
}

bool Input::getMouseButton(int button) {
    return validButton(button) && state().buttons[button];
}
bool Input::getMouseButtonDown(int button) {
    return validButton(button) && state().buttonsDown[button];
}
bool Input::getMouseButtonUp(int button) {
    return validButton(button) && state().buttonsUp[button];
}

const Pointer& Input::getTouch(int index) {
    // Returned for an index out of range: a default pointer with id 0 and nothing held, pressed or
    // released.
    static const Pointer none;
    const auto& touches = state().touches;
    return index >= 0 && index < static_cast<int>(touches.size()) ? touches[static_cast<std::size_t>(index)]
                                                                  : none;
}

bool Input::getKey(int key) {
    return contains(state().keys, key);
}
bool Input::getKeyDown(int key) {
    return contains(state().keysDown, key);
}
bool Input::getKeyUp(int key) {
    return contains(state().keysUp, key);
}

void Input::beginFrame() {
    State& s = state();
    s.wheel = {};
    std::fill(std::begin(s.buttonsDown), std::end(s.buttonsDown), false);
    std::fill(std::begin(s.buttonsUp), std::end(s.buttonsUp), false);
    s.keysDown.clear();
    s.keysUp.clear();
    s.back = false;
    s.pointerEvents.clear();
    s.text.clear();
    // A lifted finger stays listed, with `released` set, through the frame in which it went up,
    // and is dropped here at the start of the next.
    std::erase_if(s.touches, [](const Pointer& p) { return p.released; });
    for (Pointer& p : s.touches) {
        p.pressed = false;
        p.delta = {};
    }
}

void Input::feed(const PlatformEvent& event) {
    State& s = state();
    switch (event.kind) {
    case PlatformEvent::Kind::PointerDown:
    case PlatformEvent::Kind::PointerMove:
    case PlatformEvent::Kind::PointerUp:
        s.pointerEvents.push_back(event);
        if (event.pointerId == 0) {
            feedMouse(event);
        } else {
            feedTouch(event);
        }
        break;
    case PlatformEvent::Kind::Wheel: {
        // A record of its own at the mouse position, so scroll reaches what is under the mouse
        // without counting as a button event.
        s.wheel += event.wheel;
        PlatformEvent scroll = event;
        scroll.pointerId = 0;
        scroll.button = 0;
        scroll.position = s.mouse;
        s.pointerEvents.push_back(scroll);
        break;
    }
    case PlatformEvent::Kind::KeyDown:
        // A repeated KeyDown without a KeyUp keeps a single entry among the held keys, yet
        // getKeyDown() reports the key again.
        if (!contains(s.keys, event.key)) {
            s.keys.push_back(event.key);
        }
        s.keysDown.push_back(event.key);
        break;
    case PlatformEvent::Kind::KeyUp:
        std::erase(s.keys, event.key);
        s.keysUp.push_back(event.key);
        break;
    case PlatformEvent::Kind::Back:
        s.back = true;
        break;
    case PlatformEvent::Kind::TextInput:
        s.text += event.text;
        break;
    default:
        break;
    }
}

void Input::feedMouse(const PlatformEvent& event) {
    State& s = state();
    s.mouse = event.position;
    const int index = buttonIndex(event.button);
    if (index < 0) {
        return;
    }
    if (event.kind == PlatformEvent::Kind::PointerDown) {
        s.buttons[index] = true;
        // Kept apart from the held flag: a press and a release within one frame leave `buttons`
        // false but both buttonsDown and buttonsUp true.
        s.buttonsDown[index] = true;
    } else if (event.kind == PlatformEvent::Kind::PointerUp) {
        s.buttons[index] = false;
        s.buttonsUp[index] = true;
    }
}

void Input::feedTouch(const PlatformEvent& event) {
    auto& touches = state().touches;
    auto it = std::find_if(touches.begin(), touches.end(),
                           [&](const Pointer& p) { return p.id == event.pointerId; });
    if (event.kind == PlatformEvent::Kind::PointerDown) {
        // A second down for a finger that is still held is ignored; a finger already lifted this
        // frame gets a new entry.
        if (it == touches.end() || it->released) {
            touches.push_back(Pointer{event.pointerId, event.position, {}, true, true, false, event.button});
        }
        return;
    }
    if (it == touches.end()) {
        return;
    }
    // Adds up over the frame's moves, so it must come before the position is replaced: from x 10
    // to 14 and then 20, delta.x becomes 4 and then 10.
    it->delta += event.position - it->position;
    it->position = event.position;
    if (event.kind == PlatformEvent::Kind::PointerUp) {
        it->held = false;
        it->released = true;
    }
}

void Input::reset() {
    state() = State{};
}

} // namespace engine
