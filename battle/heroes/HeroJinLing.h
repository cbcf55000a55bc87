#pragma once

#include "battle/heroes/HeroLing.h"

namespace battle {

// Hero 2, the metal spirit: talent skill 1008; shoots light darts.
class HeroJinLing final : public HeroLing {
public:
    static inline const HeroLingStats kStats{2, 1, 300.0f, 0, 30, 60, 1008, {1.0f, 1.0f, 1.0f, 1.0f}, true};

    HeroJinLing() : HeroLing(kStats) {}
};

} // namespace battle
