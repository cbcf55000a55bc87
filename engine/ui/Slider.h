#pragma once

#include "engine/ui/ILayoutController.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

#include <memory>

namespace engine {

class RectTransform;

// A value between a minimum and a maximum, set by pressing or dragging along it (left to right).
// The fill rect stretches from its parent's left edge to the value and the handle sits at the
// value; the handle's parent (or else the fill's, or else the slider) is the track.
class Slider final : public Selectable, public IDragHandler, public ILayoutController {
public:
    std::weak_ptr<RectTransform> fillRect;
    std::weak_ptr<RectTransform> handleRect;
    UIEvent<float> onValueChanged;

    float minValue() const { return low; }
    float maxValue() const { return high; }
    void setMinValue(float value);
    void setMaxValue(float value);
    bool wholeNumbers() const { return whole; }
    void setWholeNumbers(bool value);

    float value() const { return current; }
    // Clamped (and rounded with whole numbers); onValueChanged fires when the value changes.
    void setValue(float value) { set(value, true); }
    void SetValueWithoutNotify(float value) { set(value, false); }
    float normalizedValue() const;
    void setNormalizedValue(float value);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void applyLayout() override;

private:
    void set(float value, bool sendCallback);
    void followPointer(const PointerEventData& data);
    std::shared_ptr<RectTransform> track() const;

    float low = 0;
    float high = 1;
    bool whole = false;
    float current = 0;
};

} // namespace engine
