/*
 * Keeps one shared map from type names to the functions that make and set up components; create()
 * makes the component on the object first, then applies its properties.
 */
#include "engine/assets/ComponentRegistry.h"

namespace engine {

std::map<std::string, ComponentRegistry::Entry>& ComponentRegistry::entries() {
    // Built on first use, so types can be registered even while other globals are being
    // initialised.
    static std::map<std::string, Entry> all;
    return all;
}

bool ComponentRegistry::has(const std::string& typeName) {
    return entries().contains(typeName);
}

void ComponentRegistry::remove(const std::string& typeName) {
    entries().erase(typeName);
}

std::shared_ptr<Component> ComponentRegistry::create(const std::string& typeName, GameObject& object,
                                                     const PropertyReader& properties) {
    const auto it = entries().find(typeName);
    if (it == entries().end()) {
        return nullptr;
    }
    auto component = it->second.make(object);
    if (it->second.apply) {
        it->second.apply(*component, properties);
    }
    return component;
}

} // namespace engine
