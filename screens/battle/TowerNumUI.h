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

// The wave counter of the battle screen ("3/12": waves released so far over the map's waves);
// the name is older than what it counts.
class TowerNumUI final : public engine::Component {
public:
    void numFun(const std::string& eventName, std::any& data);

    std::shared_ptr<engine::Image> icon;
    std::shared_ptr<engine::Text> numText;
    library::TemplateLinks links;

protected:
    void awake() override;
    void start() override { updateText(); }
    void onDestroy() override { bindings.clear(); }

private:
    void updateText();

    library::ScreenBindings bindings;
};

} // namespace screens
