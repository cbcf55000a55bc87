#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Image;
}

namespace library {

enum class AnimationPlayType : std::int32_t { once = 0, loop = 1, pingPong = 2 };

// Flips the sprite of the UI image on its object through `sprites` at a fixed frame interval:
// once, in a loop or back and forth. Starts by itself unless told otherwise; nothing else
// drives it. Runs on the frame's (scaled) time.
class UIAnimation final : public engine::Component {
public:
    // Seconds per frame.
    float frameInterval = 0.03f;
    std::shared_ptr<engine::Image> image;
    bool isAutoStart = true;
    bool isRun = false;
    // Position in the current cycle, 0 to 1.
    float percentage = 0;
    AnimationPlayType playType = AnimationPlayType::once;
    // The cycle runs from the last frame to the first.
    bool reversal = false;
    int spriteIndex = 0;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    // Seconds into the current cycle.
    float time = 0;
    float totalTime = 0;

    // Plays from the start; the sprite changes at the next frame.
    void play();
    // The frame shown stays.
    void stop() { isRun = false; }

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    int frameCount() const { return static_cast<int>(sprites.size()); }
    void show();
};

} // namespace library
