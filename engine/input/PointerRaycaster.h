#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class GameObject;

struct PointerHit {
    std::shared_ptr<GameObject> target;
    Vector3 worldPosition;
    float distance = 0;
};

// Finds what lies under a screen point. The UI's raycaster is asked first; when it hits
// nothing, the world raycasters (colliders seen by a camera) are asked, so a screen widget
// always blocks the battlefield beneath it.
class PointerRaycaster {
public:
    PointerRaycaster();
    virtual ~PointerRaycaster();
    PointerRaycaster(const PointerRaycaster&) = delete;
    PointerRaycaster& operator=(const PointerRaycaster&) = delete;

    // The nearest hit at `screen` (window pixels, y down), if any.
    virtual std::optional<PointerHit> raycast(Vector2 screen) const = 0;

    // Every live world raycaster, in creation order.
    static const std::vector<const PointerRaycaster*>& all();
};

} // namespace engine
