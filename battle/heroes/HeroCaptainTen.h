#pragma once

#include "battle/heroes/Hero.h"

namespace battle {

// Hero 1, who leads the soldiers: every tenth of his health lost lets him call idle soldiers to
// his side, every third such call also lets him order an assault around him.
class HeroCaptainTen : public Hero {
public:
    static inline const std::string kCanSummonSoldier = "canSummonSoldier";
    static inline const std::string kCanSoldierAsssault = "canSoldierAsssault";
    static constexpr int kSummonsPerAssault = 3;

    void Init() override;
    void updateAttr() override;
    library::Facts getWorldState() override;
    library::Facts createGoalState() override;
    void SetDamage(double damage, int damageType, int minusDefense) override;

    double _totalDamage = 0;
    int _summonCount = 0;
    library::Facts _goal;
};

} // namespace battle
