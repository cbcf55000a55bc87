#pragma once

#include "engine/math/Vector2.h"
#include "library/input/Finger.h"

#include <memory>
#include <vector>

namespace library {

enum class GestureEnum : int { None = 0, Pinch = 1, Swipe = 2, Rotation = 3, Tap = 4 };

// The fingers reported in one frame, in report order.
using FingerList = std::vector<std::shared_ptr<Finger>>;

// Base of the gesture recognisers InputControl hands each frame's fingers to. A recogniser
// runs when check accepts the frame; it reports through callbacks its owner sets.
class GestureRecognizer {
public:
    explicit GestureRecognizer(GestureEnum kind = GestureEnum::None) : name(kind) {}
    virtual ~GestureRecognizer() = default;

    // The recogniser's kind; InputControl does not register None.
    GestureEnum name;

    virtual int getNeedFingerCount() const { return 1; }
    // True when the frame has exactly the fingers this gesture needs.
    virtual bool check(const FingerList& fingers);
    virtual void execute(const FingerList& /*fingers*/) {}
    void update(const FingerList& fingers);

    // Signed degrees that the line from finger 1 to finger 0 turned since
    // it ran from `refPos1` to `refPos0`; 0 when either line has no length.
    static float SignedAngularGap(const Finger& finger0, const Finger& finger1, engine::Vector2 refPos0,
                                  engine::Vector2 refPos1);

protected:
    // Two fingers, both moving, in directions whose dot product is below `minDOT`.
    static bool fingersMoveApart(const FingerList& fingers, float minDOT);
    // Where each finger was at its last report.
    static engine::Vector2 previousPosition(const Finger& finger) {
        return finger.position - finger.deltaPosition;
    }
};

} // namespace library
