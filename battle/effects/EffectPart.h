#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class ParticleSystem;
}

namespace flow {
class SpriteAnimation;
class UVAnimation;
} // namespace flow

namespace battle {

// A part of an effect's template that the effect shows and hides as it runs (a flying shell, its
// explosion), found by name below the effect's object with its flip-books and particles. Held
// weakly: the object tree owns it, and an effect whose template lacks the part (logged once,
// when it is looked up) runs without it.
class EffectPart final {
public:
    // The object at `path` below `owner`'s object; nothing for an empty path.
    void find(const engine::Component& owner, const std::string& path);
    // Active itself; false without a part.
    bool shown() const;
    void show(bool shown);
    // Shows the part and starts its flip-books and particles from their beginning.
    void start();
    std::shared_ptr<engine::GameObject> object() const { return part.lock(); }

private:
    std::weak_ptr<engine::GameObject> part;
    // Found once, so a landing allocates nothing.
    std::vector<std::weak_ptr<flow::UVAnimation>> sheets;
    std::vector<std::weak_ptr<flow::SpriteAnimation>> flipBooks;
    std::vector<std::weak_ptr<engine::ParticleSystem>> particles;
};

} // namespace battle
