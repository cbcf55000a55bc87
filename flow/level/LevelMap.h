#pragma once

#include "engine/scene/Component.h"
#include "library/screens/TemplateLinks.h"

#include <memory>
#include <vector>

namespace engine {
class LineRenderer;
}

namespace flow {

class LevelBtn;

// The world map of levels: the buttons placed along its path, one shown per map of the map
// collection in the collection's order, joined by a line. Each showing rebuilds it, so maps
// added in the editor and stars won in battle appear on the way back from them.
class LevelMap final : public engine::Component {
public:
    void updateMapList();

    // In path order.
    std::vector<std::shared_ptr<LevelBtn>> btns;
    std::shared_ptr<engine::LineRenderer> lr;
    library::TemplateLinks links;

protected:
    void awake() override;
    void onEnable() override { updateMapList(); }
};

} // namespace flow
