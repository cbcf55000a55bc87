#pragma once

#include "battle/items/Item.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>

namespace battle {

// The brush (1001): writes one of three characters over the field, then kills (0), stops (1)
// or seals (2) every live monster.
class DaDaoBi final : public Item {
public:
    static constexpr int ID = 1001;
    static inline const std::string kPath = "assets/gamelogic/res/prefab/effect/dadaobiEffect.prefab";
    static constexpr double kKillDamage = 9999999;
    // Damage type 2: the monster's defence counts half.
    static constexpr int kKillDamageType = 2;
    static constexpr int kBuffFrames = 1800;

    void Use() override;
    // The brush effect's callback; the unit is not read.
    void attack(const std::shared_ptr<GameEntity>& ignored);

    // The character of the last use.
    int playType = 0;
};

// The pagoda (1002): slows every monster for a minute (the effect does the slowing).
class XuanHuangTa final : public Item {
public:
    static constexpr int ID = 1002;
    static inline const std::string kPath = "assets/gamelogic/res/prefab/effect/xuanhuangta.prefab";
    static constexpr int kFrames = 1800;

    void Use() override;
};

// The sword (1003): after its lines reach the towers, every tower standing then is sharpened
// for a minute.
class ShaLuJian final : public Item {
public:
    static constexpr int ID = 1003;
    static inline const std::string kPath = "assets/gamelogic/res/prefab/effect/shalujian.prefab";
    static constexpr int kFrames = 60;
    static constexpr int kBuffFrames = 1800;

    void Use() override;
    // The sword effect's callback; the unit is not read.
    void attack(const std::shared_ptr<GameEntity>& ignored);
};

// The lantern (1004): raises the gold of killed monsters for a minute (the effect holds the
// boost).
class HongYunDengLong final : public Item {
public:
    static constexpr int ID = 1004;
    static inline const std::string kPath = "assets/gamelogic/res/prefab/effect/hongyundenglong.prefab";
    static constexpr int kFrames = 1800;

    void Use() override;
};

} // namespace battle
