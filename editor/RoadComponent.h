#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <vector>

namespace flow {
class CurveMeshBuilder;
} // namespace flow

namespace editor {

class RoadNode;

// One curve road of the roads panel: its builder holds the control points and the ribbon, and
// one handle per control point (handle i stands for point i) lies beside it under the road's
// parent. A tap on the ribbon selects the road through `call`.
class RoadComponent final : public engine::Component, public engine::IPointerClickHandler {
public:
    std::shared_ptr<flow::CurveMeshBuilder> cmb;
    std::function<void(RoadComponent&)> call;
    std::vector<std::shared_ptr<RoadNode>> _roadNodes;

    // A handle at (p.x, 0, p.y) reporting to moveNode, appended / inserted at `index` (clamped
    // to the list). Null (logged) when the handle template cannot be made.
    std::shared_ptr<RoadNode> addNodeItem(engine::Vector2 p);
    std::shared_ptr<RoadNode> insertNodeItem(engine::Vector2 p, int index);
    // An index outside the list is ignored.
    void removeNodeItem(int index);
    // Selects the handle's control point and moves it to p; a handle of another road is ignored.
    void moveNode(RoadNode& rn, engine::Vector2 p);
    int getNodeItemIndex(const RoadNode& rn) const;
    void showNode();
    void hideNode();
    void updateColor(engine::Color c);

    void OnPointerClick(engine::PointerEventData& data) override;

protected:
    void onDestroy() override;

private:
    std::shared_ptr<RoadNode> makeNode(engine::Vector2 p);
    void setNodesActive(bool active);
};

// A handle of the roads panel from its template, at (p.x, 0, p.y) under `parent` (the top of the
// scene for none); null (logged) when the template cannot be made.
std::shared_ptr<RoadNode> makeRoadNode(engine::Transform* parent, engine::Vector2 p);

} // namespace editor
