#pragma once

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/scene/Component.h"

#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

class ClipPlayer;

// One state of an animator layer. A state that names a clip plays it on the ClipPlayer of the
// animator's object or its children while it is the current state of layer 0.
struct AnimatorState {
    std::string name;
    float length = 1; // seconds of one pass at speed 1; above 0
    bool loop = false;
    std::string clip;
    std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
};

// A small state-machine animator: named states on layers, each layer in one state at a time
// with its normalised time, a playback speed, integer parameters, and behaviours told of each
// update of their state. It changes state only when told to (Play); its owner moves it on with
// advance() (units once per logic step, so what behaviours do repeats exactly).
class Animator final : public Component {
public:
    // "No start time": a state that is already playing goes on, any other starts from 0.
    static constexpr float kNoStartTime = -std::numeric_limits<float>::infinity();

    // Adds `state` to `layer` (layers are made as needed); the first state of a layer is where
    // it starts. A state of the same name on that layer is replaced. False (logged) for a
    // negative layer or a length that is not above 0.
    bool addState(int layer, AnimatorState state);

    // Makes `state` current on `layer` from `normalizedTime` (clamped at 0). False, logged once
    // per name, for a state or layer the animator lacks.
    bool Play(const std::string& state, int layer = 0, float normalizedTime = kNoStartTime);

    float speed() const { return playSpeed; }
    // Negative and non-finite values count as 0.
    void setSpeed(float value);

    // 0 for a parameter never set.
    int GetInteger(const std::string& name) const;
    void SetInteger(const std::string& name, int value);

    int layerCount() const { return static_cast<int>(layers.size()); }
    // An empty name for a layer without states.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

    // Moves every layer on by `seconds` × speed, then tells the behaviours of each current state
    // (entering a layer's first state on its first advance). A behaviour that changes the
    // layer's state ends the notifications of the old one.
    void advance(float seconds);

private:
    struct Layer {
        std::vector<AnimatorState> states;
        int current = -1;
        bool entered = false;
        float time = 0;
        unsigned serial = 0; // bumped at every change of state
    };

    using Notification = void (StateMachineBehaviour::*)(Animator&, const AnimatorStateInfo&, int);

    void enter(int layerIndex, int stateIndex, float normalizedTime);
    // Tells the behaviours of the layer's current state; stops when one changes the state.
    void notify(int layerIndex, Notification which);
    AnimatorStateInfo info(const Layer& layer) const;
    std::shared_ptr<ClipPlayer> clipPlayer();

    std::vector<Layer> layers;
    std::map<std::string, int, std::less<>> parameters;
    float playSpeed = 1;
    std::weak_ptr<ClipPlayer> player;
    bool playerLooked = false;
    std::set<std::string> missing;
};

} // namespace engine
