#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace editor {

class RoadNode;
class WayPointPath;
class WayPointPathNode;

// The way-point graph of the opened map as the roads panel edits it: the graph itself and one
// handle per node, under the graph object's parent, each labelled with its node's index.
class WayPointComponent final : public engine::Component {
public:
    std::shared_ptr<WayPointPath> wpp;
    std::shared_ptr<RoadNode> selectNode;
    std::vector<std::shared_ptr<RoadNode>> _roadNodes;

    // A handle for `node` at (p.x, 0, p.y), appended; it becomes the selected one. Null (logged)
    // when the handle template cannot be made.
    std::shared_ptr<RoadNode> addNodeItem(const std::shared_ptr<WayPointPathNode>& node, engine::Vector2 p);
    // As addNodeItem, inserted right after the selected handle (first without one).
    std::shared_ptr<RoadNode> insertNodeItem(engine::Vector2 p,
                                             const std::shared_ptr<WayPointPathNode>& node);
    // Drops the selected handle. Every label is renumbered: the nodes after a removed one move
    // down in the graph's list.
    void removeNodeItem();
    // The handles of `merged` go; one for `node` is added and selected; every label is renumbered.
    void mergeNodeItem(const std::shared_ptr<WayPointPathNode>& node,
                       const std::vector<std::shared_ptr<WayPointPathNode>>& merged);
    // Selects one of this graph's handles and moves its node; other handles are ignored.
    void moveNode(RoadNode& rn, engine::Vector2 p);
    int getNodeItemIndex(const RoadNode& rn) const;
    void updateTexts();

protected:
    void onDestroy() override;

private:
    std::shared_ptr<RoadNode> makeNode(const std::shared_ptr<WayPointPathNode>& node, engine::Vector2 p);
};

} // namespace editor
