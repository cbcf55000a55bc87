#include "library/widgets/UIAnimation.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"

#include <spdlog/spdlog.h>

namespace library {

void UIAnimation::play() {
    isRun = true;
    spriteIndex = 0;
    time = 0;
    totalTime = frameInterval * static_cast<float>(frameCount());
}

void UIAnimation::start() {
    spriteIndex = 0;
    totalTime = frameInterval * static_cast<float>(frameCount());
    image = getComponent<engine::Image>();
    if (!image) {
        spdlog::error("{}:{}: UIAnimation on '{}' has no image", __FILE__, __LINE__, gameObject().name());
        return;
    }
    // Without frames there is nothing to show or play.
    if (sprites.empty()) {
        return;
    }
    show();
    if (isAutoStart) {
        isRun = true;
    }
}

void UIAnimation::update() {
    if (!isRun || !image || sprites.empty()) {
        return;
    }
    const int frames = frameCount();
    totalTime = frameInterval * static_cast<float>(frames);
    if (!(totalTime > 0)) {
        return;
    }
    time += engine::Time::deltaTime();
    bool stopped = false;
    if (time > totalTime) {
        // Once a frame only: a frame longer than two cycles leaves time past the cycle.
        time -= totalTime;
        switch (playType) {
        case AnimationPlayType::once:
            isRun = false;
            stopped = true;
            break;
        case AnimationPlayType::pingPong:
            reversal = !reversal;
            break;
        case AnimationPlayType::loop:
            break;
        }
    }
    percentage = reversal ? 1 - time / totalTime : time / totalTime;
    const float position = percentage * static_cast<float>(frames);
    // Past either end of the cycle (a very long frame) shows the first frame.
    spriteIndex = position >= 0 && position < static_cast<float>(frames) ? static_cast<int>(position) : 0;
    if (stopped) {
        spriteIndex = reversal ? 0 : frames - 1;
    }
    show();
}

void UIAnimation::onDestroy() {
    isRun = false;
    sprites.clear();
    image.reset();
}

void UIAnimation::show() {
    image->sprite = sprites[static_cast<std::size_t>(spriteIndex)];
    image->SetNativeSize();
}

} // namespace library
