#pragma once

#include "engine/scene/Component.h"
#include "library/screens/ScreenBindings.h"
#include "library/screens/TemplateLinks.h"

#include <memory>

namespace engine {
class Button;
class Image;
} // namespace engine

namespace library {
class TextureAtals;
}

namespace screens {

// One battle item on the battle screen's item row: its picture on a button that spends one
// purchase, uses the item and goes for the rest of the battle.
class ItemInfoBtn final : public engine::Component {
public:
    void setData(int Id);
    void clickFun();

    std::shared_ptr<engine::Button> btn;
    std::shared_ptr<engine::Image> icon;
    std::shared_ptr<library::TextureAtals> atlas;
    int itemId = 0;
    // The purchase the button spends: shop rows and items are different tables.
    int shopId = 0;
    library::TemplateLinks links;

protected:
    void awake() override;
    void onDestroy() override;

private:
    library::ScreenBindings bindings;
};

} // namespace screens
