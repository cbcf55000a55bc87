#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace engine {
class Text;
}

namespace screens {

// One toast label of the toast layer.
class TooltipItem final : public engine::Component {
public:
    // The first label in the item's object tree.
    std::shared_ptr<engine::Text> label;

    void setText(const std::string& text);

protected:
    void awake() override;
};

} // namespace screens
