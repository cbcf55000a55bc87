#pragma once

#include "battle/units/UnitRef.h"
#include "engine/scene/Component.h"
#include "library/screens/ScreenBindings.h"
#include "library/screens/TemplateLinks.h"

#include <memory>

namespace battle {
class Tower;
}

namespace engine {
class Button;
class Text;
} // namespace engine

namespace screens {

// The sell button of the upgrade and skill menus: shows what selling the tower pays back and
// sells it through the tower trade, which puts an empty site in its place.
class SellTower final : public engine::Component {
public:
    void setData(const std::shared_ptr<battle::Tower>& t);
    // Nothing for a tower that is gone.
    void sellFun();

    std::shared_ptr<engine::Button> btn;
    std::shared_ptr<engine::Text> sellText;
    battle::UnitRef<battle::Tower> _tower;
    library::TemplateLinks links;

protected:
    void awake() override;
    void onDestroy() override { bindings.clear(); }

private:
    library::ScreenBindings bindings;
};

} // namespace screens
