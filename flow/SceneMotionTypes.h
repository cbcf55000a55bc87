#pragma once

namespace flow {

// Registers the decoration helpers (SimpleBillboard, YFloatAnimation, YRotationAnimation,
// SimpleScale, RandomLayout) with the component registry, so templates can name them.
class SceneMotionTypes final {
public:
    SceneMotionTypes() = delete;

    // Safe to call again.
    static void registerAll();
};

} // namespace flow
