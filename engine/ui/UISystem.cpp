/*
 * Finds the top canvases of the current scene, sorts them back to front and walks each tree,
 * passing geometry, alpha, pointer flags and clip down from parent to child. Layout, drawing and
 * hit testing are all visitors of that one walk, so they agree on order and placement. Nothing is
 * cached between walks: each one searches for the canvases and computes the geometry again. Only
 * the visit counter outlives a call.
 */
#include "engine/ui/UISystem.h"

#include "engine/render/Renderer.h"
#include "engine/scene/InstanceRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Shared by the canvas search and the tree walk and never reset here, so callers compare two
// readings.
std::size_t& visitedNodes() {
    static std::size_t count = 0;
    return count;
}

// The root of a UI tree: its object's canvas, enabled, with no rect above it.
bool isTreeRoot(const GameObject& object) {
    const auto canvas = object.getComponent<Canvas>();
    if (!canvas || !canvas->enabled()) {
        return false;
    }
    const auto rect = object.getComponent<RectTransform>();
    return !rect || rect->parentRect() == nullptr;
}

// A canvas inside another UI tree is drawn as part of that tree, not on its own.
bool isTopCanvas(const Canvas& canvas) {
    const GameObject& object = canvas.gameObject();
    // An object counts once: a second canvas on it is not the one getComponent returns and is
    // passed over.
    if (object.getComponent<Canvas>().get() != &canvas || !isTreeRoot(object)) {
        return false;
    }
    // Climbs through plain objects too, so a canvas stays nested even when objects without a rect
    // lie between it and the outer tree.
    for (const Transform* t = object.transform().parent(); t != nullptr; t = t->parent()) {
        if (isTreeRoot(t->gameObject())) {
            return false;
        }
    }
    return true;
}

// Sibling indices from the top of the scene down to `object`: the scene's depth-first order.
std::vector<std::size_t> scenePath(const GameObject& object) {
    std::vector<std::size_t> path;
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        path.push_back(t->siblingIndex());
    }
    std::reverse(path.begin(), path.end());
    return path;
}

// The upright box round the four corners. A rotated rect gets a box larger than itself, which is
// what a rotated mask then clips to.
Rect boundsOf(const RectGeometry& geometry) {
    const auto corners = geometry.corners();
    Vector2 lo = corners[0];
    Vector2 hi = corners[0];
    for (const Vector2& c : corners) {
        lo = Vector2::Min(lo, c);
        hi = Vector2::Max(hi, c);
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

Rect intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin());
    const float y0 = std::max(a.yMin(), b.yMin());
    // The outer max keeps the size from going negative when the rects do not meet: 0..10 and
    // 20..30 give x0 = 20 and an end of max(20, 10) = 20, so the width is 0.
    return Rect::MinMaxRect(x0, y0, std::max(x0, std::min(a.xMax(), b.xMax())),
                            std::max(y0, std::min(a.yMax(), b.yMax())));
}

void visitNode(const UINode& node, const std::function<void(const UINode&)>& visit) {
    ++visitedNodes();
    // The visitor runs before the children's geometry is computed, so what a layout controller
    // changes on them here already counts when they are reached in the same walk.
    visit(node);
    const Transform& t = node.object.transform();
    for (std::size_t i = 0; i < t.childCount(); ++i) {
        const auto child = t.childObject(i);
        // Skipping a child skips its whole subtree.
        if (!child->activeSelf() || !child->alive()) {
            continue;
        }
        const auto rect = child->getComponent<RectTransform>();
        // A child without a rect takes its parent's geometry unchanged, so rects further down are
        // still placed against the nearest one above.
        UINode next{*child,
                    rect ? RectTransform::childGeometry(node.geometry, *rect) : node.geometry,
                    node.alpha,
                    node.blocksRaycasts,
                    node.interactable,
                    node.clip};
        if (const auto group = child->getComponent<CanvasGroup>()) {
            // Alphas multiply, 0.5 under 0.5 giving 0.25, while a flag once false stays false for
            // everything below.
            next.alpha *= group->alpha;
            next.blocksRaycasts = next.blocksRaycasts && group->blocksRaycasts;
            next.interactable = next.interactable && group->interactable;
        }
        // Set on the child before it is visited, so a mask clips its own graphics as well as its
        // descendants. Nested masks can only narrow the clip.
        if (rect && child->getComponent<RectMask>()) {
            const Rect bounds = boundsOf(next.geometry);
            next.clip = next.clip ? intersect(*next.clip, bounds) : bounds;
        }
        visitNode(next, visit);
    }
}

void setClip(Renderer& renderer, const std::optional<Rect>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer.native(), nullptr);
        return;
    }
    // Edges round outward so partly covered pixels are kept: 10.4 to 20.2 becomes x = 10 with
    // width 21 - 10 = 11.
    const int x0 = static_cast<int>(std::floor(clip->xMin()));
    const int y0 = static_cast<int>(std::floor(clip->yMin()));
    const SDL_Rect r{x0, y0, static_cast<int>(std::ceil(clip->xMax())) - x0,
                     static_cast<int>(std::ceil(clip->yMax())) - y0};
    SDL_RenderSetClipRect(renderer.native(), &r);
}

} // namespace

std::vector<std::shared_ptr<Canvas>> UISystem::canvases() {
    std::vector<std::shared_ptr<Canvas>> found;
    if (!Scene::hasCurrent()) {
        return found;
    }
    InstanceRegistry<Canvas>::forEachLive(Scene::current(), [&](Canvas& canvas) {
        ++visitedNodes();
        if (isTopCanvas(canvas)) {
            found.push_back(std::static_pointer_cast<Canvas>(canvas.shared_from_this()));
        }
    });
    if (found.size() < 2) {
        return found;
    }
    struct Placed {
        std::shared_ptr<Canvas> canvas;
        std::vector<std::size_t> path;
    };
    // Paths are built once per canvas, not in the comparator, since each one climbs to the top of
    // the scene.
    std::vector<Placed> placed;
    for (auto& canvas : found) {
        placed.push_back({canvas, scenePath(canvas->gameObject())});
    }
    std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        if (a.canvas->sortingOrder != b.canvas->sortingOrder) {
            return a.canvas->sortingOrder < b.canvas->sortingOrder;
        }
        // Compared index by index, so {0, 2} comes before {1}, and an object's path before those
        // of its descendants.
        return a.path < b.path;
    });
    std::transform(placed.begin(), placed.end(), found.begin(),
                   [](Placed& p) { return std::move(p.canvas); });
    return found;
}

void UISystem::forEachNode(const std::function<void(const UINode&)>& visit) {
    for (const auto& canvas : canvases()) {
        GameObject& object = canvas->gameObject();
        UINode root{object, canvas->rootGeometry(), 1.0f, true, true, std::nullopt};
        // visitNode reads groups from children only, so the root's own group is applied here.
        if (const auto group = object.getComponent<CanvasGroup>()) {
            root.alpha = group->alpha;
            root.blocksRaycasts = group->blocksRaycasts;
            root.interactable = group->interactable;
        }
        visitNode(root, visit);
    }
}

void UISystem::updateLayout() {
    forEachNode([](const UINode& node) {
        for (const auto& controller : node.object.getComponents<ILayoutController>()) {
            // A controller that is not also a Component makes this cast throw, outside the guard
            // below.
            auto& component = dynamic_cast<Component&>(*controller);
            if (component.enabled()) {
                Scene::guarded("applyLayout", component, [&] { controller->applyLayout(); });
            }
        }
    });
}

void UISystem::draw(Renderer& renderer) {
    Canvas::setScreenSize({static_cast<float>(renderer.width()), static_cast<float>(renderer.height())});
    // Layout is a full walk of its own before drawing, so the drawing walk computes its geometry
    // from finished positions.
    updateLayout();
    // The clip last given to the renderer, so it is set only on a change. Starting from none
    // relies on the renderer having no clip on entry.
    std::optional<Rect> clip;
    forEachNode([&](const UINode& node) {
        for (const auto& graphic : node.object.getComponents<Graphic>()) {
            if (!graphic->enabled()) {
                continue;
            }
            if (node.clip != clip) {
                clip = node.clip;
                setClip(renderer, clip);
            }
            Scene::guarded("draw", *graphic, [&] { graphic->draw(renderer, node.geometry, node.alpha); });
        }
    });
    // Otherwise the last mask's clip would also cut whatever is drawn afterwards.
    setClip(renderer, std::nullopt);
}

std::shared_ptr<GameObject> UISystem::raycast(Vector2 screen) {
    std::shared_ptr<GameObject> top;
    forEachNode([&](const UINode& node) {
        // Only blocksRaycasts is asked, not interactable or alpha: a non-interactable or fully
        // transparent object still takes the hit.
        if (!node.blocksRaycasts || (node.clip && !node.clip->Contains(screen))) {
            return;
        }
        for (const auto& graphic : node.object.getComponents<Graphic>()) {
            // The point is taken back into the rect's own space, so rotated and scaled rects are
            // tested exactly, not by their bounds.
            if (graphic->enabled() && graphic->raycastTarget &&
                node.geometry.rect.Contains(node.geometry.toScreen.inverse().apply(screen))) {
                // Later nodes are drawn in front, so each hit replaces the one before. The return
                // leaves this node only; the walk goes on.
                top = node.object.shared_from_this();
                return;
            }
        }
    });
    return top;
}

std::size_t UISystem::nodesVisited() {
    return visitedNodes();
}

bool UISystem::groupsAllowInteraction(const GameObject& object) {
    // Climbs to the top of the scene without stopping at a canvas.
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        const auto group = t->gameObject().getComponent<CanvasGroup>();
        if (group && !group->interactable) {
            return false;
        }
    }
    return true;
}

} // namespace engine
