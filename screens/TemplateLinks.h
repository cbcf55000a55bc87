#pragma once

#include "engine/assets/PropertyReader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <spdlog/spdlog.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <string>

namespace screens {

// The references a screen's template gives as paths of objects below the screen's own object
// ("Top/Diamond/Label"; "" for the object itself). Read while the template is applied, when
// the children do not exist yet, and looked up once the tree is complete (awake).
class TemplateLinks final {
public:
    void read(const engine::PropertyReader& properties, std::initializer_list<const char*> keys) {
        for (const char* key : keys) {
            if (properties.has(key)) {
                paths[key] = properties.text(key);
            }
        }
    }

    // The T on the object at the path of `key`; null (logged) when the template lacks it.
    template <class T>
    std::shared_ptr<T> find(const engine::Component& owner, const std::string& key) const {
        const auto it = paths.find(key);
        if (it == paths.end()) {
            spdlog::error("{}: the template gives no {}", owner.gameObject().name(), key);
            return nullptr;
        }
        engine::Transform* target =
            it->second.empty() ? &owner.transform() : owner.transform().find(it->second);
        auto found = target != nullptr ? target->gameObject().getComponent<T>() : nullptr;
        if (!found) {
            spdlog::error("{}: {} names {}, which lacks the component", owner.gameObject().name(), key,
                          it->second);
        }
        return found;
    }

private:
    std::map<std::string, std::string> paths;
};

} // namespace screens
