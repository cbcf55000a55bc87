#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectGeometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Canvas;
class GameObject;
class Renderer;

// One active object of a UI tree as the walk reaches it, with what its ancestors impose.
struct UINode {
    GameObject& object;
    RectGeometry geometry;
    float alpha = 1.0f;         // product of the canvas groups' alphas
    bool blocksRaycasts = true; // false under a group that lets the pointer through
    bool interactable = true;   // false under a non-interactable group
    std::optional<Rect> clip;   // window pixels, under a RectMask
};

// Walks the current scene's canvases: lays them out, draws them and finds what the pointer hits.
// Canvases go in sortingOrder, then scene order; within one, depth-first with the last sibling
// in front. The canvases come from their registry, so the world's objects are never visited.
class UISystem final {
public:
    // Called by the main loop after the world is drawn; also follows the renderer's size.
    static void draw(Renderer& renderer);
    static void updateLayout();
    // The front-most active raycast target under `screen` (window pixels), or null.
    static std::shared_ptr<GameObject> raycast(Vector2 screen);

    static std::vector<std::shared_ptr<Canvas>> canvases();
    // Every active object under the canvases, in drawing order, parents before children.
    static void forEachNode(const std::function<void(const UINode&)>& visit);
    // Objects the UI passes have looked at so far, canvases sought and UI objects walked: bound
    // by the size of the UI, whatever the world holds. Tests compare it before and after.
    static std::size_t nodesVisited();
    // False when a canvas group above `object` (or on it) is not interactable.
    static bool groupsAllowInteraction(const GameObject& object);
};

} // namespace engine
