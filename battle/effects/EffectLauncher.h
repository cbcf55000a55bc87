#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"

#include <memory>
#include <string>
#include <typeinfo>

namespace battle {

class BattleContext;
class IEffect;

// The firing sequence of effects and the one place battle code takes effect objects from the
// effect pool and gives them back.
class EffectLauncher final {
public:
    EffectLauncher() = delete;

    // Steps 1 to 4 of firing: the pooled object of the template at `path`, activated, placed at
    // `position`, and its effect component T. Null (logged) when the pool gives nothing or the
    // object has no T; such an object goes back to the pool.
    template <class T>
    static std::shared_ptr<T> take(const std::string& path, engine::Vector3 position);
    // Steps 6 and 7, after the creator filled the effect: Play, then registration with the
    // effects of `battle`, the creator's.
    static void launch(const std::shared_ptr<IEffect>& effect, BattleContext& battle);
    // Deactivates `object` and pools it under `path`.
    static void giveBack(const std::string& path, const std::shared_ptr<engine::GameObject>& object);
    // The common end of an effect's release: pools the object unless the engine destroyed it
    // (`disposed`), which only logs "dispose:" and the path. False for a destroyed one.
    static bool release(const std::string& path, const std::shared_ptr<engine::GameObject>& object,
                        bool disposed);

private:
    static std::shared_ptr<engine::GameObject> takeObject(const std::string& path, engine::Vector3 position);
    static void logMissing(const std::string& path, const char* kind);
};

template <class T>
std::shared_ptr<T> EffectLauncher::take(const std::string& path, engine::Vector3 position) {
    const auto object = takeObject(path, position);
    if (!object) {
        return nullptr;
    }
    auto effect = object->getComponent<T>();
    if (!effect) {
        logMissing(path, typeid(T).name());
        giveBack(path, object);
    }
    return effect;
}

} // namespace battle
