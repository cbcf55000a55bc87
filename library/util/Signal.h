#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace library {

// A list of subscribers called in the order they connected. Copies share one list, so a
// forwarder can hold a copy of a signal without holding its owner.
template <class... Args>
class Signal final {
public:
    using Slot = std::function<void(Args...)>;

    void connect(Slot slot) { slots->push_back(std::move(slot)); }
    // Subscribers connected while this runs are first called by the next emit.
    void emit(Args... args) const {
        const std::vector<Slot> current = *slots;
        for (const Slot& slot : current) {
            slot(args...);
        }
    }

private:
    std::shared_ptr<std::vector<Slot>> slots = std::make_shared<std::vector<Slot>>();
};

} // namespace library
