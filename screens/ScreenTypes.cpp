#include "screens/ScreenTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/MainUI.h"
#include "screens/MessageBoxUI.h"
#include "screens/PromptUI.h"
#include "screens/TooltipItem.h"
#include "screens/battle/BattleMainUI.h"
#include "screens/battle/CastleHPUI.h"
#include "screens/battle/GameOverUI.h"
#include "screens/battle/GoldUI.h"
#include "screens/battle/LevelUI.h"
#include "screens/battle/SetMenuUI.h"
#include "screens/battle/TowerNumUI.h"
#include "screens/battle/WaveControlUI.h"
#include "screens/battle/WaveStartBtn.h"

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

engine::Image::FillMethod fillMethodNamed(const std::string& name) {
    if (name == "Vertical") {
        return engine::Image::FillMethod::Vertical;
    }
    return name == "Radial360" ? engine::Image::FillMethod::Radial360 : engine::Image::FillMethod::Horizontal;
}

void readRenderOrder(engine::RenderComponent& r, const PropertyReader& p) {
    r.sortingLayer = p.integer("sortingLayer", r.sortingLayer);
    r.sortingOrder = p.integer("sortingOrder", r.sortingOrder);
}

// The world's renderers and pick shapes, for scene parts and battle objects.
void registerWorldToolkit() {
    ComponentRegistry::add<engine::SpriteRenderer>("SpriteRenderer",
                                                   [](engine::SpriteRenderer& r, const PropertyReader& p) {
                                                       r.sprite = p.sprite("sprite");
                                                       r.color = p.color("color", r.color);
                                                       r.flipX = p.flag("flipX", r.flipX);
                                                       r.flipY = p.flag("flipY", r.flipY);
                                                       readRenderOrder(r, p);
                                                   });
    ComponentRegistry::add<engine::LineRenderer>("LineRenderer",
                                                 [](engine::LineRenderer& r, const PropertyReader& p) {
                                                     r.width = p.number("width", r.width);
                                                     r.color = p.color("color", r.color);
                                                     r.loop = p.flag("loop", r.loop);
                                                     readRenderOrder(r, p);
                                                 });
    ComponentRegistry::add<engine::TextMesh>("TextMesh", [](engine::TextMesh& r, const PropertyReader& p) {
        r.text = p.text("text");
        r.pixelSize = p.integer("pixelSize", r.pixelSize);
        r.pixelsPerUnit = p.number("pixelsPerUnit", r.pixelsPerUnit);
        r.color = p.color("color", r.color);
        r.anchor = anchorNamed(p.text("anchor", "MiddleCenter"));
        readRenderOrder(r, p);
    });
    ComponentRegistry::add<engine::BoxCollider>("BoxCollider",
                                                [](engine::BoxCollider& c, const PropertyReader& p) {
                                                    c.center = p.vector3("center", c.center);
                                                    c.size = p.vector3("size", c.size);
                                                });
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
        if (p.text("imageType") == "Filled") {
            image.type = engine::Image::Type::Filled;
            image.fillMethod = fillMethodNamed(p.text("fillMethod"));
            image.fillOrigin = p.integer("fillOrigin", image.fillOrigin);
            image.fillClockwise = p.flag("fillClockwise", image.fillClockwise);
            image.setFillAmount(p.number("fillAmount", image.fillAmount()));
        }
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

void registerBattleScreens() {
    ComponentRegistry::add<BattleMainUI>("BattleMainUI", [](BattleMainUI& view, const PropertyReader& p) {
        view.links.read(p, {"setBtn", "sei", "towerMenu", "towerUpgrader", "towerSkill"});
    });
    ComponentRegistry::add<GoldUI>("GoldUI", [](GoldUI& ui, const PropertyReader& p) {
        ui.links.read(p, {"goldText", "goldIcon"});
    });
    ComponentRegistry::add<CastleHPUI>(
        "CastleHPUI", [](CastleHPUI& ui, const PropertyReader& p) { ui.links.read(p, {"hpText"}); });
    ComponentRegistry::add<LevelUI>("LevelUI", [](LevelUI& ui, const PropertyReader& p) {
        ui.links.read(p, {"LevelText", "leftText", "leftImage", "rightText", "rightImage"});
    });
    ComponentRegistry::add<TowerNumUI>("TowerNumUI", [](TowerNumUI& ui, const PropertyReader& p) {
        ui.links.read(p, {"icon", "numText"});
    });
    ComponentRegistry::add<WaveControlUI>(
        "WaveControlUI", [](WaveControlUI& ui, const PropertyReader& p) { ui.tmpPath = p.text("tmp"); });
    ComponentRegistry::add<WaveStartBtn>("WaveStartBtn", [](WaveStartBtn& button, const PropertyReader& p) {
        button.links.read(p, {"btn", "arrow", "bar", "icon"});
    });
    ComponentRegistry::add<GameOverUI>("GameOverUI", [](GameOverUI& view, const PropertyReader& p) {
        view.links.read(p, {"win", "lose", "restartBtnText", "menuBtnText", "winText", "loseText", "stars",
                            "restartBtn", "menuBtn"});
    });
    ComponentRegistry::add<SetMenuUI>("SetMenuUI", [](SetMenuUI& view, const PropertyReader& p) {
        view.links.read(p, {"closeBtn", "backBtn", "restartBtn", "titleText", "closeBtnText", "backBtnText",
                            "restartBtnText"});
    });
}

} // namespace

void ScreenTypes::registerAll() {
    registerToolkit();
    registerWorldToolkit();
    registerScreens();
    registerBattleScreens();
}

} // namespace screens
