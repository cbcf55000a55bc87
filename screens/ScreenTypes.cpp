#include "screens/ScreenTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/MainUI.h"
#include "screens/MessageBoxUI.h"
#include "screens/PromptUI.h"
#include "screens/TooltipItem.h"

#include <array>
#include <string>

namespace screens {
namespace {

using engine::ComponentRegistry;
using engine::PropertyReader;

engine::TextAnchor anchorNamed(const std::string& name) {
    static const std::array<const char*, 9> names{"UpperLeft",  "UpperCenter",  "UpperRight",
                                                  "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                  "LowerLeft",  "LowerCenter",  "LowerRight"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (name == names[i]) {
            return static_cast<engine::TextAnchor>(i);
        }
    }
    return engine::TextAnchor::UpperLeft;
}

void registerToolkit() {
    ComponentRegistry::add<engine::RectTransform>(
        "RectTransform", [](engine::RectTransform& r, const PropertyReader& p) {
            r.setAnchors(p.vector2("anchorMin", r.anchorMin()), p.vector2("anchorMax", r.anchorMax()));
            r.setPivot(p.vector2("pivot", r.pivot()));
            r.setAnchoredPosition(p.vector2("anchoredPosition", r.anchoredPosition()));
            r.setSizeDelta(p.vector2("sizeDelta", r.sizeDelta()));
        });
    ComponentRegistry::add<engine::Image>("Image", [](engine::Image& image, const PropertyReader& p) {
        image.sprite = p.sprite("sprite");
        image.color = p.color("color", image.color);
        image.raycastTarget = p.flag("raycastTarget", image.raycastTarget);
    });
    ComponentRegistry::add<engine::Text>("Text", [](engine::Text& text, const PropertyReader& p) {
        text.text = p.text("text");
        text.fontSize = p.integer("fontSize", text.fontSize);
        text.alignment = anchorNamed(p.text("alignment", "UpperLeft"));
        text.color = p.color("color", text.color);
        if (p.flag("overflow", false)) {
            text.horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
            text.verticalOverflow = engine::Text::VerticalWrapMode::Overflow;
        }
    });
    ComponentRegistry::add<engine::Button>("Button");
}

void registerScreens() {
    ComponentRegistry::add<MainUI>("MainUI", [](MainUI& view, const PropertyReader& p) {
        view.links.read(p, {"starText", "diamondText", "addDiamondBtn", "setBtn", "skillBtnText",
                            "towerBtnText", "heroBtnText", "enemyBtnText", "shopBtnText", "wuxingBtnText",
                            "skillBtn", "towerBtn", "heroBtn", "enemyBtn", "shopBtn", "wuxingBtn"});
    });
    ComponentRegistry::add<MessageBoxUI>("MessageBoxUI", [](MessageBoxUI& view, const PropertyReader& p) {
        view.links.read(p, {"titleText", "showText", "okBtnText", "okBtn", "closeBtn"});
    });
    ComponentRegistry::add<PromptUI>(
        "PromptUI", [](PromptUI& view, const PropertyReader& p) { view.links.read(p, {"item"}); });
    ComponentRegistry::add<TooltipItem>("TooltipItem");
}

} // namespace

void ScreenTypes::registerAll() {
    registerToolkit();
    registerScreens();
}

} // namespace screens
