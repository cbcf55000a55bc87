#pragma once

namespace screens {

// Registers the component types the screen templates may name: the UI toolkit's rect, image,
// label and button, and the game's screens with the references they take.
class ScreenTypes final {
public:
    ScreenTypes() = delete;

    // Safe to call again: a type registered twice keeps the last registration.
    static void registerAll();
};

} // namespace screens
