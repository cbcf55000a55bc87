#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {
class Component;
}

namespace library {

// A handler of a named event together with its identity, so that a screen can remove exactly
// the registration it added: two handlers are equal when they have the same target and the same
// operation. A handler made again for the same object and member function equals the first, and
// for a virtual member the override runs while equality follows the declaring class.
class EventHandler final {
public:
    // The payload is shared by every handler of one dispatch: changes reach the later handlers.
    using Call = std::function<void(const std::string& eventName, std::any& data)>;

    // A member function of `target`. When the target is owned by shared_ptr (every component
    // is) the handler holds it weakly and is skipped once the target is gone; a component
    // target is skipped from the moment it is destroyed, even while holders keep it in memory
    // and the handler list still holds the handler. A plain object must be removed before it
    // dies.
    template <class T, class C>
    static EventHandler member(T* target, void (C::*method)(const std::string&, std::any&));
    // A free or static function: no target.
    static EventHandler function(void (*fn)(const std::string&, std::any&));
    // Any callable, identified by its owner and a key the owner chooses.
    static EventHandler keyed(const void* owner, std::string key, Call call);

    void operator()(const std::string& eventName, std::any& data) const;
    bool operator==(const EventHandler& other) const;

private:
    struct Operation {
        virtual ~Operation() = default;
        virtual bool equals(const Operation& other) const = 0;
    };
    template <class V>
    struct OperationOf;

    EventHandler(const void* target, std::shared_ptr<const Operation> operation, Call call,
                 std::weak_ptr<const void> guard, bool guarded);

    const void* target;
    std::shared_ptr<const Operation> operation;
    Call call;
    std::weak_ptr<const void> guard;
    bool guarded;
    // Set for a component target only.
    std::weak_ptr<const engine::Component> component;
};

template <class V>
struct EventHandler::OperationOf final : EventHandler::Operation {
    explicit OperationOf(V v) : value(std::move(v)) {}
    bool equals(const Operation& other) const override {
        const auto* same = dynamic_cast<const OperationOf*>(&other);
        return same != nullptr && same->value == value;
    }
    V value;
};

template <class T, class C>
EventHandler EventHandler::member(T* target, void (C::*method)(const std::string&, std::any&)) {
    static_assert(std::is_base_of_v<C, T>, "the method must belong to the target's class");
    std::weak_ptr<const void> guard;
    if constexpr (requires { target->weak_from_this(); }) {
        guard = target->weak_from_this();
    }
    const bool guarded = !guard.expired();
    const void* identity = target;
    if constexpr (std::is_polymorphic_v<T>) {
        // The most derived object, so a base and a derived pointer name the same target.
        identity = dynamic_cast<const void*>(target);
    }
    EventHandler handler(
        identity, std::make_shared<OperationOf<void (C::*)(const std::string&, std::any&)>>(method),
        [target, method](const std::string& eventName, std::any& data) {
            (target->*method)(eventName, data);
        },
        std::move(guard), guarded);
    if constexpr (std::is_base_of_v<engine::Component, T>) {
        handler.component = target->weak_from_this();
    }
    return handler;
}

} // namespace library
