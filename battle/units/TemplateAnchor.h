#pragma once

#include "engine/scene/Component.h"

#include <spdlog/spdlog.h>

#include <memory>
#include <string>

namespace battle {

// The object at `path` below `owner`'s object, as a template names it (an anchor, a part that
// is shown and hidden); empty for an empty path, and empty with one log line when nothing lies
// there.
inline std::weak_ptr<engine::GameObject> findBelow(const engine::Component& owner, const std::string& path) {
    if (path.empty()) {
        return {};
    }
    engine::Transform* found = owner.transform().find(path);
    if (found == nullptr) {
        spdlog::error("{}: no object \"{}\" below it", owner.gameObject().name(), path);
        return {};
    }
    return found->gameObject().shared_from_this();
}

} // namespace battle
