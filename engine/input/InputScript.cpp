/*
 * Builds a list of platform events sorted by frame and plays it into a main loop. The chained
 * calls schedule at `cursor`, which only wait() moves. feed() injects the events whose frame
 * equals `fed` and then advances it, while `next` marks the first event not yet injected. One
 * feed() call must go with each loop frame, or the script drifts from the frames it was written
 * for; run() keeps that pairing until the list is used up or the loop quits.
 */
#include "engine/input/InputScript.h"

#include "engine/platform/MainLoop.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine {

using Kind = PlatformEvent::Kind;

InputScript& InputScript::wait(int frames) {
    if (frames < 0) {
        spdlog::warn("InputScript::wait: negative frame count {} ignored", frames);
        return *this;
    }
    cursor += frames;
    return *this;
}

InputScript& InputScript::press(Vector2 point, int pointerId, int button) {
    return schedule(cursor, pointer(Kind::PointerDown, point, pointerId, button));
}

InputScript& InputScript::move(Vector2 point, int pointerId) {
    return schedule(cursor, pointer(Kind::PointerMove, point, pointerId, 0));
}

InputScript& InputScript::release(Vector2 point, int pointerId, int button) {
    return schedule(cursor, pointer(Kind::PointerUp, point, pointerId, button));
}

InputScript& InputScript::tap(Vector2 point, int pointerId) {
    return press(point, pointerId).wait(1).release(point, pointerId);
}

InputScript& InputScript::drag(Vector2 from, Vector2 to, int frames, int pointerId) {
    press(from, pointerId);
    const int steps = std::max(frames, 1);
    // From (0,0) to (100,0) in 4 frames, the moves land at x 25, 50, 75 and 100, one frame apart,
    // and the release shares the last one's frame. A count below 1 becomes a single move.
    for (int i = 1; i <= steps; ++i) {
        wait(1).move(Vector2::LerpUnclamped(from, to, static_cast<float>(i) / steps), pointerId);
    }
    return release(to, pointerId);
}

InputScript& InputScript::keyDown(int key) {
    PlatformEvent event;
    event.kind = Kind::KeyDown;
    event.key = key;
    return schedule(cursor, event);
}

InputScript& InputScript::keyUp(int key) {
    PlatformEvent event;
    event.kind = Kind::KeyUp;
    event.key = key;
    return schedule(cursor, event);
}

InputScript& InputScript::key(int key) {
    return keyDown(key).wait(1).keyUp(key);
}

InputScript& InputScript::wheel(Vector2 steps) {
    PlatformEvent event;
    event.kind = Kind::Wheel;
    event.wheel = steps;
    return schedule(cursor, event);
}

InputScript& InputScript::back() {
    PlatformEvent event;
    event.kind = Kind::Back;
    return schedule(cursor, event);
}

InputScript& InputScript::text(const std::string& typed) {
    PlatformEvent event;
    event.kind = Kind::TextInput;
    event.text = typed;
    return schedule(cursor, event);
}

void InputScript::feed(MainLoop& loop) {
    for (; next < events.size() && events[next].frame == fed; ++next) {
        loop.inject(events[next].event);
    }
    ++fed;
}

void InputScript::run(MainLoop& loop, float delta) {
    // A wait after the last event runs no frames, because only events not yet fed keep this going.
    while (!finished() && !loop.quitting()) {
        feed(loop);
        loop.frame(delta);
    }
}

InputScript& InputScript::schedule(int frame, PlatformEvent event) {
    if (frame < fed) {
        spdlog::warn("InputScript: event for frame {} comes after that frame was fed; dropped", frame);
        return *this;
    }
    // The search skips what was already fed, and the upper bound puts the new event after others
    // of its frame: among frames 0, 2, 2, 5 an event for 2 goes just before the 5.
    const auto at = std::upper_bound(events.begin() + static_cast<std::ptrdiff_t>(next), events.end(), frame,
                                     [](int f, const Scheduled& s) { return f < s.frame; });
    events.insert(at, Scheduled{frame, event});
    return *this;
}

PlatformEvent InputScript::pointer(Kind kind, Vector2 point, int pointerId, int button) {
    PlatformEvent event;
    event.kind = kind;
    event.position = point;
    event.pointerId = pointerId;
    // A finger reports button 1 on press and release, as the display does.
    event.button = kind == Kind::PointerMove ? 0 : (pointerId == 0 ? button : 1);
    return event;
}

} // namespace engine
