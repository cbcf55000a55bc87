#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {
class Tween;
}

namespace screens {

// A tutorial hand of the battle screen that slides towards what the player should tap: from
// where it stands to (300, 300) in 1 s, ten times over, then it goes. A press on it sends it away
// at once. Not the pointer record of the input library, which shares the name.
class Finger final : public engine::Component, public engine::IPointerDownHandler {
public:
    static constexpr float kSlideSeconds = 1.0f;
    static constexpr int kSlides = 10;

    // Starts the slides from the hand's present anchored position.
    void play();
    void OnPointerDown(engine::PointerEventData& data) override;

    std::shared_ptr<engine::Tween> _t;

protected:
    void onEnable() override { play(); }
    void onDisable() override { stop(); }
    void onDestroy() override { stop(); }

private:
    void stop();
};

} // namespace screens
