/*
 * Keeps a map from screen key to live object and drives opening and closing around it. Opening
 * looks up the template path, instantiates, records the object, parents it under the root and
 * plays its sound; closing drops the record first and destroys the object afterwards. With a
 * transition name the last steps move into a coroutine run as a task, otherwise they finish inside
 * the call. init has to come before the first openUI if screens are to sit under the root.
 */
#include "library/screens/UIManager.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "library/assets/AssetKinds.h"
#include "library/assets/BundleAssetResolver.h"
#include "library/events/EventCenter.h"
#include "library/framework/Task.h"
#include "library/screens/UIErrors.h"
#include "library/screens/UIEvent.h"
#include "library/screens/UIView.h"

#include <spdlog/spdlog.h>

namespace library {
namespace {

constexpr const char* kDefaultEffect = "UIEffectBase";

// An object without a UIView stays silent. Calling through the member pointer is still a virtual
// call, so a screen's own override is played.
void playScreenSound(engine::GameObject& screen, void (UIView::*play)()) {
    if (auto view = screen.getComponent<UIView>()) {
        ((*view).*play)();
    }
}

} // namespace

// Built on first use, so the maps exist even for a caller that registers a transition before init.
UIManager::State& UIManager::state() {
    static State s;
    return s;
}

void UIManager::init() {
    auto canvas = engine::Scene::current().find("Canvas");
    if (!canvas) {
        throw MissingCanvasError();
    }
    State& s = state();
    s.root = engine::GameObject::create("UIRoot");
    engine::RectTransform& rect = engine::requireRectTransform(*s.root);
    // Anchors at opposite corners with zero offsets stretch the root over the whole canvas.
    rect.setAnchors({0, 0}, {1, 1});
    rect.setOffsetMin({0, 0});
    rect.setOffsetMax({0, 0});
    s.root->transform().setParent(&canvas->transform(), false);
    // emplace leaves an existing entry alone, so a transition registered under this name before
    // init stays in force.
    s.uiEffects.emplace(kDefaultEffect, std::make_shared<UIEffectBase>());
}

std::shared_ptr<engine::GameObject> UIManager::openUI(const std::string& uiName,
                                                      const std::string& uiEffectName) {
    if (auto open = getUI(uiName)) {
        spdlog::info("已经打开了:{}", uiName);
        return open;
    }
    EventCenter::dispatchEvent(UIEvent::UIOpenStartEvent, uiName);
    const UIPathConfig row = GetUiPathConfig(uiName);
    auto instance = AssetBundleLoader::Load<engine::ObjectTemplate>(nullptr, row.Path)
                        ->instantiate(&BundleAssetResolver::shared());
    State& s = state();
    // Recorded before the sound and the end event, so a listener that asks getUI for this key
    // already finds the screen.
    s.uiGameObjects[uiName] = instance;
    AssetBundleLoader::setReferenceGameObject(instance, row.Path);
    if (s.root) {
        instance->transform().setParent(&s.root->transform(), false);
    } else {
        spdlog::error("UIManager::openUI({}) before init: the screen stays at the top of the scene", uiName);
    }
    playScreenSound(*instance, &UIView::playOpenAudio);
    if (uiEffectName.empty()) {
        EventCenter::dispatchEvent(UIEvent::UIOpenEndEvent, uiName);
        return instance;
    }
    // The transition's name is looked up inside the routine, so an unregistered one throws from
    // the task, after the screen has been recorded and shown.
    Task task(openRoutine(uiName, uiEffectName, instance));
    return instance;
}

void UIManager::closeUI(const std::string& uiName, const std::string& uiEffectName) {
    auto instance = getUI(uiName);
    if (!instance) {
        spdlog::info("已经关闭:{}", uiName);
        return;
    }
    EventCenter::dispatchEvent(UIEvent::UICloseStartEvent, uiName);
    // Erased before the sound and the transition: reopening the key while the old screen is still
    // closing builds a new instance instead of returning the outgoing one.
    state().uiGameObjects.erase(uiName);
    playScreenSound(*instance, &UIView::playCloseAudio);
    if (uiEffectName.empty()) {
        engine::GameObject::destroy(instance);
        EventCenter::dispatchEvent(UIEvent::UICloseEndEvent, uiName);
        return;
    }
    Task task(closeRoutine(uiName, uiEffectName, instance));
}

TaskRoutine UIManager::openRoutine(std::string uiName, std::string uiEffectName,
                                   std::shared_ptr<engine::GameObject> instance) {
    co_yield requireEffect(uiEffectName)->openEffect(instance);
    EventCenter::dispatchEvent(UIEvent::UIOpenEndEvent, uiName);
    co_yield engine::Wait::nextFrame();
}

TaskRoutine UIManager::closeRoutine(std::string uiName, std::string uiEffectName,
                                    std::shared_ptr<engine::GameObject> instance) {
    co_yield requireEffect(uiEffectName)->closeEffect(instance);
    engine::GameObject::destroy(instance);
    EventCenter::dispatchEvent(UIEvent::UICloseEndEvent, uiName);
    co_yield engine::Wait::nextFrame();
}

std::shared_ptr<engine::GameObject> UIManager::getUI(const std::string& uiName) {
    auto& open = state().uiGameObjects;
    const auto it = open.find(uiName);
    if (it == open.end()) {
        return nullptr;
    }
    // A screen destroyed behind the manager's back (a scene change) counts as closed.
    if (!it->second->alive()) {
        // Dropping the stale entry lets the next openUI build the screen anew.
        open.erase(it);
        return nullptr;
    }
    return it->second;
}

void UIManager::setUITopShow(const std::string& uiName) {
    if (auto screen = getUI(uiName)) {
        screen->transform().setAsLastSibling();
    }
}

void UIManager::changeLangauge(const std::string& langKey) {
    if (!LangKeyHolder) {
        spdlog::error("UIManager::changeLangauge({}): no language key holder is set, nothing relabelled",
                      langKey);
        return;
    }
    // The key is stored before the event goes out, so listeners that read it while relabelling get
    // the new language.
    LangKeyHolder->setLangKey(langKey);
    EventCenter::dispatchEvent(UIEvent::LanguageChangeEvent);
}

void UIManager::addUIEffect(const std::string& key, std::shared_ptr<UIEffectBase> obj) {
    state().uiEffects.emplace(key, std::move(obj));
}

UIPathConfig UIManager::GetUiPathConfig(const std::string& key) {
    if (!UiPathsConfig) {
        throw UIPathConfigNotSetError();
    }
    auto row = UiPathsConfig->getUIPathConfig(key);
    if (!row) {
        throw UnknownScreenError(key);
    }
    return *row;
}

void UIManager::clear() {
    for (const auto& [key, screen] : state().uiGameObjects) {
        engine::GameObject::destroy(screen);
    }
    state().uiGameObjects.clear();
}

void UIManager::reset() {
    clear();
    // The default transition goes too, until init registers it again.
    state().uiEffects.clear();
}

std::shared_ptr<UIEffectBase> UIManager::requireEffect(const std::string& name) {
    const auto& effects = state().uiEffects;
    const auto it = effects.find(name);
    if (it == effects.end()) {
        throw UnknownUIEffectError(name);
    }
    return it->second;
}

} // namespace library
