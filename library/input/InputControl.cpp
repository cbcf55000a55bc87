/*
 * Turns touches, or the mouse and its wheel when there is no touch, into one list of fingers a
 * frame and hands it to the registered recognisers. A working update clears the list, refreshes
 * the stored record of each reported pointer, lists it and ends in processGesture. Records are
 * shared and reused, so a recogniser that keeps one sees it change in later frames. Nothing is
 * read until setEnable(true); in self-update mode the helper object must be alive as well.
 */
#include "library/input/InputControl.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "library/input/InputControlHelper.h"

#include <algorithm>
#include <cmath>

namespace library {
namespace {

FingerPhase phaseOf(const engine::Pointer& touch) {
    // Release is tested first, so a touch that goes down and up within one frame reports Ended;
    // GetTouchFingerData still takes its start position from the pressed flag.
    if (touch.released) {
        return FingerPhase::Ended;
    }
    if (touch.pressed) {
        return FingerPhase::Began;
    }
    return touch.delta == engine::Vector2() ? FingerPhase::Stationary : FingerPhase::Moved;
}

} // namespace

struct InputControl::State {
    FingerTable fingers;
    // The wheel's two stand-in fingers have records of their own, so a scroll during a held
    // left button never resets the mouse's record.
    FingerTable wheelFingers;
    // Valid for one frame: the next working update empties it, and fingersList() hands out this
    // same object.
    FingerList fingersList;
    std::shared_ptr<engine::GameObject> inputGameObject;
    std::vector<std::shared_ptr<GestureRecognizer>> checkGestureList;
    bool enable = false;
    bool isSelfUpdate = false;
    // Weak, so listing an object does not keep it alive.
    std::vector<std::weak_ptr<engine::GameObject>> ignoreList;
};

InputControl::State& InputControl::state() {
    static State s;
    return s;
}

// Forgets the recognisers and the finger records, so gestures must be added after it. It leaves
// enable and the ignore list alone, and makes the helper only if setIsSelfUpdate(true) came first.
void InputControl::init() {
    State& s = state();
    s.fingers.clear();
    s.wheelFingers.clear();
    s.checkGestureList.clear();
    if (s.isSelfUpdate && !(s.inputGameObject && s.inputGameObject->alive())) {
        s.inputGameObject = engine::GameObject::create("inputControl");
        s.inputGameObject->addComponent<InputControlHelper>();
    }
}

void InputControl::reset() {
    State& s = state();
    s.enable = false;
    s.isSelfUpdate = false;
    if (s.inputGameObject) {
        engine::GameObject::destroy(s.inputGameObject);
        s.inputGameObject.reset();
    }
}

void InputControl::update(float) {
    State& s = state();
    if (!s.enable || (s.isSelfUpdate && !(s.inputGameObject && s.inputGameObject->alive()))) {
        return;
    }
    s.fingersList.clear();
    if (engine::Input::touchCount() > 0) {
        processTouchInput();
    } else {
        processMouseInput();
    }
    processGesture();
}

bool InputControl::addGesture(const std::shared_ptr<GestureRecognizer>& gesture) {
    auto& list = state().checkGestureList;
    if (!gesture || gesture->name == GestureEnum::None ||
        std::find(list.begin(), list.end(), gesture) != list.end()) {
        return false;
    }
    list.push_back(gesture);
    return true;
}

void InputControl::removeGesture(const std::shared_ptr<GestureRecognizer>& gesture) {
    if (gesture && gesture->name != GestureEnum::None) {
        std::erase(state().checkGestureList, gesture);
    }
}

void InputControl::addIgnoreObject(const std::shared_ptr<engine::GameObject>& go) {
    auto& list = state().ignoreList;
    std::erase_if(list, [](const auto& held) { return held.expired(); });
    if (go && std::none_of(list.begin(), list.end(), [&](const auto& held) { return held.lock() == go; })) {
        list.push_back(go);
    }
}

// True means the pointer is to be left out: it is over an object that is not on the ignore list.
// Objects on that list let pointers through to the gestures.
bool InputControl::checkIgnore(int pointerId) {
    if (!engine::EventSystem::IsPointerOverGameObject(pointerId)) {
        return false;
    }
    const auto entered = engine::EventSystem::currentEnteredObject(pointerId);
    const auto& list = state().ignoreList;
    return std::none_of(list.begin(), list.end(), [&](const auto& held) { return held.lock() == entered; });
}

bool InputControl::enable() {
    return state().enable;
}

void InputControl::setEnable(bool value) {
    state().enable = value;
}

bool InputControl::isSelfUpdate() {
    return state().isSelfUpdate;
}

void InputControl::setIsSelfUpdate(bool value) {
    state().isSelfUpdate = value;
}

std::shared_ptr<engine::GameObject> InputControl::inputGameObject() {
    return state().inputGameObject;
}

const FingerList& InputControl::fingersList() {
    return state().fingersList;
}

float InputControl::frameClock() {
    return static_cast<float>(engine::Time::unscaledTime());
}

bool InputControl::getFingerById(FingerTable& table, int id, std::shared_ptr<Finger>& finger) {
    // Indexing adds an empty entry for a new id, which is then filled, so finger is set on return
    // either way and the result only tells whether it is new.
    auto& record = table[id];
    const bool made = !record;
    if (made) {
        record = std::make_shared<Finger>(id);
    }
    finger = record;
    return made;
}

void InputControl::processTouchInput() {
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        const engine::Pointer& touch = engine::Input::getTouch(i);
        if (!checkIgnore(touch.id)) {
            state().fingersList.push_back(GetTouchFingerData(touch));
        }
    }
}

void InputControl::processMouseInput() {
    if (checkIgnore(-1)) {
        return;
    }
    FingerList& list = state().fingersList;
    // A wheel step reaches the pinch as two fingers spreading by 10 pixels a step.
    const float s = engine::Input::mouseScrollDelta().y;
    if (!engine::Mathf::Approximately(s, 0.0f)) {
        // The record starts from a zero position. A step of 2 puts the fingers at 10 and -10 with
        // deltas 10 and -10: both were at 0, so the gap grows from 0 to 20. A step of -2 puts them
        // at -10 and 10 with the same deltas: they were at -20 and 20, so the gap shrinks from 40
        // to 20.
        const auto first = GetMouseWheelFigerData(0);
        first->position.x += 5 * s;
        first->deltaPosition.x = std::fabs(5 * s);
        const auto second = GetMouseWheelFigerData(1);
        second->position = -first->position;
        second->deltaPosition = -first->deltaPosition;
        list.push_back(first);
        list.push_back(second);
    }
    if (engine::Input::getMouseButtonDown(0)) {
        list.push_back(GetMouseFingerData(0, FingerPhase::Began));
    } else if (engine::Input::getMouseButtonUp(0)) {
        list.push_back(GetMouseFingerData(0, FingerPhase::Ended));
    } else if (engine::Input::getMouseButton(0)) {
        const auto held = GetMouseFingerData(0, FingerPhase::Moved);
        // More than one pixel, compared squared: a move of (1, 0) gives 1 and is left out, (1, 1)
        // gives 2 and is reported.
        if (held->deltaPosition.sqrMagnitude() > 1) {
            list.push_back(held);
        }
    }
}

void InputControl::processGesture() {
    const FingerList& fingers = state().fingersList;
    if (fingers.empty()) {
        return;
    }
    // A callback may add or remove recognisers; this frame goes to those registered now.
    const auto gestures = state().checkGestureList;
    for (const auto& gesture : gestures) {
        gesture->update(fingers);
    }
}

std::shared_ptr<Finger> InputControl::GetTouchFingerData(const engine::Pointer& touch) {
    std::shared_ptr<Finger> finger;
    getFingerById(state().fingers, touch.id, finger);
    // Start position and time are set on the press alone and then stay, so a recogniser can
    // measure the whole gesture against them.
    if (touch.pressed) {
        finger->reset();
        finger->phase = FingerPhase::Began;
        finger->startPosition = touch.position;
        finger->startTime = frameClock();
    }
    finger->phase = phaseOf(touch);
    finger->deltaTime = engine::Time::unscaledDeltaTime();
    finger->deltaPosition = touch.delta;
    finger->position = touch.position;
    finger->tapCount = 1;
    return finger;
}

std::shared_ptr<Finger> InputControl::GetMouseFingerData(int id, FingerPhase tp) {
    std::shared_ptr<Finger> finger;
    getFingerById(state().fingers, id, finger);
    const engine::Vector2 mouse = engine::Input::mousePosition();
    const float now = frameClock();
    if (tp == FingerPhase::Began) {
        finger->reset();
        finger->phase = FingerPhase::Began;
        finger->startPosition = mouse;
        finger->startTime = now;
        finger->deltaTime = 0;
        finger->deltaPosition = {};
        finger->position = mouse;
    } else {
        finger->phase = tp;
        // The differences are taken before lastTime and position are overwritten: a press at 2.0 s
        // and a move at 2.25 s give a deltaTime of 0.25.
        finger->deltaTime = now - finger->lastTime;
        finger->deltaPosition = mouse - finger->position;
        finger->position = mouse;
    }
    // From the press, so the first move's deltaTime is the time since the press.
    finger->lastTime = now;
    finger->tapCount = 1;
    return finger;
}

std::shared_ptr<Finger> InputControl::GetMouseWheelFigerData(int id) {
    std::shared_ptr<Finger> finger;
    const bool made = getFingerById(state().wheelFingers, id, finger);
    // Clears the position left by the last wheel step, so the caller's offset is added to zero.
    finger->reset();
    const float now = frameClock();
    finger->phase = FingerPhase::Moved;
    finger->position = {};
    if (made) {
        finger->startPosition = {};
        finger->startTime = now;
        finger->deltaTime = 0;
        finger->deltaPosition = {};
        finger->tapCount = 1;
    } else {
        finger->deltaTime = now - finger->lastTime;
    }
    finger->lastTime = now;
    return finger;
}

} // namespace library
