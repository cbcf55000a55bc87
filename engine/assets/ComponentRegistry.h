#pragma once

#include "engine/assets/PropertyReader.h"
#include "engine/scene/GameObject.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

// The component types an object template may name, each with the code that applies its
// properties. Templates are data: a type that is not registered here cannot be created.
class ComponentRegistry final {
public:
    using Apply = std::function<void(Component&, const PropertyReader&)>;

    template <class T>
    static void add(const std::string& typeName, std::function<void(T&, const PropertyReader&)> apply = {});

    static bool has(const std::string& typeName);
    // Adds a registered component to `object` and applies its properties; null for unknown types.
    static std::shared_ptr<Component> create(const std::string& typeName, GameObject& object,
                                             const PropertyReader& properties);
    static void remove(const std::string& typeName);

private:
    struct Entry {
        std::function<std::shared_ptr<Component>(GameObject&)> make;
        Apply apply;
    };
    static std::map<std::string, Entry>& entries();
};

template <class T>
void ComponentRegistry::add(const std::string& typeName,
                            std::function<void(T&, const PropertyReader&)> apply) {
    Entry entry;
    entry.make = [](GameObject& object) -> std::shared_ptr<Component> {
        return object.addComponent<T>();
    };
    if (apply) {
        entry.apply = [apply](Component& c, const PropertyReader& p) {
            apply(static_cast<T&>(c), p);
        };
    }
    entries()[typeName] = std::move(entry);
}

} // namespace engine
