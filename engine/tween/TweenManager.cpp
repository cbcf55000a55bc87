/*
 * Keeps live tweens in two lists and steps them by the seconds given. New tweens wait in `added`
 * until advance() moves them to `running`, walks that list and then erases the ones no longer
 * active. Kills and counts go through forEach(), which visits both lists.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

#include <spdlog/spdlog.h>

#include <exception>

namespace engine {

TweenManager::State& TweenManager::state() {
    static State s;
    return s;
}

template <class Visit>
void TweenManager::forEach(const Visit& visit) {
    State& s = state();
    // By index: a callback run by visit may append to `added`.
    for (std::size_t i = 0; i < s.running.size(); ++i) {
        visit(*s.running[i]);
    }
    for (std::size_t i = 0; i < s.added.size(); ++i) {
        visit(*s.added[i]);
    }
}

void TweenManager::tick() {
    advance(Time::unscaledDeltaTime());
}

void TweenManager::advance(double seconds) {
    State& s = state();
    s.running.insert(s.running.end(), s.added.begin(), s.added.end());
    s.added.clear();
    // `running` does not grow while it is walked: tweens made by callbacks go to `added`.
    for (std::size_t i = 0; i < s.running.size(); ++i) {
        // This copy keeps the tween alive through its own callbacks, even if one calls reset() and
        // empties `running`.
        const std::shared_ptr<Tween> tween = s.running[i];
        try {
            tween->advance(seconds);
        } catch (const std::exception& e) {
            spdlog::error("tween stopped: {}", e.what());
            // Marked finished, it is erased below, so a throwing tween is logged once and not
            // every frame.
            tween->finished = true;
        }
    }
    std::erase_if(s.running, [](const std::shared_ptr<Tween>& t) { return !t->active(); });
}

void TweenManager::add(std::shared_ptr<Tween> tween) {
    state().added.push_back(std::move(tween));
}

void TweenManager::killAll(bool complete) {
    forEach([complete](Tween& t) { t.kill(complete); });
}

void TweenManager::killTarget(const void* key, bool complete) {
    forEach([key, complete](Tween& t) {
        if (t.sameTarget(key)) {
            t.kill(complete);
        }
    });
}

std::size_t TweenManager::activeCount() {
    std::size_t count = 0;
    // Killed tweens stay listed until the next advance(), so list sizes alone would count too
    // many.
    forEach([&count](Tween& t) { count += t.active() ? 1 : 0; });
    return count;
}

void TweenManager::reset() {
    State& s = state();
    s.running.clear();
    s.added.clear();
}

} // namespace engine
