/*
 * Turns button presses into small changes of one decoration's transform, or into calls back to the
 * panel that owns it. The owner sets the weak reference t and the two callbacks; each action
 * resolves t again through target(), so a decoration that has gone makes the press do nothing.
 * Turning and scaling are done here, while deleting and copying are passed on because they also
 * change the owner's list of parts.
 */
#include "editor/MapPartTransform.h"

#include "editor/MapEditorMapPart.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "library/screens/UIEvent.h"

#include <algorithm>

namespace editor {

void MapPartTransform::awake() {
    // Finds a button and binds its action in one step, so the key, the field and the method for a
    // button stay on one line below.
    const auto wire = [this](std::shared_ptr<engine::Button>& button, const char* key,
                             void (MapPartTransform::*action)()) {
        button = links.find<engine::Button>(*this, key);
        bindings.bind(button, *this, action);
    };
    wire(leftBtn, "leftBtn", &MapPartTransform::rLeftFun);
    wire(rightBtn, "rightBtn", &MapPartTransform::rRightFun);
    wire(topBtn, "topBtn", &MapPartTransform::sTopFun);
    wire(bottomBtn, "bottomBtn", &MapPartTransform::sBottomFun);
    wire(delBtn, "delBtn", &MapPartTransform::delFun);
    wire(copyBtn, "copyBtn", &MapPartTransform::copyFun);
    wire(scaleXBtn, "scaleXBtn", &MapPartTransform::scaleXFun);
    wire(scaleXBtn1, "scaleXBtn1", &MapPartTransform::scaleXFun1);
    wire(scaleZBtn, "scaleZBtn", &MapPartTransform::scaleZFun);
    wire(scaleZBtn1, "scaleZBtn1", &MapPartTransform::scaleZFun1);
    bindings.listen(library::UIEvent::LanguageChangeEvent, *this, &MapPartTransform::langChangeFun);
}

void MapPartTransform::start() {
    captions.relabel(*this);
}

void MapPartTransform::onDestroy() {
    // Releases the button bindings and the language listener, which were registered with a
    // reference to this component.
    bindings.clear();
}

void MapPartTransform::langChangeFun(const std::string& /*event*/, std::any& /*data*/) {
    captions.relabel(*this);
}

// Needs both a live decoration and a callback; until the owner has set delCall, the button has no
// effect.
void MapPartTransform::delFun() {
    if (target() != nullptr && delCall) {
        delCall();
    }
}

void MapPartTransform::copyFun() {
    if (target() != nullptr && copyCall) {
        copyCall();
    }
}

void MapPartTransform::rLeftFun() {
    turn(kTurnDegrees);
}

void MapPartTransform::rRightFun() {
    turn(-kTurnDegrees);
}

void MapPartTransform::sTopFun() {
    rescale(kScaleStep, kScaleStep, kScaleStep);
}

void MapPartTransform::sBottomFun() {
    rescale(-kScaleStep, -kScaleStep, -kScaleStep);
}

void MapPartTransform::scaleXFun() {
    rescale(kScaleStep, 0, 0);
}

void MapPartTransform::scaleXFun1() {
    rescale(-kScaleStep, 0, 0);
}

void MapPartTransform::scaleZFun() {
    rescale(0, 0, kScaleStep);
}

void MapPartTransform::scaleZFun1() {
    rescale(0, 0, -kScaleStep);
}

engine::GameObject* MapPartTransform::target() const {
    const auto object = t.lock();
    // A successful lock is not enough, because the object must also report itself alive. The
    // shared pointer is released on return, so use the result at once and do not store it.
    return object && object->alive() ? object.get() : nullptr;
}

void MapPartTransform::turn(float degrees) {
    engine::GameObject* object = target();
    if (object == nullptr) {
        return;
    }
    // Through the part's own yaw, so turns from a stored yaw add up exactly.
    if (const auto part = object->getComponent<MapEditorMapPart>()) {
        part->setYaw(part->yaw() + degrees);
        return;
    }
    // For an object without a MapEditorMapPart the angle is read back from the transform, changed
    // about y and written again.
    engine::Vector3 angles = object->transform().eulerAngles();
    angles.y += degrees;
    object->transform().setEulerAngles(angles);
}

void MapPartTransform::rescale(float dx, float dy, float dz) {
    engine::GameObject* object = target();
    if (object == nullptr) {
        return;
    }
    const engine::Vector3 s = object->transform().localScale();
    // An axis that is not stepped keeps its value, whatever it is.
    const auto step = [](float value, float d) {
        // The step is added, not multiplied, then held at the floor: 0.15 less 0.1 would be 0.05
        // and becomes 0.1. Shrinking on all axes can therefore change proportions: (0.5, 0.1, 0.5)
        // becomes (0.4, 0.1, 0.4).
        return d == 0 ? value : std::max(kMinScale, value + d);
    };
    object->transform().setLocalScale({step(s.x, dx), step(s.y, dy), step(s.z, dz)});
}

} // namespace editor
