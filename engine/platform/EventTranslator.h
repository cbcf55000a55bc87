#pragma once

#include "engine/platform/PlatformEvent.h"

#include <cstdint>
#include <optional>
#include <vector>

struct SDL_TouchFingerEvent;
union SDL_Event;

namespace engine {

// Turns SDL events into PlatformEvents for the display. Keeps the fingers that are down so each
// touch keeps a small stable pointer id from press to release.
class EventTranslator final {
public:
    // `width` and `height` are the window size, to place touches given in 0..1 in pixels.
    // Empty for events the game does not use.
    std::optional<PlatformEvent> translate(const SDL_Event& event, int width, int height);

private:
    std::optional<PlatformEvent> translateTouch(const SDL_TouchFingerEvent& touch, int width, int height);
    // Pointer id of a finger: the one it got when it touched, or the lowest free one.
    int pointerFor(std::int64_t finger);
    void lift(std::int64_t finger);

    // Slot i holds the finger whose pointer id is i + 1; empty slots are free again.
    std::vector<std::optional<std::int64_t>> fingers;
};

} // namespace engine
