/*
 * Delegates an entity's ticks to its current state and switches states by exit, swap and enter.
 */
#include "library/framework/Entity.h"

#include <spdlog/spdlog.h>

namespace library {

void Entity::OnUpdate(float /*deltaTime*/) {
    if (state) {
        state->execute(*this);
    }
}

void Entity::OnFSMStateChange(std::shared_ptr<IFSM> newState) {
    if (!newState) {
        spdlog::error("Entity {}: a state change needs a state", uid);
        return;
    }
    if (newState == state) {
        return;
    }
    if (state) {
        state->exit(*this);
    }
    state = std::move(newState);
    // The new state is already stored, so fsm() returns it during enter.
    state->enter(*this);
}

} // namespace library
