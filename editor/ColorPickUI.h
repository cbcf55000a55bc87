#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "library/screens/ScreenBindings.h"
#include "library/screens/TemplateLinks.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {
class Button;
}
namespace library {
class ColorPick;
class ColorPickClick;
} // namespace library

namespace editor {

// The colour picker panel: its close button hands the picked colour on and hides the panel.
class ColorPickUI final : public engine::Component {
public:
    std::shared_ptr<library::ColorPick> cp;
    std::shared_ptr<engine::Button> closeBtn;
    std::function<void(engine::Color)> call;
    library::TemplateLinks links;

    void closeFun();

protected:
    void awake() override;
    void onDestroy() override;

private:
    void wirePicker(library::ColorPick& pick);

    library::ScreenBindings bindings;
    std::vector<std::pair<std::shared_ptr<library::ColorPickClick>, int>> clicks;
};

} // namespace editor
