#pragma once

#include "library/screens/TemplateLinks.h"

#include <memory>

namespace editor {

// `field` takes the object the template links under `key`, when the template gives one; a field
// set in code is left as it is.
template <class T>
void linkIfGiven(const library::TemplateLinks& links, const engine::Component& owner,
                 std::shared_ptr<T>& field, const char* key) {
    if (links.has(key)) {
        field = links.find<T>(owner, key);
    }
}

} // namespace editor
