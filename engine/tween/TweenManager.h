#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Tween;

// Runs every live tween once per rendered frame, on unscaled time. The main loop calls tick()
// after the routines; tweens made during a tick start with the next one.
class TweenManager final {
public:
    static void tick();
    // Advances every tween by `seconds`; tick() passes the frame's unscaled delta.
    static void advance(double seconds);
    static void add(std::shared_ptr<Tween> tween);
    static void killAll(bool complete);
    // Tweens whose target is the object or component at `key`.
    static void killTarget(const void* key, bool complete);
    static std::size_t activeCount();
    // Drops every tween without writing or calling back; for tests and restarts.
    static void reset();

private:
    struct State {
        std::vector<std::shared_ptr<Tween>> running;
        std::vector<std::shared_ptr<Tween>> added;
    };
    static State& state();
    // Both lists: a kill from a callback also reaches tweens made earlier in the same tick.
    template <class Visit>
    static void forEach(const Visit& visit);
};

} // namespace engine
