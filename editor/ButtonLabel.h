#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/GameControl.h"

#include <memory>
#include <string>

namespace editor {

// Writes the label of `key` into the button's child "Label"; nothing for a missing button.
inline void labelButton(const std::shared_ptr<engine::Button>& button, const std::string& key) {
    if (!button) {
        return;
    }
    if (engine::Transform* label = button->transform().find("Label")) {
        if (const auto text = label->gameObject().getComponent<engine::Text>()) {
            text->text = flow::GameControl::getLang(key);
        }
    }
}

} // namespace editor
