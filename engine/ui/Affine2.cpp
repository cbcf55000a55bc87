/*
 * Builds rotations, inverts maps and composes them.
 */
#include "engine/ui/Affine2.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {

Affine2 Affine2::rotation(float degrees) {
    const float r = degrees * Mathf::kDeg2Rad;
    const float cs = std::cos(r);
    const float sn = std::sin(r);
    // At 90 degrees this is {0, 1, -1, 0}, which takes (1, 0) to (0, 1).
    return {cs, sn, -sn, cs, 0, 0};
}

Affine2 Affine2::inverse() const {
    const float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) {
        return {};
    }
    const float ia = d / det;
    const float ib = -b / det;
    const float ic = -c / det;
    const float id = a / det;
    // The inverse also undoes the translation: scale 2 with tx 10 gives ia 0.5 and tx -5, so 14
    // maps back to 2.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Affine2 Affine2::operator*(const Affine2& in) const {
    return {a * in.a + c * in.b, b * in.a + d * in.b,        a * in.c + c * in.d,
            b * in.c + d * in.d, a * in.tx + c * in.ty + tx, b * in.tx + d * in.ty + ty};
}

} // namespace engine
