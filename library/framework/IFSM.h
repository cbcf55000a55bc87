#pragma once

#include <string>

namespace library {

class Entity;

// A state of an Entity.
class IFSM {
public:
    virtual ~IFSM() = default;
    virtual std::string fsmState() const = 0;
    virtual void enter(Entity& entity) = 0;
    virtual void execute(Entity& entity) = 0;
    virtual void exit(Entity& entity) = 0;
};

} // namespace library
