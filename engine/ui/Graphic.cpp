/*
 * Requires a RectTransform when a graphic wakes and looks up its canvas on each call.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::awake() {
    requireRectTransform(gameObject());
}

Canvas* Graphic::canvas() const {
    return gameObject().getComponentInParent<Canvas>().get();
}

} // namespace engine
