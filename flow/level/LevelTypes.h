#pragma once

namespace flow {

// Registers the component types the battle map's templates may name: the level, its ground
// and road input, the road mesh builder and the standing pictures.
class LevelTypes final {
public:
    LevelTypes() = delete;

    // Safe to call again.
    static void registerAll();
};

} // namespace flow
