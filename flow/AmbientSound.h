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
    // The first showing waits for start: a scene part is made before the sound manager is up.
    void onEnable() override;
    void start() override;
    void onDisable() override;

private:
    void play();

    bool begun = false;
};

} // namespace flow
