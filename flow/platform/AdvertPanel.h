#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <memory>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace flow {

// The desktop advert stand-in's full-screen advert: a dark panel over the game counting down
// its seconds of real time, with a skip button. Reports once, then removes itself.
class AdvertPanel final : public engine::Component {
public:
    // Null when the scene has no canvas to show it on. `finished` runs when the count reaches
    // zero, `skipped` when the player skips first.
    static std::shared_ptr<AdvertPanel> open(float seconds, std::function<void()> finished,
                                             std::function<void()> skipped);

    void skip();

protected:
    void update() override;
    void onDestroy() override;

private:
    void close(const std::function<void()>& report);
    void relabel();

    float remaining = 0;
    std::function<void()> finished;
    std::function<void()> skipped;
    std::shared_ptr<engine::Text> label;
    std::shared_ptr<engine::Button> skipButton;
    int skipListener = 0;
};

} // namespace flow
