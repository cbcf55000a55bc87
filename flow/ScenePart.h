#pragma once

#include "engine/scene/Component.h"

#include <any>
#include <string>

namespace flow {

// A part of the first scene kept as an object template in the bundles (the world map), since
// the bundles only arrive with the content update: it is made under this object as soon as
// the update is complete, before the game starts and looks for it.
class ScenePart final : public engine::Component {
public:
    // The template's resource path.
    std::string path;

    void contentReady(const std::string& eventName, std::any& data);

protected:
    void awake() override;
    void onDestroy() override;
};

} // namespace flow
