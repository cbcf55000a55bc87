#pragma once

#include "engine/math/Vector2.h"

#include <string>
#include <vector>

namespace engine {

struct PlatformEvent;

// One pointer as the game sees it this frame: the mouse (id 0) or a finger (id 1 and up).
struct Pointer {
    int id = 0;
    Vector2 position;
    Vector2 delta;         // movement since the previous frame
    bool held = false;     // down at the end of this frame
    bool pressed = false;  // went down this frame
    bool released = false; // went up this frame
    int button = 1;
};

// Polled input state, rebuilt each frame from the platform's events (the real display's, or a
// scripted feed in tests). Mouse buttons are numbered 0 (left), 1 (right), 2 (middle).
class Input final {
public:
    static bool getMouseButton(int button);
    static bool getMouseButtonDown(int button);
    static bool getMouseButtonUp(int button);
    static Vector2 mousePosition() { return state().mouse; }
    static Vector2 mouseScrollDelta() { return state().wheel; }

    // Fingers currently down or lifted this frame, in the order they touched.
    static int touchCount() { return static_cast<int>(state().touches.size()); }
    static const Pointer& getTouch(int index);

    static bool getKey(int key);
    static bool getKeyDown(int key);
    static bool getKeyUp(int key);
    // Escape or the system back key went down this frame.
    static bool backPressed() { return state().back; }

    // What was typed this frame (UTF-8), for the focused text field.
    static const std::string& textInput() { return state().text; }

    // This frame's pointer events in arrival order, for the event systems: presses, moves,
    // releases, and wheel steps stamped with the mouse position.
    static const std::vector<PlatformEvent>& pointerEvents() { return state().pointerEvents; }

    // Called by the main loop: once per frame before the events, then once per event.
    static void beginFrame();
    static void feed(const PlatformEvent& event);
    static void reset();

private:
    struct State {
        Vector2 mouse;
        Vector2 wheel;
        bool buttons[3] = {false, false, false};
        bool buttonsDown[3] = {false, false, false};
        bool buttonsUp[3] = {false, false, false};
        std::vector<Pointer> touches;
        std::vector<int> keys;
        std::vector<int> keysDown;
        std::vector<int> keysUp;
        bool back = false;
        std::vector<PlatformEvent> pointerEvents;
        std::string text;
    };
    static State& state();
    static void feedMouse(const PlatformEvent& event);
    static void feedTouch(const PlatformEvent& event);
};

} // namespace engine
