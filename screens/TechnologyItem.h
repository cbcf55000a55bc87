#pragma once

#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "engine/scene/Component.h"
#include "library/screens/ScreenBindings.h"
#include "library/screens/TemplateLinks.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {
class Button;
class Image;
} // namespace engine

namespace screens {

// One technology's cell on the technology screen; `ID` comes from the template.
class TechnologyItem final : public engine::Component {
public:
    // Stores the row and redraws: locked behind its prerequisite, or tappable with the marker
    // shown while the next level is affordable and below the maximum.
    void setData(const ConfigProtobuf::TechnologyConfig& config);
    void update();
    void clickFun();

    // Whether the marker "an upgrade can be bought" shows for `config` at `lv`.
    static bool canBuy(const ConfigProtobuf::TechnologyConfig& config, int lv);

    int ID = 0;
    std::shared_ptr<engine::Button> btn;
    std::shared_ptr<engine::Image> addImage;
    std::function<void(const ConfigProtobuf::TechnologyConfig&)> callBack;
    std::optional<ConfigProtobuf::TechnologyConfig> data;
    library::TemplateLinks links;

protected:
    void awake() override;
    void onDestroy() override;

private:
    library::ScreenBindings bindings;
};

} // namespace screens
