#pragma once

#include "engine/assets/PropertyReader.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <spdlog/spdlog.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace library {

// The references a screen's template gives as paths of objects below the screen's own object
// ("Top/Diamond/Label"; "" for the object itself). Read while the template is applied, when
// the children do not exist yet, and looked up once the tree is complete (awake).
class TemplateLinks final {
public:
    // Each key gives one path, or a list of paths for a list of objects.
    void read(const engine::PropertyReader& properties, std::initializer_list<const char*> keys) {
        for (const char* key : keys) {
            if (!properties.has(key)) {
                continue;
            }
            const nlohmann::json* value = properties.raw(key);
            paths[key] = value != nullptr && value->is_array() ? properties.texts(key)
                                                               : std::vector{properties.text(key)};
        }
    }

    // Whether the template gives `key`.
    bool has(const std::string& key) const { return paths.contains(key); }

    // The T on the object at the path of `key`; null (logged) when the template lacks it.
    template <class T>
    std::shared_ptr<T> find(const engine::Component& owner, const std::string& key) const {
        const auto it = paths.find(key);
        if (it == paths.end() || it->second.empty()) {
            spdlog::error("{}: the template gives no {}", owner.gameObject().name(), key);
            return nullptr;
        }
        return componentAt<T>(owner, key, it->second.front());
    }

    // As find, but a key the template does not give is no fault: null without a log line.
    template <class T>
    std::shared_ptr<T> findOptional(const engine::Component& owner, const std::string& key) const {
        return paths.contains(key) ? find<T>(owner, key) : nullptr;
    }

    // The object at the path of `key`; null (logged) when the template lacks it.
    std::shared_ptr<engine::GameObject> findObject(const engine::Component& owner,
                                                   const std::string& key) const {
        const auto it = paths.find(key);
        if (it == paths.end() || it->second.empty()) {
            spdlog::error("{}: the template gives no {}", owner.gameObject().name(), key);
            return nullptr;
        }
        return objectAt(owner, key, it->second.front());
    }

    // The Ts at the paths of `key`, in order; those missing are logged and left out.
    template <class T>
    std::vector<std::shared_ptr<T>> findAll(const engine::Component& owner, const std::string& key) const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& object : findObjects(owner, key)) {
            if (auto component = object->getComponent<T>()) {
                found.push_back(std::move(component));
            } else {
                spdlog::error("{}: {} names {}, which lacks the component", owner.gameObject().name(), key,
                              object->name());
            }
        }
        return found;
    }

    // The objects at the paths of `key`, in order; those missing are logged and left out.
    std::vector<std::shared_ptr<engine::GameObject>> findObjects(const engine::Component& owner,
                                                                 const std::string& key) const {
        std::vector<std::shared_ptr<engine::GameObject>> found;
        const auto it = paths.find(key);
        if (it == paths.end()) {
            spdlog::error("{}: the template gives no {}", owner.gameObject().name(), key);
            return found;
        }
        for (const std::string& path : it->second) {
            if (auto object = objectAt(owner, key, path)) {
                found.push_back(std::move(object));
            }
        }
        return found;
    }

private:
    static std::shared_ptr<engine::GameObject> objectAt(const engine::Component& owner,
                                                        const std::string& key, const std::string& path) {
        engine::Transform* target = path.empty() ? &owner.transform() : owner.transform().find(path);
        if (target == nullptr) {
            spdlog::error("{}: {} names {}, which is not there", owner.gameObject().name(), key, path);
            return nullptr;
        }
        return target->gameObject().shared_from_this();
    }

    template <class T>
    static std::shared_ptr<T> componentAt(const engine::Component& owner, const std::string& key,
                                          const std::string& path) {
        const auto object = objectAt(owner, key, path);
        auto found = object ? object->getComponent<T>() : nullptr;
        if (object && !found) {
            spdlog::error("{}: {} names {}, which lacks the component", owner.gameObject().name(), key, path);
        }
        return found;
    }

    std::map<std::string, std::vector<std::string>> paths;
};

} // namespace library
