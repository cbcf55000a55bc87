#include "app/TitleCard.h"

#include "engine/render/Renderer.h"
#include "library/assets/AssetBundleUpdate.h"
#include "library/framework/GameFramework.h"

#include <string>

namespace app {
namespace {

// What start-up is doing, so a player waiting on the content source sees why.
std::string startupStatus() {
    using library::AssetBundleUpdate;
    using library::GameFramework;
    if (GameFramework::state() == GameFramework::State::Failed) {
        return "Start-up failed";
    }
    if (GameFramework::state() == GameFramework::State::Running) {
        return "Ready";
    }
    switch (AssetBundleUpdate::phase()) {
    case AssetBundleUpdate::Phase::WaitingToRetry:
        return "Waiting for the content source (attempt " +
               std::to_string(AssetBundleUpdate::failedAttempts()) + ")";
    case AssetBundleUpdate::Phase::Downloading:
        return "Updating content: " + std::to_string(AssetBundleUpdate::pendingCount()) + " left";
    default:
        return "Loading";
    }
}

} // namespace

void drawTitleCard(engine::Renderer& renderer) {
    const float w = static_cast<float>(renderer.width());
    const float h = static_cast<float>(renderer.height());
    // Five element bands under the title: metal, wood, water, fire, earth.
    const engine::Color elements[] = {{0.85f, 0.85f, 0.8f, 1},
                                      {0.3f, 0.7f, 0.3f, 1},
                                      {0.2f, 0.45f, 0.85f, 1},
                                      {0.9f, 0.3f, 0.2f, 1},
                                      {0.75f, 0.6f, 0.3f, 1}};
    const float band = w / 5.0f;
    for (int i = 0; i < 5; ++i) {
        renderer.fillRect({band * static_cast<float>(i), h * 0.62f, band, h * 0.04f}, elements[i]);
    }
    renderer.drawRect({w * 0.2f, h * 0.2f, w * 0.6f, h * 0.34f}, {0.9f, 0.8f, 0.5f, 1});

    const auto drawCentred = [&](const std::string& text, float y, int size, engine::Color colour) {
        const engine::Vector2 extent = renderer.measureText(text, size);
        renderer.drawText(text, {(w - extent.x) * 0.5f, y}, size, colour);
    };
    drawCentred("Tallowfen", h * 0.26f, 72, {1, 0.92f, 0.7f, 1});
    drawCentred("五行 · 阴阳", h * 0.42f, 36, {0.9f, 0.9f, 0.9f, 1});
    drawCentred(startupStatus(), h * 0.72f, 24, {0.8f, 0.8f, 0.75f, 1});
    if (library::GameFramework::state() == library::GameFramework::State::Failed) {
        // The reason, word-wrapped to the window.
        std::string line;
        float y = h * 0.77f;
        const auto flush = [&] {
            drawCentred(line, y, 16, {0.9f, 0.5f, 0.45f, 1});
            y += 22;
            line.clear();
        };
        std::string word;
        const std::string reason = library::GameFramework::failure() + " ";
        for (const char c : reason) {
            if (c != ' ') {
                word += c;
                continue;
            }
            const std::string candidate = line.empty() ? word : line + " " + word;
            if (!line.empty() && renderer.measureText(candidate, 16).x > w * 0.9f) {
                flush();
                line = word;
            } else {
                line = candidate;
            }
            word.clear();
        }
        if (!line.empty()) {
            flush();
        }
        return;
    }
    drawCentred("Esc to quit", h * 0.8f, 22, {0.6f, 0.6f, 0.6f, 1});
}

} // namespace app
