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

// The battle's gold on the battle screen. It also keeps the ground point under the coin image
// up to date as the camera moves, for the coins that dying monsters send flying to it.
class GoldUI final : public engine::Component {
public:
    void goldChangeFun(const std::string& eventName, std::any& data);
    void cameraChangeFun(const std::string& eventName, std::any& data);

    std::shared_ptr<engine::Text> goldText;
    std::shared_ptr<engine::Image> goldIcon;
    library::TemplateLinks links;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void updateText();
    void updateCoinPoint();

    library::ScreenBindings bindings;
};

} // namespace screens
