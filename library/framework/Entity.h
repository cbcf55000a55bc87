#pragma once

#include "library/framework/IFSM.h"

#include <cstdint>
#include <memory>

namespace library {

// An object with a numeric id and a current state, ticked by the EntityManager.
class Entity {
public:
    explicit Entity(std::int64_t UID) : uid(UID) {}
    virtual ~Entity() = default;

    std::int64_t UID() const { return uid; }
    // The current state, or null.
    const std::shared_ptr<IFSM>& fsm() const { return state; }

    // Runs the current state's execute.
    virtual void OnUpdate(float deltaTime);
    // Exits the current state and enters `newState`; nothing when it is the current one.
    void OnFSMStateChange(std::shared_ptr<IFSM> newState);

private:
    std::shared_ptr<IFSM> state;
    std::int64_t uid;
};

} // namespace library
