#pragma once

#include "battle/effects/BaseEffect.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <vector>

namespace engine {
class LineRenderer;
}

namespace battle {

// A five-element link between towers: a polyline through `posArr`, drawn whole at Play when
// `speed` is 0 or less (as the transport always sets it), else drawn out from the first point
// at `speed` units a step. It never ends by itself: its creator removes it.
class EffectWuXingLine final : public BaseEffect {
public:
    void Play() override;
    void OnFrameUpdate() override;

    // Found on the object or below it at the first Play.
    std::shared_ptr<engine::LineRenderer> lr;
    std::vector<engine::Vector3> posArr;
    float speed = 0;
    // The drawing's progress: the last point reached (-1 while none is drawn out), the way to
    // the next one and the tip.
    int _currentPosIndex = -1;
    engine::Vector3 _dir;
    engine::Vector3 _pos;

protected:
    // Clears the drawn line, then the template's values.
    void restoreTemplateValues() override;

private:
    void drawOut();
};

} // namespace battle
