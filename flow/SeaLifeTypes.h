#pragma once

namespace flow {

// Registers the world map's sky and sea creatures with the component registry, so templates can
// name them; the world map's own registration calls it.
class SeaLifeTypes final {
public:
    SeaLifeTypes() = delete;

    // Safe to call again.
    static void registerAll();
};

} // namespace flow
