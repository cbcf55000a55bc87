#pragma once

#include "battle/effects/BaseEffect.h"

#include <functional>
#include <memory>

namespace battle {

class Buff;

// The pagoda item's effect: for `totalFrame` steps, every 60 steps, each live monster of the
// current level that carries no pagoda slow (buff 20003) gets one, so monsters that come
// later are caught within 60 steps.
class EffectXuanHuangTa final : public BaseEffect {
public:
    static constexpr int kWaveFrames = 60;
    static constexpr int kSlowBuff = 20003;
    static constexpr int kSlowFrames = 1800;

    // A new pagoda slow (XuanHuangTaBuff); the buff kind installs it. Until then the pagoda
    // slows nobody, and says so once a wave that finds monsters.
    using SlowMaker = std::function<std::shared_ptr<Buff>()>;
    static inline SlowMaker makeSlow;

    void Play() override;
    void OnFrameUpdate() override;

    // Steps since the last wave of slows.
    int num = 0;

private:
    void slowEveryMonster();
};

} // namespace battle
