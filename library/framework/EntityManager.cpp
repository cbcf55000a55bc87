/*
 * Stores entities by id and ticks them from a copied list.
 */
#include "library/framework/EntityManager.h"

#include <vector>

namespace library {

void EntityManager::addEntity(const std::shared_ptr<Entity>& entity) {
    if (entity) {
        entities.tryEmplace(entity->UID(), entity);
    }
}

std::shared_ptr<Entity> EntityManager::GetEntity(std::int64_t uid) const {
    const auto* found = entities.find(uid);
    return found == nullptr ? nullptr : *found;
}

void EntityManager::update(float deltaTime) {
    // The copied owning pointers let OnUpdate add or remove entities without disturbing the loop,
    // and keep a removed one alive until the ticks end.
    std::vector<std::shared_ptr<Entity>> snapshot;
    snapshot.reserve(entities.size());
    for (const auto& entry : entities) {
        snapshot.push_back(entry.second);
    }
    for (const auto& entity : snapshot) {
        entity->OnUpdate(deltaTime);
    }
}

} // namespace library
