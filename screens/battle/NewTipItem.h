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

// One new-monster notice: the monster's picture on a button that opens its tip and goes.
class NewTipItem final : public engine::Component {
public:
    void setData(int monsterId);
    // Opens "tipui" for the monster and destroys the notice.
    void clickFun();

    std::shared_ptr<engine::Image> icon;
    std::shared_ptr<engine::Button> btn;
    std::shared_ptr<library::TextureAtals> _ta;
    int _monsterId = 0;
    library::TemplateLinks links;

protected:
    void awake() override;
    void onDestroy() override;

private:
    library::ScreenBindings bindings;
};

} // namespace screens
