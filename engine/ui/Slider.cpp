/*
 * Holds a value in a range and shows it through the anchors of the fill and handle rects. Pointer
 * input becomes a fraction of the track, then a value, and ends in set(), as do the setters; set()
 * limits the value, updates the rects and then tells listeners.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

std::shared_ptr<RectTransform> parentOf(const std::shared_ptr<RectTransform>& rect) {
    if (!rect || rect->transform().parent() == nullptr) {
        return nullptr;
    }
    return rect->transform().parent()->gameObject().getComponent<RectTransform>();
}

} // namespace

void Slider::setMinValue(float value) {
    low = value;
    set(current, true);
}

void Slider::setMaxValue(float value) {
    high = value;
    set(current, true);
}

void Slider::setWholeNumbers(bool value) {
    whole = value;
    set(current, true);
}

float Slider::normalizedValue() const {
    // An empty range counts as 0, which avoids dividing by zero.
    return high == low ? 0.0f : (current - low) / (high - low);
}

void Slider::setNormalizedValue(float value) {
    setValue(low + (high - low) * value);
}

void Slider::set(float value, bool sendCallback) {
    // The bounds are sorted first because std::clamp needs them in order, and the minimum may be
    // set above the maximum.
    float next = std::clamp(value, std::min(low, high), std::max(low, high));
    if (whole) {
        next = std::round(next);
    }
    const bool changed = next != current;
    current = next;
    // Needed even when the value stays the same, since a new minimum or maximum changes its
    // fraction. It also comes before the callback, so listeners find the rects up to date.
    applyLayout();
    if (changed && sendCallback) {
        onValueChanged.invoke(current);
    }
}

void Slider::applyLayout() {
    const float t = std::clamp(normalizedValue(), 0.0f, 1.0f);
    if (const auto fill = fillRect.lock()) {
        fill->setAnchors({0, fill->anchorMin().y}, {t, fill->anchorMax().y});
    }
    if (const auto handle = handleRect.lock()) {
        handle->setAnchors({t, handle->anchorMin().y}, {t, handle->anchorMax().y});
    }
}

std::shared_ptr<RectTransform> Slider::track() const {
    if (auto t = parentOf(handleRect.lock())) {
        return t;
    }
    if (auto t = parentOf(fillRect.lock())) {
        return t;
    }
    return getComponent<RectTransform>();
}

void Slider::followPointer(const PointerEventData& data) {
    const auto area = track();
    Vector2 local;
    if (data.button != 1 || !IsInteractable() || !area ||
        !RectTransform::ScreenPointToLocalPointInRectangle(*area, data.position, local)) {
        return;
    }
    const Rect r = area->rect();
    if (r.width > 0) {
        // On a track from -100 to 100, a press at 50 gives 150 / 200 = 0.75; in a range of 0 to 10
        // that is 7.5, or 8 with whole numbers.
        setNormalizedValue(std::clamp((local.x - r.xMin()) / r.width, 0.0f, 1.0f));
    }
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    followPointer(data);
}

void Slider::OnDrag(PointerEventData& data) {
    followPointer(data);
}

} // namespace engine
