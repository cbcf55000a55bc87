#pragma once

#include "engine/scene/Component.h"
#include "library/screens/ScreenBindings.h"
#include "library/screens/TemplateLinks.h"

#include <memory>

namespace engine {
class Button;
}

namespace screens::book {

// The two turn buttons beside the tower preview; what they should turn is not settled, so
// their handlers do nothing.
class TowerLeft final : public engine::Component {
public:
    void leftChangeFun() {}
    void rightChangeFun() {}

    std::shared_ptr<engine::Button> leftBtn;
    std::shared_ptr<engine::Button> RightBtn;
    library::TemplateLinks links;

protected:
    void awake() override;
    void onDestroy() override;

private:
    library::ScreenBindings bindings;
};

} // namespace screens::book
