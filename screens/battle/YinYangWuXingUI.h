#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "library/screens/TemplateLinks.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace screens {

// The element indicator of the battle screen: the yin-yang balance of the time of day, the
// element of the hour with its bonus badge, and the two bonuses. It greets the battle with a
// toast naming the element, refreshes every 10 s of rendered time and grows on a tap.
class YinYangWuXingUI final : public engine::Component, public engine::IPointerClickHandler {
public:
    void updateData();
    void OnPointerClick(engine::PointerEventData& eventData) override;
    // The toast that greets the battle: the element of the hour and both bonuses.
    static std::string greeting();
    // A bonus as the labels show it: "+15%" in green above 0, else "0%" in dark red.
    static std::string bonusText(float value);

    std::shared_ptr<engine::Image> yang;
    std::shared_ptr<engine::Image> yin;
    // One per element, 1 to 5.
    std::vector<std::shared_ptr<engine::RectTransform>> wuxing;
    std::shared_ptr<engine::RectTransform> selectWuxing;
    std::shared_ptr<engine::RectTransform> wuxingjiacheng;
    std::shared_ptr<engine::Text> yangText;
    std::shared_ptr<engine::Text> yinText;
    float delayTime = 0;
    library::TemplateLinks links;

protected:
    void awake() override;
    void start() override;
    void update() override;
};

} // namespace screens
