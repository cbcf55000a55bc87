/*
 * Maps each SDL event to at most one PlatformEvent; an empty result means it is to be ignored.
 * Keys, window changes and the mouse are translated without state by the free functions. Touches
 * go through the translator's slot list, which gives each finger a pointer id while it is down.
 * Since SDL can report one action as both mouse and touch, each path drops the events marked as
 * made from the other.
 */
#include "engine/platform/EventTranslator.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

// Scancodes name physical keys, so the keyboard layout has no effect. AC_BACK is what SDL reports
// for Android's back button.
bool isBackKey(const SDL_Keysym& key) {
    return key.scancode == SDL_SCANCODE_ESCAPE || key.scancode == SDL_SCANCODE_AC_BACK;
}

PlatformEvent make(PlatformEvent::Kind kind) {
    PlatformEvent event;
    event.kind = kind;
    return event;
}

// Leaves pointerId at PlatformEvent's default; only touches set one, counting from 1.
PlatformEvent mouse(PlatformEvent::Kind kind, int x, int y, int button) {
    PlatformEvent event = make(kind);
    event.position = Vector2(static_cast<float>(x), static_cast<float>(y));
    event.button = button;
    return event;
}

std::optional<PlatformEvent> translateKey(const SDL_KeyboardEvent& key) {
    // A held key repeats; one press must not back out of several screens.
    if (key.repeat != 0) {
        return std::nullopt;
    }
    const bool down = key.type == SDL_KEYDOWN;
    if (isBackKey(key.keysym)) {
        // Back is sent on the press alone. The release gives nothing, not even a KeyUp, so
        // listeners must not wait for one.
        return down ? std::optional(make(PlatformEvent::Kind::Back)) : std::nullopt;
    }
    PlatformEvent event = make(down ? PlatformEvent::Kind::KeyDown : PlatformEvent::Kind::KeyUp);
    event.key = key.keysym.sym;
    return event;
}

std::optional<PlatformEvent> translateWindow(const SDL_WindowEvent& window) {
    switch (window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return make(PlatformEvent::Kind::FocusGained);
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return make(PlatformEvent::Kind::FocusLost);
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
        // SIZE_CHANGED covers both the player's resizing and ours; RESIZED would repeat it.
        PlatformEvent event = make(PlatformEvent::Kind::Resized);
        event.width = window.data1;
        event.height = window.data2;
        return event;
    }
    default:
        return std::nullopt;
    }
}

// SDL echoes touches as mouse events (and the mouse as touches); each pointer is reported once.
std::optional<PlatformEvent> translateMouse(const SDL_Event& event) {
    using Kind = PlatformEvent::Kind;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID) {
            return std::nullopt;
        }
        return mouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp, event.button.x,
                     event.button.y, event.button.button);
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) {
            return std::nullopt;
        }
        // A motion event carries no single button, so 0 stands for none; translateTouch() does the
        // same for finger moves.
        return mouse(Kind::PointerMove, event.motion.x, event.motion.y, 0);
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID) {
            return std::nullopt;
        }
        // With a flipped ("natural") scroll direction SDL reports the opposite sign, so the factor
        // undoes it: a flipped preciseY of 1 becomes -1, and handlers see one convention.
        const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        PlatformEvent wheel = make(Kind::Wheel);
        wheel.wheel = Vector2(event.wheel.preciseX * flip, event.wheel.preciseY * flip);
        return wheel;
    }
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<PlatformEvent> EventTranslator::translate(const SDL_Event& event, int width, int height) {
    switch (event.type) {
    case SDL_QUIT:
        return make(PlatformEvent::Kind::Quit);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return translateKey(event.key);
    case SDL_WINDOWEVENT:
        return translateWindow(event.window);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
        return translateMouse(event);
    case SDL_TEXTINPUT: {
        PlatformEvent typed = make(PlatformEvent::Kind::TextInput);
        typed.text = event.text.text;
        return typed;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return translateTouch(event.tfinger, width, height);
    default:
        return std::nullopt;
    }
}

std::optional<PlatformEvent> EventTranslator::translateTouch(const SDL_TouchFingerEvent& touch, int width,
                                                             int height) {
    using Kind = PlatformEvent::Kind;
    // The mouse half of the echo rule: a touch SDL made from the mouse has already been reported
    // by translateMouse().
    if (touch.touchId == SDL_MOUSE_TOUCHID) {
        return std::nullopt;
    }
    const Kind kind = touch.type == SDL_FINGERDOWN ? Kind::PointerDown
                      : touch.type == SDL_FINGERUP ? Kind::PointerUp
                                                   : Kind::PointerMove;
    PlatformEvent pointer = make(kind);
    pointer.pointerId = pointerFor(touch.fingerId);
    // A finger acts as the left button on press and release, so pointer handlers need no case for
    // touch.
    pointer.button = kind == Kind::PointerMove ? 0 : SDL_BUTTON_LEFT;
    // Touch coordinates are fractions of the window: x = 0.25 in a width of 1280 is pixel 320.
    pointer.position = Vector2(touch.x * static_cast<float>(width), touch.y * static_cast<float>(height));
    // The slot is freed only after pointerFor() has read it, so the up event carries the same id
    // as its down event.
    if (kind == Kind::PointerUp) {
        lift(touch.fingerId);
    }
    return pointer;
}

// Finds the finger's slot, or claims the first empty one, or grows the list. With A and B down as
// ids 1 and 2, lifting A empties slot 0; a new finger C then gets id 1 while B keeps 2. A move or
// release from an unknown finger also claims a slot.
int EventTranslator::pointerFor(std::int64_t finger) {
    auto slot = std::find(fingers.begin(), fingers.end(), finger);
    if (slot == fingers.end()) {
        slot = std::find(fingers.begin(), fingers.end(), std::nullopt);
        if (slot == fingers.end()) {
            // Inserting may move the storage, so the iterator is taken from insert() rather than
            // reused.
            slot = fingers.insert(fingers.end(), std::nullopt);
        }
        *slot = finger;
    }
    return static_cast<int>(slot - fingers.begin()) + 1;
}

// Empties the slot instead of erasing it, as erasing would shift the later fingers to other ids in
// mid-touch. An unknown finger is ignored.
void EventTranslator::lift(std::int64_t finger) {
    const auto slot = std::find(fingers.begin(), fingers.end(), finger);
    if (slot != fingers.end()) {
        slot->reset();
    }
}

} // namespace engine
