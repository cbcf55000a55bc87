#include "engine/scene/Scene.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine {
namespace {

Scene*& currentScene() {
    static Scene* scene = nullptr;
    return scene;
}

std::shared_ptr<GameObject> findIn(const std::vector<std::shared_ptr<GameObject>>& objects,
                                   std::string_view name, bool includeInactive) {
    for (const auto& object : objects) {
        if (!object->alive() || (!includeInactive && !object->activeSelf())) {
            continue;
        }
        if (object->name() == name) {
            return object;
        }
        const Transform& t = object->transform();
        std::vector<std::shared_ptr<GameObject>> children;
        children.reserve(t.childCount());
        for (std::size_t i = 0; i < t.childCount(); ++i) {
            children.push_back(t.childObject(i));
        }
        if (auto found = findIn(children, name, includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

Scene::Scene() : previous(currentScene()) {
    currentScene() = this;
}

Scene::~Scene() {
    clear();
    currentScene() = previous;
}

void Scene::clear() {
    for (const auto& root : std::vector(roots)) {
        GameObject::destroy(root);
    }
    endOfFrame();
}

Scene& Scene::current() {
    if (currentScene() == nullptr) {
        // A process-wide fallback so tools and early start-up code never dereference null.
        static Scene fallback;
        return fallback;
    }
    return *currentScene();
}

bool Scene::hasCurrent() {
    return currentScene() != nullptr;
}

std::shared_ptr<GameObject> Scene::find(std::string_view name, bool includeInactive) const {
    return findIn(roots, name, includeInactive);
}

void Scene::guarded(const char* hook, Component& component, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        spdlog::error("{} of a component on '{}' failed: {}", hook, component.gameObject().name(), e.what());
    } catch (...) {
        spdlog::error("{} of a component on '{}' failed", hook, component.gameObject().name());
    }
}

void Scene::forEachLive(const std::function<void(Component&)>& call) {
    // Components added during this pass wait for the next frame.
    const std::size_t count = registry.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<Component> component = registry[i];
        if (component->alive() && component->started && component->isActiveAndEnabled()) {
            call(*component);
        }
    }
}

void Scene::runPendingStarts() {
    const std::size_t count = registry.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<Component> component = registry[i];
        if (!component->started && component->alive() && component->isActiveAndEnabled()) {
            component->started = true;
            guarded("start", *component, [&] { component->start(); });
        }
    }
}

void Scene::update() {
    runPendingStarts();
    forEachLive([](Component& c) { guarded("update", c, [&] { c.update(); }); });
}

void Scene::lateUpdate() {
    forEachLive([](Component& c) { guarded("lateUpdate", c, [&] { c.lateUpdate(); }); });
}

void Scene::endOfFrame() {
    // Teardown hooks may destroy more; keep going until nothing is pending.
    while (!pendingObjects.empty() || !pendingComponents.empty()) {
        auto objects = std::move(pendingObjects);
        pendingObjects.clear();
        for (const auto& object : objects) {
            object->teardown();
        }
        auto components = std::move(pendingComponents);
        pendingComponents.clear();
        for (const auto& component : components) {
            GameObject& owner = component->gameObject();
            owner.teardownComponent(component);
        }
    }
    std::erase_if(registry, [](const auto& c) { return c->tornDown; });
}

void Scene::unloadNonPersistent() {
    for (const auto& root : std::vector(roots)) {
        if (!root->persistent()) {
            GameObject::destroy(root);
        }
    }
}

void Scene::broadcastApplicationFocus(bool focused) {
    for (const auto& component : std::vector(registry)) {
        if (component->alive() && component->isActiveAndEnabled()) {
            guarded("onApplicationFocus", *component, [&] { component->onApplicationFocus(focused); });
        }
    }
}

void Scene::broadcastApplicationQuit() {
    for (const auto& component : std::vector(registry)) {
        if (component->alive() && component->isActiveAndEnabled()) {
            guarded("onApplicationQuit", *component, [&] { component->onApplicationQuit(); });
        }
    }
}

} // namespace engine
