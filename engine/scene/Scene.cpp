/*
 * Drives the hooks of its components phase by phase: update() starts the queued ones and then
 * walks the updaters, lateUpdate() walks its own pass, and endOfFrame() tears down what was
 * destroyed. A component gets a rising order number when it is enlisted, and the start queue, both
 * passes and the broadcasts all go by that number. Hooks called from here run through guarded(),
 * which logs what they throw. Scenes stack through `previous`, so they have to be destroyed in the
 * reverse order of their construction.
 */
#include "engine/scene/Scene.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine {
namespace {

// Returned by reference so that the constructor and destructor can reassign the pointer itself.
Scene*& currentScene() {
    static Scene* scene = nullptr;
    return scene;
}

// Tests an object before its children and finishes its whole subtree before the next sibling. A
// skipped object hides its subtree too, which is why activeSelf() is enough here: an inactive
// ancestor has already cut off the descent.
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
    // Runs before the pointer moves back, so teardown hooks that ask for current() still reach
    // this scene.
    clear();
    currentScene() = previous;
}

void Scene::clear() {
    // Walks a copy, so the loop stays valid if destroying a root changes `roots`.
    for (const auto& root : std::vector(roots)) {
        GameObject::destroy(root);
    }
    endOfFrame();
}

Scene& Scene::current() {
    // Building the fallback runs the constructor, which makes it current. Later calls then take
    // the last line, and hasCurrent() turns true.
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

// Call it only from inside a catch block: the bare `throw` raises the current exception again to
// learn its type, and with none in flight it would end the program.
void Scene::reportFailure(const char* hook, const Component& component) {
    try {
        throw;
    } catch (const std::exception& e) {
        spdlog::error("{} of a component on '{}' failed: {}", hook, component.gameObject().name(), e.what());
    } catch (...) {
        spdlog::error("{} of a component on '{}' failed", hook, component.gameObject().name());
    }
}

void Scene::enlist(const std::shared_ptr<Component>& component) {
    component->order = nextOrder++;
    // The slot the component is about to take, recorded so that forget() can remove it without a
    // search.
    component->registryIndex = registry.size();
    registry.push_back(component);
}

void Scene::forget(Component& component) {
    if (component.started) {
        updaters.leave(component.order);
        lateUpdaters.leave(component.order);
    }
    // Swapped out, so a frame that tears down a few components never shifts the whole list.
    const std::size_t index = component.registryIndex;
    std::swap(registry[index], registry.back());
    // The entry that moved must learn its new slot, or its own removal later would hit another
    // component. With five entries and index 1, the last one moves to slot 1 and slot 4 is popped.
    registry[index]->registryIndex = index;
    registry.pop_back();
}

void Scene::queueStart(const std::shared_ptr<Component>& component) {
    starts.push(component->order, component);
}

void Scene::runStart(Component& component) {
    // Set, and the passes joined, before the hook runs, so a component whose start hook throws is
    // still updated and forget() still takes it out of the passes.
    component.started = true;
    if (component.hasUpdate) {
        updaters.join(component.order, component.shared_from_this());
    }
    if (component.hasLateUpdate) {
        lateUpdaters.join(component.order, component.shared_from_this());
    }
    guarded("start", component, [&] { component.start(); });
}

void Scene::update() {
    // Components made during this pass wait for the next frame, as do those of the passes below.
    starts.drain(nextOrder, [this](Component& c) {
        // The entry may be stale: the component can have started through an earlier entry or been
        // disabled since. One skipped here has already left the queue and needs queuing again to
        // start.
        if (!c.started && c.alive() && c.isActiveAndEnabled()) {
            runStart(c);
        }
    });
    updaters.walk(nextOrder, [](Component& c) { guarded("update", c, [&] { c.update(); }); });
}

void Scene::lateUpdate() {
    lateUpdaters.walk(nextOrder, [](Component& c) { guarded("lateUpdate", c, [&] { c.lateUpdate(); }); });
}

void Scene::endOfFrame() {
    if (pendingObjects.empty() && pendingComponents.empty()) {
        return;
    }
    // Teardown hooks may destroy more; keep going until nothing is pending.
    while (!pendingObjects.empty() || !pendingComponents.empty()) {
        // Taken into a local list, so whatever a teardown hook destroys lands in the member for
        // the next round and does not alter the list being walked.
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
    // Nothing torn down outlives the frame in the start queue, as in the passes.
    starts.dropDestroyed();
}

std::vector<std::shared_ptr<Component>> Scene::inCreationOrder() const {
    auto all = registry;
    // forget() swaps entries about, so the registry has to be sorted. The copied pointers also
    // keep each component in memory while a broadcast's hooks destroy others.
    std::ranges::sort(all, {}, [](const auto& c) { return c->order; });
    return all;
}

void Scene::unloadNonPersistent() {
    for (const auto& root : std::vector(roots)) {
        // Reads the flags of the roots alone; teardown waits for the next endOfFrame(), unlike in
        // clear().
        if (!root->persistent()) {
            GameObject::destroy(root);
        }
    }
}

void Scene::broadcastApplicationFocus(bool focused) {
    for (const auto& component : inCreationOrder()) {
        // Tested at its turn, since an earlier hook in the same broadcast may have destroyed or
        // disabled it.
        if (component->alive() && component->isActiveAndEnabled()) {
            guarded("onApplicationFocus", *component, [&] { component->onApplicationFocus(focused); });
        }
    }
}

void Scene::broadcastApplicationQuit() {
    for (const auto& component : inCreationOrder()) {
        if (component->alive() && component->isActiveAndEnabled()) {
            guarded("onApplicationQuit", *component, [&] { component->onApplicationQuit(); });
        }
    }
}

} // namespace engine
