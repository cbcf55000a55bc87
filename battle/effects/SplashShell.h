#pragma once

#include "battle/effects/ArcShell.h"

namespace battle {

// A shell whose splash is switched on by `addSplashDamage`, which is also the least a unit in
// the splash takes. An object back from the pool starts from its template's value, so a creator
// that sets none never inherits an earlier shot's splash.
class SplashShell : public ArcShell {
public:
    // Splash switch and floor: no splash at 0 or less.
    float addSplashDamage = 0;

protected:
    void awake() override;
    bool splashes() const override { return addSplashDamage > 0; }
    double splashAmount(double falloff) const override;
    void restoreTemplateValues() override;

private:
    float templateAddSplashDamage = 0;
};

} // namespace battle
