#pragma once

#include "battle/monsters/Enemy.h"

#include <functional>

namespace battle {

// The thunder shaman: leaves the road for soldiers in reach and calls lightning on them. The
// bolt strikes the unit it was called on, if that one still lives, and only while the shaman
// is still on the field.
class ThunderShamanMonster : public Enemy {
public:
    static constexpr float kRange = 6.0f;
    static constexpr float kBody = 0.25f;
    // The child of its template that shows its storm while it lives.
    static inline const std::string kStormName = "sa";

    void Init() override;
    void idleHandler() override;
    std::shared_ptr<GameEntity> FindTarget() override;
    // The base's, then the storm goes.
    void PlayDeadSound() override;
    void createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& _self,
                            const std::shared_ptr<GameEntity>& _target) override;

    // What the bolt does when it falls: `damage` to `aimed` while both it and `caster` exist
    // and `aimed` lives.
    static std::function<void()> boltStrike(const std::shared_ptr<GameEntity>& caster,
                                            const std::shared_ptr<GameEntity>& aimed, double damage,
                                            int damageType);

    // The storm's object; none when the template has none.
    std::weak_ptr<engine::GameObject> sa;
};

} // namespace battle
