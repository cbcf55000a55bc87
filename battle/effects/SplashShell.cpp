/*
 * Saves the template's splash value at awake and puts it back on restoreTemplateValues, each time
 * after ArcShell has done its own part.
 */
#include "battle/effects/SplashShell.h"

#include <algorithm>

namespace battle {

void SplashShell::awake() {
    ArcShell::awake();
    templateAddSplashDamage = addSplashDamage;
}

// With addSplashDamage 0.3, a falloff of 0.8 gives about 0.8 and one of 0.1 gives about 0.3.
double SplashShell::splashAmount(double falloff) const {
    // The share is compared in single precision.
    return std::max(addSplashDamage, static_cast<float>(falloff));
}

void SplashShell::restoreTemplateValues() {
    ArcShell::restoreTemplateValues();
    addSplashDamage = templateAddSplashDamage;
}

} // namespace battle
