#pragma once

namespace screens {

// Registers the component types the templates may name: the UI toolkit's rect, image, label and
// button, the world's sprite, line and text renderers and box collider, and the game's screens
// (the battle's among them) with the references they take.
class ScreenTypes final {
public:
    ScreenTypes() = delete;

    // Safe to call again: a type registered twice keeps the last registration.
    static void registerAll();
};

} // namespace screens
