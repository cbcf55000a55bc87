#pragma once

#include "battle/heroes/HeroLing.h"

namespace battle {

// Hero 6, the earth spirit: talent skill 1012; strikes at once.
class HeroTuLing final : public HeroLing {
public:
    static inline const HeroLingStats kStats{6, 5, 320.0f, 30, 0, 60, 1012, {1.0f, 0.96f, 0.0f, 1.0f}, false};

    HeroTuLing() : HeroLing(kStats) {}
};

} // namespace battle
