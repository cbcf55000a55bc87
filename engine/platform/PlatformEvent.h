#pragma once

#include "engine/math/Vector2.h"

#include <string>

namespace engine {

// An input or window event in the game's own terms, as the display reports it each frame.
struct PlatformEvent {
    enum class Kind {
        Quit,    // the window was closed
        Back,    // Escape or the system back key
        KeyDown, // first press only; held-key repeats are not reported
        KeyUp,
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        FocusGained,
        FocusLost,
        Resized,
        TextInput, // typed characters, after the keyboard layout and input method
    };

    Kind kind = Kind::Quit;
    int key = 0;       // SDL keycode, for KeyDown and KeyUp
    int pointerId = 0; // 0 for the mouse, finger index + 1 for touch
    int button = 0;    // SDL mouse button for PointerDown/Up (1 for a finger), 0 on moves
    Vector2 position;  // pointer position in window pixels
    Vector2 wheel;     // wheel steps, x right and y away from the player
    int width = 0;     // new window size, for Resized
    int height = 0;
    std::string text; // UTF-8, for TextInput

    bool operator==(const PlatformEvent&) const = default;
};

} // namespace engine
