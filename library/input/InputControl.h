#pragma once

#include "library/input/Finger.h"
#include "library/input/GestureRecognizer.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
struct Pointer;
} // namespace engine

namespace library {

// The library's pointer collector and gesture dispatcher. Once a frame it turns the touches (or,
// without touches, the mouse and its wheel) into Finger records, leaves out pointers over the
// UI unless the object under them is registered as see-through, and hands the frame's fingers
// to every registered recogniser. Switched off (enable false) in this game, where taps reach
// the screens through the UI's own pointer events; start-up calls init and the frame pump
// update.
class InputControl final {
public:
    // Forgets every finger record and recogniser; with isSelfUpdate, makes the object
    // "inputControl" that drives update.
    static void init();
    // Off, not self-updating, and the "inputControl" object destroyed.
    static void reset();
    // The frame's step; `delayTime` is not used.
    static void update(float delayTime);

    // False for a recogniser of kind None or one registered already.
    static bool addGesture(const std::shared_ptr<GestureRecognizer>& gesture);
    static void removeGesture(const std::shared_ptr<GestureRecognizer>& gesture);
    // Pointers over `go` reach the recognisers although it is UI.
    static void addIgnoreObject(const std::shared_ptr<engine::GameObject>& go);
    // True to leave the pointer out: it is over a UI object not registered as see-through.
    // -1 is the mouse.
    static bool checkIgnore(int pointerId);

    static bool enable();
    static void setEnable(bool value);
    static bool isSelfUpdate();
    static void setIsSelfUpdate(bool value);
    static std::shared_ptr<engine::GameObject> inputGameObject();
    // The fingers reported this frame.
    static const FingerList& fingersList();
    // Seconds since the application started, as of this frame, unscaled so a paused game still
    // times presses. The recognisers' clock.
    static float frameClock();

private:
    struct State;
    static State& state();
    using FingerTable = std::map<int, std::shared_ptr<Finger>>;
    // True when the record was made now.
    static bool getFingerById(FingerTable& table, int id, std::shared_ptr<Finger>& finger);
    static void processTouchInput();
    static void processMouseInput();
    static void processGesture();
    static std::shared_ptr<Finger> GetTouchFingerData(const engine::Pointer& touch);
    static std::shared_ptr<Finger> GetMouseFingerData(int id, FingerPhase tp);
    static std::shared_ptr<Finger> GetMouseWheelFigerData(int id);
};

} // namespace library
