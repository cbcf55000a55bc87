#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace flow {

// A scene's background sound (the sea around the world map): plays while its object is shown
// and stops when it is hidden. The sound's row in the sound table loops it.
class AmbientSound final : public engine::Component {
public:
    std::string key;
    // Added to the row's own cap on simultaneous plays.
    int limit = 1;

protected:
    void onEnable() override;
    void onDisable() override;
};

} // namespace flow
