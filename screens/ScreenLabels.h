#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace screens {

// Writes a label the template may lack (its link lookup has logged that).
inline void setLabel(const std::shared_ptr<engine::Text>& label, const std::string& text) {
    if (label) {
        label->text = text;
    }
}

// Shows or hides an object the template may lack.
inline void setShown(const std::shared_ptr<engine::GameObject>& object, bool shown) {
    if (object) {
        object->setActive(shown);
    }
}

} // namespace screens
