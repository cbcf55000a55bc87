#pragma once

#include <functional>
#include <memory>

namespace battle {

// A callback into `owner`'s `method` for an effect or a buff to call later: it runs only while
// the owner is still there by `usable` (a unit not destroyed, a skill not finished), and is
// skipped otherwise.
template <class Owner, class... Args>
std::function<void(Args...)> guardedCall(const std::shared_ptr<Owner>& owner, void (Owner::*method)(Args...),
                                         bool (*usable)(const Owner&)) {
    return [weak = std::weak_ptr<Owner>(owner), method, usable](Args... args) {
        const auto held = weak.lock();
        if (held && usable(*held)) {
            ((*held).*method)(std::forward<Args>(args)...);
        }
    };
}

} // namespace battle
