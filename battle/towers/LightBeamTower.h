#pragma once

#include "battle/towers/Tower.h"

#include <memory>

namespace battle {

// The base of the light-beam kinds: magic damage at any monster, the beam effect and its sound.
// The built beams may deal a fatal blow; the ones the map places never do.
class LightBeamTower : public Tower {
public:
    void Init() override;
    void updateAttr() override;
    void createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& self,
                            const std::shared_ptr<GameEntity>& target) override;
    void PlayAttackSound() override;
    // The fatal-blow mark at the target.
    void createJiSha(const std::shared_ptr<GameEntity>& target);

protected:
    explicit LightBeamTower(bool fatalBlows) : fatalBlows(fatalBlows) {}

private:
    bool fatalBlows;
};

} // namespace battle
