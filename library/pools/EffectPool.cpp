#include "library/pools/EffectPool.h"

#include "library/pools/PoolUseTable.h"

#include <spdlog/spdlog.h>

namespace library {

std::unordered_map<std::string, EffectPool::Stack>& EffectPool::gameObjects() {
    static std::unordered_map<std::string, Stack> stacks;
    return stacks;
}

namespace {

PoolUseTable<engine::GameObject>& uses() {
    static PoolUseTable<engine::GameObject> table;
    return table;
}

} // namespace

EffectPool::TemplateSource& EffectPool::templateSource() {
    static TemplateSource source;
    return source;
}

void EffectPool::setTemplateSource(TemplateSource source) {
    templateSource() = std::move(source);
}

std::shared_ptr<engine::GameObject> EffectPool::getEffect(const std::string& path) {
    Stack& stack = gameObjects()[path];
    while (!stack.empty()) {
        std::shared_ptr<engine::GameObject> top = std::move(stack.back());
        stack.pop_back();
        // A pooled object can die with a parent it was left under; a dead one is never reused.
        if (top->alive()) {
            uses().acquired(top);
            return top;
        }
    }
    if (!templateSource()) {
        spdlog::error("EffectPool: no template source to make \"{}\"", path);
        return nullptr;
    }
    auto made = templateSource()(path);
    if (made) {
        uses().acquired(made);
    }
    return made;
}

void EffectPool::release(const std::string& path, const std::shared_ptr<engine::GameObject>& obj) {
    // The use record tells whether the object waits already, in this stack or another, so no
    // stack is scanned and no object is ever handed to two users.
    if (obj && obj->alive() && uses().released(obj)) {
        gameObjects()[path].push_back(obj);
    }
}

PooledRef<engine::GameObject> EffectPool::ref(const std::shared_ptr<engine::GameObject>& obj) {
    return uses().ref(obj);
}

void EffectPool::clear() {
    for (auto& [path, stack] : gameObjects()) {
        for (const auto& object : stack) {
            if (object->alive()) {
                engine::GameObject::destroy(object);
            }
        }
    }
    gameObjects().clear();
}

std::size_t EffectPool::pooledCount(const std::string& path) {
    const auto found = gameObjects().find(path);
    return found == gameObjects().end() ? 0 : found->second.size();
}

} // namespace library
