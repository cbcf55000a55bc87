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

// The new-monster notices of the battle screen: the first time a monster kind enters any battle
// of the player's progress, a button with its picture appears here; a tap opens its tip.
class NewTipUI final : public engine::Component {
public:
    void checkMonsterFun(const std::string& eventName, std::any& data);

    // Template data: the notice's template, a NewTipItem.
    std::string tempPath;
    std::shared_ptr<engine::ObjectTemplate> temp;

protected:
    void awake() override;
    void onDestroy() override { bindings.clear(); }

private:
    library::ScreenBindings bindings;
};

} // namespace screens
