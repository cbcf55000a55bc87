#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <memory>

namespace engine {

class GameObject;

// What a pointer handler learns about one pointer event, on screens and on scene objects alike.
struct PointerEventData {
    int pointerId = 0; // 0 the mouse, 1 and up the fingers
    int button = 1;    // SDL numbering: 1 left, 2 middle, 3 right
    Vector2 position;  // window pixels, y down
    Vector2 pressPosition;
    Vector2 delta; // movement since the previous event of this pointer
    Vector2 scrollDelta;
    bool dragging = false;
    Vector3 worldPosition;                  // hit point on a scene object's collider (world space)
    std::weak_ptr<GameObject> pointerPress; // what the press went down on
    std::weak_ptr<GameObject> pointerEnter; // what the pointer is over now
    bool used = false;                      // set by a handler to stop further handling of this event
};

} // namespace engine
