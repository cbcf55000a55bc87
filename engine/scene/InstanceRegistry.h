#pragma once

#include "engine/scene/Component.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

class Scene;

// Alive, active and enabled, on an object of `scene`.
inline bool isLiveIn(const Component& component, const Scene& scene) {
    return component.alive() && component.isActiveAndEnabled() && component.gameObject().scene() == &scene;
}

// Every instance of T in creation order, for systems that visit all cameras, canvases,
// renderers or colliders without walking the object tree. T holds a Listing, so it enters as it
// is built and leaves as it is destroyed, and the list never holds a dangling pointer; a
// destroyed component lives on while a handle holds it, which forEachLive filters out.
template <class T>
class InstanceRegistry final {
public:
    // One instance's entry, a member of T. Leaving is a binary search, never a shift of the
    // whole list, so a frame that frees a crowd's renderers stays cheap.
    class Listing final {
    public:
        explicit Listing(T* instance) : ticket(enter(instance)) {}
        ~Listing() { leave(ticket); }
        Listing(const Listing&) = delete;
        Listing& operator=(const Listing&) = delete;

    private:
        std::uint64_t ticket;
    };

    // Calls `visit(T&)` for each instance, live or not, in creation order. Instances created
    // during the walk are not visited, nor are those freed before the walk reaches them.
    template <class Visit>
    static void forEach(Visit&& visit) {
        walk([&](T& instance) {
            visit(instance);
            return true;
        });
    }

    // As forEach, only for instances alive, active and enabled in `scene`; a visit that returns
    // false stops the walk.
    template <class Visit>
    static void forEachLive(const Scene& scene, Visit&& visit) {
        walk([&](T& instance) {
            if (!isLiveIn(instance, scene)) {
                return true;
            }
            if constexpr (std::is_same_v<decltype(visit(instance)), bool>) {
                return visit(instance);
            } else {
                visit(instance);
                return true;
            }
        });
    }

private:
    struct Entry {
        std::uint64_t ticket;
        // Null once its instance left, until the list is compacted.
        T* instance;
    };
    struct State {
        // In ticket order, which is creation order.
        std::vector<Entry> entries;
        std::uint64_t nextTicket = 0;
        std::size_t gaps = 0;
        int walks = 0;
    };

    static State& state() {
        // Never destroyed: instances held by static objects may go after it at exit.
        static State* s = new State;
        return *s;
    }

    static std::uint64_t enter(T* instance) {
        State& s = state();
        s.entries.push_back({s.nextTicket, instance});
        return s.nextTicket++;
    }

    static void leave(std::uint64_t ticket) {
        State& s = state();
        const auto found = std::ranges::lower_bound(s.entries, ticket, {}, &Entry::ticket);
        if (found == s.entries.end() || found->ticket != ticket) {
            return;
        }
        found->instance = nullptr;
        ++s.gaps;
        compactWhenSparse();
    }

    // Closes the gaps once they are half the list, never under a walk, which indexes it.
    static void compactWhenSparse() {
        State& s = state();
        if (s.walks > 0 || s.gaps == 0 || s.gaps * 2 < s.entries.size()) {
            return;
        }
        std::erase_if(s.entries, [](const Entry& e) { return e.instance == nullptr; });
        s.gaps = 0;
    }

    // Calls `visit(T&)`, which returns whether to go on, for each listed instance.
    template <class Visit>
    static void walk(Visit&& visit) {
        State& s = state();
        struct Walking {
            State& registry;
            ~Walking() {
                --registry.walks;
                compactWhenSparse();
            }
        };
        ++s.walks;
        const Walking walking{s};
        const std::size_t count = s.entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            T* instance = s.entries[i].instance;
            if (instance != nullptr && !visit(*instance)) {
                return;
            }
        }
    }
};

} // namespace engine
