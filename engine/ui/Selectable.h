#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {

class Graphic;

// Base of the controls the player operates (buttons, toggles, sliders, text fields): the
// interactable switch and the tint of the target graphic for the normal, hovered, pressed and
// disabled states. A control is interactable only when it and every canvas group above allow it.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    struct Tints {
        Color normal = Color::white();
        Color highlighted{0.96f, 0.96f, 0.96f, 1.0f};
        Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };

    // Tinted by state; the object's own graphic when none is set.
    std::weak_ptr<Graphic> targetGraphic;
    Tints tints;

    bool interactable() const { return interactableFlag; }
    void setInteractable(bool value);
    bool IsInteractable() const;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

protected:
    void awake() override;
    // Canvas groups may change at any time, so the tint is refreshed every frame.
    void lateUpdate() override { refreshTint(); }
    void onDisable() override;
    void refreshTint();
    bool isPressed() const { return pressed; }

private:
    bool interactableFlag = true;
    bool pressed = false;
    bool hovered = false;
};

} // namespace engine
