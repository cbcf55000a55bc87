#pragma once

#include <spdlog/spdlog.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace library {

// A static pool of plain objects keyed by type. Objects are pooled under the type they are
// released as, not their own dynamic type. A type can be asked for by name only once it has
// been registered under that name: a name never makes an arbitrary type.
class ObjectPools final {
public:
    // Makes `typeName` known to Get(typeName); a name registered already keeps its first type.
    template <class T>
    static void registerType(const std::string& typeName);

    // The T released last, or a new one.
    template <class T>
    static std::shared_ptr<T> Get();
    // The same for a registered type name (logged); throws UnknownPoolTypeError for any other.
    // The result points to an object of the registered type.
    static std::shared_ptr<void> Get(const std::string& typeName);
    // Ignores an empty pointer and an object already pooled as T.
    template <class T>
    static void Release(const std::shared_ptr<T>& obj);
    // Drops every pooled T.
    template <class T>
    static void removeAll() {
        poolDictionary().erase(typeid(T));
    }

private:
    struct Registration {
        std::type_index type;
        std::function<std::shared_ptr<void>()> create;
    };

    static std::unordered_map<std::type_index, std::vector<std::shared_ptr<void>>>& poolDictionary();
    static std::unordered_map<std::string, Registration>& registry();
    // The top of the type's stack, or null when it has none.
    static std::shared_ptr<void> pop(std::type_index type);
};

template <class T>
void ObjectPools::registerType(const std::string& typeName) {
    const Registration registration{typeid(T), [] {
                                        return std::shared_ptr<void>(std::make_shared<T>());
                                    }};
    if (!registry().emplace(typeName, registration).second) {
        spdlog::warn("ObjectPools: \"{}\" is registered already", typeName);
    }
}

template <class T>
std::shared_ptr<T> ObjectPools::Get() {
    if (auto pooled = pop(typeid(T))) {
        return std::static_pointer_cast<T>(pooled);
    }
    return std::make_shared<T>();
}

template <class T>
void ObjectPools::Release(const std::shared_ptr<T>& obj) {
    if (!obj) {
        return;
    }
    std::vector<std::shared_ptr<void>>& stack = poolDictionary()[typeid(T)];
    const std::shared_ptr<void> erased = obj;
    if (std::find(stack.begin(), stack.end(), erased) == stack.end()) {
        stack.push_back(erased);
    }
}

} // namespace library
