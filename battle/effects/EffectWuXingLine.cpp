/*
 * Draws a polyline either whole or by moving a tip along it. Play puts the tip on the first point
 * and takes the direction to the second, then each step drawOut advances the tip and rebuilds the
 * renderer's points. An index of -1, set initially and by restoreTemplateValues, keeps
 * OnFrameUpdate idle.
 */
#include "battle/effects/EffectWuXingLine.h"

#include "engine/render/LineRenderer.h"

namespace battle {

void EffectWuXingLine::Play() {
    BaseEffect::Play();
    if (!lr) {
        lr = gameObject().getComponentInChildren<engine::LineRenderer>(true);
    }
    if (posArr.size() < 2 || !lr) {
        return;
    }
    if (speed <= 0) {
        lr->positions = posArr;
        return;
    }
    _currentPosIndex = 0;
    _pos = posArr[0];
    _dir = (posArr[1] - posArr[0]).normalized();
    lr->positions.assign({_pos, _pos});
}

void EffectWuXingLine::OnFrameUpdate() {
    BaseEffect::OnFrameUpdate();
    if (!isRun || speed <= 0 || _currentPosIndex < 0 || !lr) {
        return;
    }
    drawOut();
}

void EffectWuXingLine::drawOut() {
    const auto last = static_cast<int>(posArr.size()) - 1;
    float left = speed;
    // One step may pass several points. With gaps of 1 and 3 and a speed of 2, the first step
    // spends 1 to reach the second point and the other 1 on the next gap, leaving 2 of it.
    while (_currentPosIndex < last && left > 0) {
        const engine::Vector3 next = posArr[_currentPosIndex + 1];
        const float gap = (next - _pos).magnitude();
        if (gap > left) {
            _pos += _dir * left;
            break;
        }
        left -= gap;
        _pos = next;
        ++_currentPosIndex;
        if (_currentPosIndex < last) {
            _dir = (posArr[_currentPosIndex + 1] - next).normalized();
        }
    }
    // The points reached, then the tip; once the last point is reached the tip is on it.
    lr->positions.assign(posArr.begin(), posArr.begin() + _currentPosIndex + 1);
    if (_currentPosIndex < last) {
        lr->positions.push_back(_pos);
    }
}

void EffectWuXingLine::restoreTemplateValues() {
    BaseEffect::restoreTemplateValues();
    _currentPosIndex = -1;
    if (lr) {
        lr->positions.clear();
    }
}

} // namespace battle
