#pragma once

#include "battle/heroes/HeroLing.h"

namespace battle {

// Hero 4, the water spirit: talent skill 1010; shoots light darts.
class HeroShuiLing final : public HeroLing {
public:
    static inline const HeroLingStats kStats{4, 3, 300.0f, 0, 30, 30, 1010, {0.0f, 0.0f, 0.0f, 1.0f}, true};

    HeroShuiLing() : HeroLing(kStats) {}
};

} // namespace battle
