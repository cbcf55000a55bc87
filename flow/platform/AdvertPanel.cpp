/*
 * Shows a full-screen advert panel that counts down in real time and ends in one of two ways: the
 * time runs out, or the player presses Skip. open builds the whole panel in code under the first
 * canvas found, update counts and relabels, and both endings meet in close, which destroys the
 * object and reports through the matching callback.
 */
#include "flow/platform/AdvertPanel.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace flow {
namespace {

// Takes the first living root that has a canvas, so the order of the scene's roots decides when
// there are several.
std::shared_ptr<engine::Canvas> findCanvas() {
    for (const auto& root : engine::Scene::current().rootObjects()) {
        if (auto canvas = root->alive() ? root->getComponentInChildren<engine::Canvas>() : nullptr) {
            return canvas;
        }
    }
    return nullptr;
}

std::shared_ptr<engine::GameObject> child(const std::string& name, engine::GameObject& parent) {
    auto object = engine::GameObject::create(name);
    object->transform().setParent(&parent.transform(), false);
    engine::requireRectTransform(*object);
    return object;
}

std::shared_ptr<engine::Text> labelOn(engine::GameObject& object, int fontSize) {
    auto text = child("Text", object)->addComponent<engine::Text>();
    engine::RectTransform& rect = engine::requireRectTransform(text->gameObject());
    // Anchored to the parent's corners with no extra size, the label fills its parent and the text
    // sits in the middle.
    rect.setAnchors({0, 0}, {1, 1});
    rect.setSizeDelta({0, 0});
    text->fontSize = fontSize;
    text->alignment = engine::TextAnchor::MiddleCenter;
    return text;
}

} // namespace

// Without a canvas the result is null and neither callback is called, so the caller has to handle
// that case itself.
std::shared_ptr<AdvertPanel> AdvertPanel::open(float seconds, std::function<void()> finished,
                                               std::function<void()> skipped) {
    const auto canvas = findCanvas();
    if (!canvas) {
        return nullptr;
    }
    auto object = child("AdvertPanel", canvas->gameObject());
    engine::RectTransform& rect = engine::requireRectTransform(*object);
    rect.setAnchors({0, 0}, {1, 1});
    rect.setSizeDelta({0, 0});
    // Covers the screens under it and takes their clicks.
    object->addComponent<engine::Image>()->color = engine::Color(0.05f, 0.05f, 0.1f, 0.92f);
    auto panel = object->addComponent<AdvertPanel>();
    panel->remaining = seconds;
    panel->finished = std::move(finished);
    panel->skipped = std::move(skipped);
    panel->label = labelOn(*object, 32);

    auto button = child("SkipButton", *object);
    engine::RectTransform& buttonRect = engine::requireRectTransform(*button);
    // Both anchors sit on the panel's top right corner, and the negative offsets bring the button
    // inwards from there.
    buttonRect.setAnchors({1, 1}, {1, 1});
    buttonRect.setAnchoredPosition({-90, -50});
    buttonRect.setSizeDelta({140, 50});
    button->addComponent<engine::Image>()->color = engine::Color(0.3f, 0.3f, 0.35f);
    panel->skipButton = button->addComponent<engine::Button>();
    labelOn(*button, 20)->text = "Skip";
    // Held weakly so that the listener does not keep the panel alive.
    const std::weak_ptr<AdvertPanel> self = panel;
    panel->skipListener = panel->skipButton->onClick.addListener([self] {
        if (const auto p = self.lock(); p && p->alive()) {
            p->skip();
        }
    });
    // Shows the full time at once instead of leaving the label empty until the first update.
    panel->relabel();
    return panel;
}

void AdvertPanel::skip() {
    close(skipped);
}

void AdvertPanel::update() {
    // Real time: the game may be paused or slowed while the advert runs.
    remaining -= engine::Time::unscaledDeltaTime();
    // A panel opened with 0 seconds or less finishes on its first update.
    if (remaining <= 0) {
        close(finished);
        return;
    }
    relabel();
}

void AdvertPanel::onDestroy() {
    skipButton->onClick.removeListener(skipListener);
}

void AdvertPanel::close(const std::function<void()>& report) {
    // A panel already destroyed reports nothing more, so a skip and a run-out cannot both be
    // reported.
    if (!alive()) {
        return;
    }
    engine::GameObject::destroy(gameObjectPtr());
    if (report) {
        report();
    }
}

void AdvertPanel::relabel() {
    // Rounded up, so 4.2 seconds left shows 5 and the last second shows 1, not 0.
    label->text = "Advert  " + std::to_string(static_cast<int>(std::ceil(remaining)));
}

} // namespace flow
