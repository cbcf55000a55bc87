#pragma once

#include "engine/scene/Component.h"
#include "library/screens/ScreenBindings.h"

#include <any>
#include <memory>
#include <string>

namespace engine {
class ObjectTemplate;
}

namespace screens {

class HeroIconItem;

// The battle screen's place for the hero portrait: a fresh portrait for the hero taken into
// battle when the screen starts and whenever the level makes a hero; none without a hero.
class HeroIconUI final : public engine::Component {
public:
    void heroInBattleChange(const std::string& eventName, std::any& data);

    // Template data: the portrait's template, a HeroIconItem, made under this object.
    std::string heroIconTemp;
    std::shared_ptr<HeroIconItem> _item;

protected:
    void awake() override;
    void start() override { rebuild(); }
    void onDestroy() override { bindings.clear(); }

private:
    void rebuild();

    std::shared_ptr<engine::ObjectTemplate> temp;
    library::ScreenBindings bindings;
};

} // namespace screens
