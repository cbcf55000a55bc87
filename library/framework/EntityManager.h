#pragma once

#include "library/framework/Entity.h"
#include "library/pools/Singleton.h"
#include "library/util/OrderedMap.h"

#include <cstdint>
#include <memory>

namespace library {

// The registry of entities by id, ticked by the frame pump every rendered frame in the order
// the entities were added.
class EntityManager final : public Singleton<EntityManager> {
public:
    using Table = OrderedMap<std::int64_t, std::shared_ptr<Entity>>;

    // An id that is taken keeps its first entity.
    void addEntity(const std::shared_ptr<Entity>& entity);
    // Null for an id that is not registered.
    std::shared_ptr<Entity> GetEntity(std::int64_t uid) const;
    void removeEntity(std::int64_t uid) { entities.erase(uid); }
    const Table& getAllEntity() const { return entities; }
    // Ticks the entities registered when it begins; one removed meanwhile still gets this tick.
    void update(float deltaTime);

private:
    Table entities;
};

} // namespace library
