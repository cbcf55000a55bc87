#pragma once

#include <memory>

namespace battle {

// A unit held across steps: a weak reference that tests the unit's existence at every use, so
// a unit whose component or object was destroyed reads as absent even while a list still holds
// it. T is GameEntity or one of its kinds.
template <class T>
class UnitRef final {
public:
    UnitRef() = default;
    template <class U>
    UnitRef(const std::shared_ptr<U>& unit) : unit(unit) {}

    // The unit while it exists; null once it was destroyed (or never set).
    std::shared_ptr<T> get() const {
        auto held = unit.lock();
        return held && held->alive() ? held : nullptr;
    }
    // The unit while it exists and is not dead: "present and alive", as isLive of GameEntity.
    std::shared_ptr<T> live() const {
        auto held = get();
        return held && !held->isDead ? held : nullptr;
    }
    bool isLive() const { return live() != nullptr; }
    void reset() { unit.reset(); }
    // Whether this refers to `other` (destroyed or not).
    template <class U>
    bool refersTo(const std::shared_ptr<U>& other) const {
        return !unit.owner_before(other) && !other.owner_before(unit) && other != nullptr;
    }

private:
    std::weak_ptr<T> unit;
};

} // namespace battle
