#pragma once

#include "engine/scene/Component.h"
#include "library/screens/TemplateLinks.h"

#include <memory>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace screens {

// The player's camp: the other half of the yin-yang faded and the camp's name.
class YinYangItem final : public engine::Component {
public:
    std::shared_ptr<engine::Image> yang;
    std::shared_ptr<engine::Image> yin;
    std::shared_ptr<engine::Text> showText;
    library::TemplateLinks links;

protected:
    void awake() override;
    void start() override;
};

} // namespace screens
