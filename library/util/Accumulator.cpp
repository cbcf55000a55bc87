/*
 * Moves the counter between 0 and `total`: with total 10 and current 8, an increase of 5 gives
 * current 10 and remnant 3, from which Reset starts again at 3.
 */
#include "library/util/Accumulator.h"

#include <algorithm>
#include <cmath>

namespace library {

void Accumulator::Increase(float value) {
    // Once full, further increases are dropped and do not add to the remnant.
    if (current >= total) {
        current = total;
        return;
    }
    current += value;
    if (current > total) {
        remnant = current - total;
        current = total;
    }
}

void Accumulator::Decrease(float value) {
    current -= value;
    if (current <= 0) {
        current = 0;
        remnant = 0;
    }
}

void Accumulator::Reset() {
    current = std::min(remnant, total);
}

int Accumulator::GetPercentage() const {
    const float percent = total > 0 ? current / total * 100 : 100;
    return static_cast<int>(std::nearbyint(percent));
}

} // namespace library
