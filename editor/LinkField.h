#pragma once

#include "library/screens/TemplateLinks.h"

#include <memory>

namespace editor {

// Fills `slot` from the template's link `key` when the template gives one, so a panel put
// together in code keeps the parts it was handed.
template <class T>
void linkField(const library::TemplateLinks& links, const engine::Component& owner, std::shared_ptr<T>& slot,
               const char* key) {
    if (links.has(key)) {
        slot = links.find<T>(owner, key);
    }
}

} // namespace editor
