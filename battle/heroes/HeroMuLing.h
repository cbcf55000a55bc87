#pragma once

#include "battle/heroes/HeroLing.h"

namespace battle {

// Hero 3, the wood spirit: talent skill 1009; shoots light darts.
class HeroMuLing final : public HeroLing {
public:
    static inline const HeroLingStats kStats{3, 2, 300.0f, 0, 30, 39, 1009, {0.15f, 0.96f, 0.0f, 1.0f}, true};

    HeroMuLing() : HeroLing(kStats) {}
};

} // namespace battle
