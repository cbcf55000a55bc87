/*
 * Supplies the frame list and the sprite renderer to the playback in its base template; until
 * lookUpRenderer has found a renderer, updateSprite does nothing.
 */
#include "flow/SpriteAnimation.h"

#include "engine/render/SpriteRenderer.h"

namespace flow {

void SpriteAnimation::updateSprite(int index) {
    if (index < 0 || index >= frameCount() || !_spriteRenderer) {
        return;
    }
    _spriteRenderer->sprite = sprites[static_cast<std::size_t>(index)];
    // Moves only together with the sprite, so a refused index leaves it unchanged.
    _frameIndex = index;
}

void SpriteAnimation::lookUpRenderer() {
    _spriteRenderer = getComponent<engine::SpriteRenderer>();
}

void SpriteAnimation::dropFrames() {
    sprites.clear();
    _spriteRenderer.reset();
}

} // namespace flow
