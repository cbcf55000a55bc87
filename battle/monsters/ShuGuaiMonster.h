#pragma once

#include "battle/monsters/Enemy.h"

#include <memory>

namespace engine {
class GameObject;
}

namespace battle {

// The tree monster: walks and hits like the base, with its ball child hidden from the start.
class ShuGuaiMonster : public Enemy {
public:
    static inline const std::string kBallName = "qiu";

    void Init() override;

    // The direct child named "qiu"; none when the template has none.
    std::weak_ptr<engine::GameObject> qiu;
};

} // namespace battle
