#pragma once

namespace flow {

// Registers the flip-books (MeshAnimation, SpriteAnimation, UVAnimation) with the component
// registry, so effect and unit templates can name them.
class FrameAnimationTypes final {
public:
    FrameAnimationTypes() = delete;

    // Safe to call again.
    static void registerAll();
};

} // namespace flow
