#pragma once

#include "battle/heroes/HeroLing.h"

namespace battle {

// Hero 5, the fire spirit: talent skill 1011; shoots light darts.
class HeroHuoLing final : public HeroLing {
public:
    static inline const HeroLingStats kStats{5, 4, 300.0f, 0, 30, 39, 1011, {1.0f, 0.0f, 0.0f, 1.0f}, true};

    HeroHuoLing() : HeroLing(kStats) {}
};

} // namespace battle
