#pragma once

#include "engine/scene/Component.h"
#include "library/screens/ScreenBindings.h"
#include "library/screens/TemplateLinks.h"

#include <memory>
#include <string>
#include <vector>

namespace battle {
class Skill;
}

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace library {
class TextureAtals;
}

namespace screens {

// One skill button of the skill menu: the skill's picture, a pip per level bought and the price
// of the next level, or "MAX". A tap buys that level with the level's gold and lets the tower
// release the skill by itself from then on.
class TowerSkillItem final : public engine::Component {
public:
    void setData(const std::shared_ptr<battle::Skill>& skill);
    // Nothing for a skill that is gone (finished, or its tower gone); logged.
    void clickFun();
    // Pip i shows exactly while i is below the skill's level.
    void updateLvImage();

    // The skill shown while it lasts: null once it finished or its owner is gone.
    std::shared_ptr<battle::Skill> skill() const;

    std::shared_ptr<engine::Button> btn;
    std::shared_ptr<engine::Image> icon;
    std::vector<std::shared_ptr<engine::GameObject>> lvImage;
    std::shared_ptr<engine::Text> priceText;
    std::shared_ptr<library::TextureAtals> itemAtals;
    std::weak_ptr<battle::Skill> s;
    library::TemplateLinks links;

protected:
    void awake() override;
    void onDestroy() override;

private:
    void redraw();
    void updatePrice();

    library::ScreenBindings bindings;
};

} // namespace screens
