/*
 * Runs the states of each layer and tells their behaviours about it. Play and a layer's first
 * advance both go through enter, which reports the exit of the old state, switches, starts the
 * clip and reports the entry; advance then adds time and reports the update. Behaviours may call
 * back into the animator while being told, so layers are fetched again by index and a per-layer
 * serial reveals a change of state. Layer 0 alone drives the ClipPlayer.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/scene/GameObject.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace engine {

bool Animator::addState(int layer, AnimatorState state) {
    // Written as `!(length > 0)` so that NaN is rejected too; info divides by the length.
    if (layer < 0 || !(state.length > 0) || !std::isfinite(state.length)) {
        spdlog::error("Animator on {}: state \"{}\" needs a layer of 0 or more and a length above 0",
                      gameObject().name(), state.name);
        return false;
    }
    if (static_cast<std::size_t>(layer) >= layers.size()) {
        layers.resize(static_cast<std::size_t>(layer) + 1);
    }
    Layer& l = layers[static_cast<std::size_t>(layer)];
    const auto same = std::find_if(l.states.begin(), l.states.end(),
                                   [&](const AnimatorState& s) { return s.name == state.name; });
    // Replacing in place keeps the state's index, so `current` stays valid. A replaced current
    // state is not entered again and keeps its running time.
    if (same != l.states.end()) {
        *same = std::move(state);
        return true;
    }
    l.states.push_back(std::move(state));
    if (l.current < 0) {
        l.current = 0;
    }
    return true;
}

bool Animator::Play(const std::string& state, int layer, float normalizedTime) {
    const bool layerExists = layer >= 0 && static_cast<std::size_t>(layer) < layers.size();
    int index = -1;
    if (layerExists) {
        const auto& states = layers[static_cast<std::size_t>(layer)].states;
        const auto found = std::find_if(states.begin(), states.end(),
                                        [&](const AnimatorState& s) { return s.name == state; });
        index = found == states.end() ? -1 : static_cast<int>(found - states.begin());
    }
    if (index < 0) {
        if (missing.insert(std::to_string(layer) + "/" + state).second) {
            spdlog::warn("Animator on {}: no state \"{}\" on layer {}", gameObject().name(), state, layer);
        }
        return false;
    }
    Layer& l = layers[static_cast<std::size_t>(layer)];
    // addState makes a layer's first state current without entering it. The `entered` test lets
    // Play enter that state at once instead of taking it as already running. An explicit start
    // time skips this shortcut and restarts even the current state.
    if (normalizedTime == kNoStartTime && l.current == index && l.entered) {
        return true;
    }
    enter(layer, index, normalizedTime == kNoStartTime ? 0.0f : normalizedTime);
    return true;
}

void Animator::setSpeed(float value) {
    playSpeed = std::isfinite(value) ? std::max(value, 0.0f) : 0.0f;
}

int Animator::GetInteger(const std::string& name) const {
    const auto it = parameters.find(name);
    return it == parameters.end() ? 0 : it->second;
}

void Animator::SetInteger(const std::string& name, int value) {
    parameters.insert_or_assign(name, value);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || static_cast<std::size_t>(layer) >= layers.size()) {
        return {};
    }
    return info(layers[static_cast<std::size_t>(layer)]);
}

void Animator::advance(float seconds) {
    const float step = std::isfinite(seconds) ? std::max(seconds, 0.0f) * playSpeed : 0.0f;
    // The size is read again each round and layers are reached by index, because a behaviour may
    // add a layer and so move the storage.
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const int layer = static_cast<int>(i);
        if (layers[i].current < 0) {
            continue;
        }
        if (!layers[i].entered) {
            enter(layer, layers[i].current, 0.0f);
        }
        // Comes after the entry above: a first advance of 0.1 s at speed 2 reports the entry at
        // time 0, then the update at 0.2 s.
        layers[i].time += step;
        if (i == 0 && !layers[i].states[static_cast<std::size_t>(layers[i].current)].clip.empty()) {
            if (const auto clips = clipPlayer()) {
                clips->advance(step);
            }
        }
        notify(layer, &StateMachineBehaviour::OnStateUpdate);
    }
}

void Animator::enter(int layerIndex, int stateIndex, float normalizedTime) {
    Layer& l = layers[static_cast<std::size_t>(layerIndex)];
    if (l.entered) {
        notify(layerIndex, &StateMachineBehaviour::OnStateExit);
    }
    // Fetched again because an exit behaviour may have added a layer, which leaves `l` dangling.
    Layer& now = layers[static_cast<std::size_t>(layerIndex)];
    now.current = stateIndex;
    now.entered = true;
    ++now.serial;
    const AnimatorState& state = now.states[static_cast<std::size_t>(stateIndex)];
    // Turns the normalised start into seconds: 0.5 of a 2 s state starts at 1 s. The clip is then
    // advanced by the same amount to match.
    now.time = std::max(normalizedTime, 0.0f) * state.length;
    if (layerIndex == 0 && !state.clip.empty()) {
        if (const auto clips = clipPlayer(); clips && clips->play(state.clip, state.loop)) {
            clips->advance(now.time);
        }
    }
    notify(layerIndex, &StateMachineBehaviour::OnStateEnter);
}

void Animator::notify(int layerIndex, Notification which) {
    const std::size_t i = static_cast<std::size_t>(layerIndex);
    // Comparing serials rather than state indices also catches a behaviour that restarts the same
    // state.
    const unsigned serial = layers[i].serial;
    // By index and re-checked: a behaviour may play another state or add states.
    for (std::size_t b = 0;; ++b) {
        const Layer& l = layers[i];
        const auto& behaviours = l.states[static_cast<std::size_t>(l.current)].behaviours;
        if (l.serial != serial || b >= behaviours.size()) {
            return;
        }
        // The copy keeps the behaviour alive through its own call, even if it replaces the state
        // that lists it.
        const std::shared_ptr<StateMachineBehaviour> behaviour = behaviours[b];
        ((*behaviour).*which)(*this, info(l), layerIndex);
    }
}

AnimatorStateInfo Animator::info(const Layer& layer) const {
    if (layer.current < 0) {
        return {};
    }
    const AnimatorState& state = layer.states[static_cast<std::size_t>(layer.current)];
    // Time is not wrapped, so 3 s into a looping 2 s state reads as 1.5.
    return {state.name, layer.time / state.length, state.length, state.loop};
}

// Searches once and remembers the outcome, found or not, so a ClipPlayer added after the first
// call is not picked up. The weak pointer yields null once the player is gone.
std::shared_ptr<ClipPlayer> Animator::clipPlayer() {
    if (!playerLooked) {
        playerLooked = true;
        player = gameObject().getComponentInChildren<ClipPlayer>(true);
    }
    return player.lock();
}

} // namespace engine
