#pragma once

#include "flow/FrameListAnimation.h"

#include <memory>
#include <vector>

namespace engine {
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace flow {

// Flips the sprite of its object's SpriteRenderer through `sprites` at a fixed frame interval:
// once, in a loop or back and forth. Used by battle effects and units; runs while the game is
// paused.
class SpriteAnimation final : public FrameListAnimation<SpriteAnimation> {
public:
    // The frames, set on the object.
    std::vector<std::shared_ptr<engine::Sprite>> sprites;

    // Shows frame `index` when it is in the list and the object has a sprite renderer; else
    // nothing.
    void updateSprite(int index);

private:
    friend class FrameListAnimation<SpriteAnimation>;
    int frameCount() const { return static_cast<int>(sprites.size()); }
    void showFrame(int index) { updateSprite(index); }
    void lookUpRenderer();
    void dropFrames();

    std::shared_ptr<engine::SpriteRenderer> _spriteRenderer;
};

} // namespace flow
