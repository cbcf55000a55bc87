#pragma once

namespace flow {

// Registers the component types the world map's templates may name: the level map, its
// buttons, the older grid selector and the scene's background sound.
class WorldMapTypes final {
public:
    WorldMapTypes() = delete;

    // Safe to call again.
    static void registerAll();
};

} // namespace flow
