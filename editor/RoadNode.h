#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "library/screens/TemplateLinks.h"

#include <functional>
#include <memory>

namespace engine {
class TextMesh;
} // namespace engine

namespace editor {

class WayPointPath;
class WayPointPathNode;

// A draggable handle of the roads panel: one per control point of a curve road and one per node
// of the way-point graph. Dragged, it follows the scene point under the pointer on the ground
// (its own collider left out of the ray); tapped or dragged, it reports its map point to `call`.
class RoadNode final : public engine::Component,
                       public engine::IPointerClickHandler,
                       public engine::IDragHandler {
public:
    using Call = std::function<void(RoadNode&, engine::Vector2)>;

    static inline const std::string kPrefabPath = "assets/gamelogic/res/prefab/map/cube.prefab";

    // The graph whose live node list numbers this handle's label; set on graph handles only.
    // Held weakly: the graph goes with its object, the handles may outlive it by a frame.
    std::weak_ptr<WayPointPath> list;
    std::shared_ptr<engine::TextMesh> t;
    // The graph node of a graph handle; none on curve handles.
    std::weak_ptr<WayPointPathNode> node;
    Call call;
    engine::Vector2 pos;

    // With a `call`: `pos` becomes the handle's ground point (x, z), a graph handle's label is
    // renumbered, and `call` is told.
    void updatePos();
    // A graph handle's label shows its node's index in the graph's node list ("" once the node
    // is gone); curve handles keep the template's label.
    void updateText();

    void OnPointerClick(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;

    library::TemplateLinks links;

protected:
    void start() override;
};

} // namespace editor
