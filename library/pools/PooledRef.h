#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace library {

// How often a pool has handed one element out, and whether it waits in the pool now. Shared by
// the pool's table and every handle to the element.
struct PoolUse {
    std::uint64_t uses = 0;
    bool pooled = false;
};

// A weak handle to an element that a pool recycles (an effect object, a pooled plain object),
// stamped with the element's use count when it is made. It reads absent once the element goes
// back to its pool, and stays absent when the pool hands the element to its next user: a shot
// aimed at a pooled effect never follows it into its next use. A scene object or component
// also reads absent once destroyed. Made by the element's pool (EffectPool::ref,
// ObjectPool::ref); an element the pool never handed out gets a handle that lives as long as
// the element. A default handle is empty. Test alive() (or take get()) before every use.
template <class T>
class PooledRef final {
public:
    PooledRef() = default;
    PooledRef(std::weak_ptr<T> element, std::shared_ptr<const PoolUse> use)
        : element(std::move(element)), use(std::move(use)), stamp(this->use ? this->use->uses : 0) {}

    // The element is still in the use this handle was made in, and not destroyed.
    bool alive() const { return get() != nullptr; }
    // The element while alive(), else null.
    std::shared_ptr<T> get() const;
    // Same element and same use.
    bool operator==(const PooledRef& other) const {
        return !element.owner_before(other.element) && !other.element.owner_before(element) &&
               stamp == other.stamp;
    }

private:
    std::weak_ptr<T> element;
    std::shared_ptr<const PoolUse> use;
    std::uint64_t stamp = 0;
};

template <class T>
std::shared_ptr<T> PooledRef<T>::get() const {
    auto target = element.lock();
    if (!target || !use || use->pooled || use->uses != stamp) {
        return nullptr;
    }
    if constexpr (requires { target->alive(); }) {
        if (!target->alive()) {
            return nullptr;
        }
    }
    return target;
}

} // namespace library
