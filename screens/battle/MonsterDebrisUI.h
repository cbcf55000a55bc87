#pragma once

#include "engine/scene/Component.h"
#include "library/screens/ScreenBindings.h"
#include "library/screens/TemplateLinks.h"

#include <any>
#include <memory>
#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace screens {

// The monster-debris counter of the battle screen. It keeps no count of its own: it shows the
// number that "monsterDebrisNumChange" carries, for whatever later raises it.
class MonsterDebrisUI final : public engine::Component {
public:
    // A boxed integer is shown; any other payload is logged and changes nothing.
    void debrisNumChangeFun(const std::string& eventName, std::any& data);

    std::shared_ptr<engine::Text> NumText;
    std::shared_ptr<engine::Image> Icon;
    library::TemplateLinks links;

protected:
    void awake() override;
    void onDestroy() override { bindings.clear(); }

private:
    library::ScreenBindings bindings;
};

} // namespace screens
