/*
 * Ties the component names used in templates to C++ types, each with an optional function that
 * copies the template's properties into a fresh component. registerAll is the way in: it runs the
 * groups defined here and then those of the other screen families. Engine components take their
 * values straight away, mostly with the component's present value as the fallback, so a template
 * lists just what differs. Screens mostly store link names instead, which they resolve to objects
 * later, in awake.
 */
#include "screens/ScreenTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "screens/ElementScreensRegistration.h"
#include "screens/HeroScreenTypes.h"
#include "screens/MainUI.h"
#include "screens/MessageBoxUI.h"
#include "screens/PromptUI.h"
#include "screens/ShopScreenTypes.h"
#include "screens/SettingsScreenRegistration.h"
#include "screens/SkillScreenTypes.h"
#include "screens/TechnologyScreenTypes.h"
#include "screens/TooltipItem.h"
#include "screens/battle/ActiveSkillScreensRegistration.h"
#include "screens/battle/BattleMainUI.h"
#include "screens/battle/CastleHPUI.h"
#include "screens/battle/Finger.h"
#include "screens/battle/FingerClick.h"
#include "screens/battle/GameOverUI.h"
#include "screens/battle/GoldUI.h"
#include "screens/battle/HeroWidgetsRegistration.h"
#include "screens/battle/ItemWidgetsRegistration.h"
#include "screens/battle/LevelUI.h"
#include "screens/battle/MonsterDebrisUI.h"
#include "screens/battle/NewTipItem.h"
#include "screens/battle/NewTipUI.h"
#include "screens/battle/SelectEntityInfo.h"
#include "screens/battle/SellTower.h"
#include "screens/battle/SetMenuUI.h"
#include "screens/battle/TipUI.h"
#include "screens/battle/TowerListItem.h"
#include "screens/battle/TowerListUI.h"
#include "screens/battle/TowerNumUI.h"
#include "screens/battle/TowerSkillItem.h"
#include "screens/battle/TowerSkillUI.h"
#include "screens/battle/TowerUpgraderUI.h"
#include "screens/battle/WaveControlUI.h"
#include "screens/battle/WaveStartBtn.h"
#include "screens/books/BookScreensRegistration.h"

#include <array>
#include <string>

namespace screens {
namespace {

using engine::ComponentRegistry;
using engine::PropertyReader;

// The position in the table is the enum's value, so the names must stay in TextAnchor's order:
// "MiddleCenter" is found at index 4 and cast to the fifth anchor. Reordering either side would
// shift alignments without a compile error. The match is exact, case included, and an unknown or
// empty name gives UpperLeft.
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

// A row or a column of children: their gap and where they gather when they leave room.
void applyLineLayout(engine::LinearLayoutGroup& line, const PropertyReader& p) {
    // A missing gap keeps the component's own value, but a missing alignment is set to UpperLeft
    // whatever the component had.
    line.spacing = p.number("spacing", line.spacing);
    line.childAlignment = anchorNamed(p.text("childAlignment", "UpperLeft"));
}

// Horizontal is the fallback for an absent or misspelled name, not just for "Horizontal".
engine::Image::FillMethod fillMethodNamed(const std::string& name) {
    if (name == "Vertical") {
        return engine::Image::FillMethod::Vertical;
    }
    return name == "Radial360" ? engine::Image::FillMethod::Radial360 : engine::Image::FillMethod::Horizontal;
}

// Shared by the renderers of this file so that they all take the same two property names; each
// value falls back on its own, so a template may give just one.
void readRenderOrder(engine::RenderComponent& r, const PropertyReader& p) {
    r.sortingLayer = p.integer("sortingLayer", r.sortingLayer);
    r.sortingOrder = p.integer("sortingOrder", r.sortingOrder);
}

// "plane": [width, depth] makes a flat quad on the object's x-z plane around its origin, its
// texture running 0 to "uvRepeat" ([u, v], default one) across it.
std::shared_ptr<engine::Mesh> planeMesh(const PropertyReader& p) {
    // Null is a valid result: a filter without "plane" simply has no mesh from the template.
    if (!p.has("plane")) {
        return nullptr;
    }
    const engine::Vector2 size = p.vector2("plane", engine::Vector2::one());
    const engine::Vector2 repeat = p.vector2("uvRepeat", engine::Vector2::one());
    // Half sizes, since the quad is centred on the origin: "plane" [4, 2] spans x from -2 to 2 and
    // z from -1 to 1. The second number of the pair is depth along z, not height.
    const float x = size.x / 2;
    const float z = size.y / 2;
    auto mesh = std::make_shared<engine::Mesh>("plane");
    mesh->setVertices({{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}});
    // One entry per vertex, in the same order as above. u grows with x and v with z, so with
    // "uvRepeat" [3, 2] the corner at (x, z) gets (3, 2) and the opposite one (0, 0).
    mesh->setUVs({{0, 0}, {0, repeat.y}, {repeat.x, repeat.y}, {repeat.x, 0}});
    // Two triangles sharing the diagonal from vertex 0 to vertex 2. Both run in the same
    // direction, with the cross product of their edges pointing to +y; changing the order in one
    // of them would turn that half over.
    mesh->setTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

// "texture" (a repeating one with "wrap": "Repeat"), "color", "textureScale": one material of
// this renderer's own.
void applyMeshRenderer(engine::MeshRenderer& r, const PropertyReader& p) {
    // A new material for each renderer, so tinting or rescaling one object leaves the others as
    // they are.
    auto material = std::make_shared<engine::Material>();
    material->mainTexture = p.texture("texture");
    // Texture coordinates above 1 tile only in a repeating texture, so a plane with a larger
    // "uvRepeat" wants this set. The mode is stored on the texture object, not on the material,
    // and therefore holds for whatever else uses that same object.
    if (material->mainTexture && p.text("wrap") == "Repeat") {
        material->mainTexture->wrapMode = engine::TextureWrapMode::Repeat;
    }
    material->color = p.color("color", material->color);
    material->mainTextureScale = p.vector2("textureScale", material->mainTextureScale);
    r.setSharedMaterial(std::move(material));
    readRenderOrder(r, p);
}

// The world's renderers and pick shapes, for scene parts and battle objects.
void registerWorldToolkit() {
    ComponentRegistry::add<engine::MeshFilter>(
        "MeshFilter", [](engine::MeshFilter& f, const PropertyReader& p) { f.mesh = planeMesh(p); });
    ComponentRegistry::add<engine::MeshRenderer>("MeshRenderer", applyMeshRenderer);
    // The mesh of the object's filter, when the template lists the filter first.
    ComponentRegistry::add<engine::MeshCollider>(
        "MeshCollider", [](engine::MeshCollider& c, const PropertyReader&) {
            // The collider points to the filter's own mesh object, so the shape that is picked is
            // the shape that is drawn. Without a filter at this moment sharedMesh is left
            // untouched.
            if (const auto f = c.getComponent<engine::MeshFilter>()) {
                c.sharedMesh = f->mesh;
            }
        });
    ComponentRegistry::add<engine::SpriteRenderer>("SpriteRenderer",
                                                   [](engine::SpriteRenderer& r, const PropertyReader& p) {
                                                       // The sprite has no fallback to the component's
                                                       // value, unlike the colour and flips below: the
                                                       // result of the lookup is assigned in any case.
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
                                                     r.sprite = p.sprite("sprite");
                                                     r.loop = p.flag("loop", r.loop);
                                                     readRenderOrder(r, p);
                                                 });
    // "texture" (a picture resource path) draws each particle; without one they are plain squares.
    ComponentRegistry::add<engine::ParticleSystem>(
        "ParticleSystem", [](engine::ParticleSystem& ps, const PropertyReader& p) {
            // Each number, colour and flag falls back to the component's own value, so a template
            // can describe an effect by the few settings that make it special. Changing a default
            // in ParticleSystem therefore changes the templates that leave that setting out.
            ps.emissionRate = p.number("emissionRate", ps.emissionRate);
            ps.burstCount = p.integer("burstCount", ps.burstCount);
            ps.lifetime = p.number("lifetime", ps.lifetime);
            ps.startSpeed = p.number("startSpeed", ps.startSpeed);
            ps.forwardSpeed = p.number("forwardSpeed", ps.forwardSpeed);
            ps.startSize = p.number("startSize", ps.startSize);
            ps.endSize = p.number("endSize", ps.endSize);
            ps.startColor = p.color("startColor", ps.startColor);
            ps.endColor = p.color("endColor", ps.endColor);
            ps.maxParticles = p.integer("maxParticles", ps.maxParticles);
            ps.playOnAwake = p.flag("playOnAwake", ps.playOnAwake);
            ps.loop = p.flag("loop", ps.loop);
            ps.duration = p.number("duration", ps.duration);
            ps.texture = p.texture("texture");
            readRenderOrder(ps, p);
        });
    ComponentRegistry::add<engine::TextMesh>("TextMesh", [](engine::TextMesh& r, const PropertyReader& p) {
        r.text = p.text("text");
        r.pixelSize = p.integer("pixelSize", r.pixelSize);
        r.pixelsPerUnit = p.number("pixelsPerUnit", r.pixelsPerUnit);
        r.color = p.color("color", r.color);
        // World text is centred on its point unless told otherwise, whereas the UI Text below
        // starts from UpperLeft. A misspelled anchor still ends as UpperLeft, because the default
        // here covers an absent property, not an unknown name.
        r.anchor = anchorNamed(p.text("anchor", "MiddleCenter"));
        readRenderOrder(r, p);
    });
    ComponentRegistry::add<engine::BoxCollider>("BoxCollider",
                                                [](engine::BoxCollider& c, const PropertyReader& p) {
                                                    // Centre and size fall back separately, so a
                                                    // template can resize the box without repeating
                                                    // where it sits.
                                                    c.center = p.vector3("center", c.center);
                                                    c.size = p.vector3("size", c.size);
                                                });
    ComponentRegistry::add<engine::SphereCollider>("SphereCollider",
                                                   [](engine::SphereCollider& c, const PropertyReader& p) {
                                                       c.center = p.vector3("center", c.center);
                                                       c.radius = p.number("radius", c.radius);
                                                       c.flat = p.flag("flat", c.flat);
                                                   });
}

// The UI building blocks: placement, pictures, text, buttons and layouts. Screens find these parts
// through their links, so a type missing from this list could not be named in a template.
void registerToolkit() {
    ComponentRegistry::add<engine::RectTransform>(
        "RectTransform", [](engine::RectTransform& r, const PropertyReader& p) {
            // Both anchors go in with one call, each with its present value as fallback; a
            // template that gives just "anchorMax" keeps the old minimum.
            r.setAnchors(p.vector2("anchorMin", r.anchorMin()), p.vector2("anchorMax", r.anchorMax()));
            r.setPivot(p.vector2("pivot", r.pivot()));
            r.setAnchoredPosition(p.vector2("anchoredPosition", r.anchoredPosition()));
            r.setSizeDelta(p.vector2("sizeDelta", r.sizeDelta()));
        });
    ComponentRegistry::add<engine::Image>("Image", [](engine::Image& image, const PropertyReader& p) {
        image.sprite = p.sprite("sprite");
        image.color = p.color("color", image.color);
        image.raycastTarget = p.flag("raycastTarget", image.raycastTarget);
        // The fill settings are read for "Filled" images only. A "fillAmount" on an image of
        // another or no "imageType" is passed over, and the image keeps its type.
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
        // One flag sets both directions together; when it is false or absent the component's own
        // wrap modes stay, so there is no way here to choose just one.
        if (p.flag("overflow", false)) {
            text.horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
            text.verticalOverflow = engine::Text::VerticalWrapMode::Overflow;
        }
    });
    // Takes no properties of its own: what a click does is attached in code, as MainUI and
    // MessageBoxUI do in awake.
    ComponentRegistry::add<engine::Button>("Button");
    // "constraintCount" fixes the number of columns.
    ComponentRegistry::add<engine::GridLayoutGroup>(
        "GridLayoutGroup", [](engine::GridLayoutGroup& grid, const PropertyReader& p) {
            grid.cellSize = p.vector2("cellSize", grid.cellSize);
            grid.spacing = p.vector2("spacing", grid.spacing);
            // Tested with has() rather than read with a fallback because its presence also
            // switches the grid's mode. A count of 3 gives three fixed columns; without it the
            // mode and the count both stay as the component has them.
            if (p.has("constraintCount")) {
                grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
                grid.constraintCount = p.integer("constraintCount", grid.constraintCount);
            }
        });
    // One reader fits both because they share the LinearLayoutGroup base; the direction comes from
    // the type alone.
    ComponentRegistry::add<engine::VerticalLayoutGroup>("VerticalLayoutGroup", applyLineLayout);
    ComponentRegistry::add<engine::HorizontalLayoutGroup>("HorizontalLayoutGroup", applyLineLayout);
}

// The names listed for a view must be spelled as in the links.find calls of its awake: MainUI asks
// for these sixteen and no others. A new linked member needs a change in both places, plus the
// template.
void registerScreens() {
    ComponentRegistry::add<MainUI>("MainUI", [](MainUI& view, const PropertyReader& p) {
        view.links.read(p, {"starText", "diamondText", "addDiamondBtn", "setBtn", "skillBtnText",
                            "towerBtnText", "heroBtnText", "enemyBtnText", "shopBtnText", "wuxingBtnText",
                            "skillBtn", "towerBtn", "heroBtn", "enemyBtn", "shopBtn", "wuxingBtn"});
    });
    ComponentRegistry::add<MessageBoxUI>("MessageBoxUI", [](MessageBoxUI& view, const PropertyReader& p) {
        view.links.read(p, {"titleText", "showText", "okBtnText", "okBtn", "closeBtn"});
    });
    // The single link is the label that the toast layer hides and copies.
    ComponentRegistry::add<PromptUI>(
        "PromptUI", [](PromptUI& view, const PropertyReader& p) { view.links.read(p, {"item"}); });
    // No reader, so nothing in a template configures it; the text of a toast arrives later through
    // setText.
    ComponentRegistry::add<TooltipItem>("TooltipItem");
}

// The screens and counters shown during a battle. Apart from WaveControlUI, each takes just a list
// of link names, so no values are set at this point.
void registerBattleScreens() {
    ComponentRegistry::add<BattleMainUI>("BattleMainUI", [](BattleMainUI& view, const PropertyReader& p) {
        view.links.read(p, {"setBtn", "sei", "towerMenu", "towerUpgrader", "towerSkill"});
    });
    ComponentRegistry::add<GoldUI>("GoldUI", [](GoldUI& ui, const PropertyReader& p) {
        ui.links.read(p, {"goldText", "goldIcon"});
    });
    ComponentRegistry::add<CastleHPUI>(
        "CastleHPUI", [](CastleHPUI& ui, const PropertyReader& p) { ui.links.read(p, {"hpText"}); });
    // The first name here begins with a capital, unlike its neighbours; keep it so, since the
    // template and the view have to use the same spelling.
    ComponentRegistry::add<LevelUI>("LevelUI", [](LevelUI& ui, const PropertyReader& p) {
        ui.links.read(p, {"LevelText", "leftText", "leftImage", "rightText", "rightImage"});
    });
    ComponentRegistry::add<TowerNumUI>("TowerNumUI", [](TowerNumUI& ui, const PropertyReader& p) {
        ui.links.read(p, {"icon", "numText"});
    });
    // Reads a plain text into tmpPath instead of a link, so nothing is looked up among the
    // template's objects here.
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

// The battle's pop-up panels, monster tips and tutorial hands.
void registerBattlePanels() {
    ComponentRegistry::add<TowerListUI>(
        "TowerListUI", [](TowerListUI& menu, const PropertyReader& p) { menu.links.read(p, {"towers"}); });
    ComponentRegistry::add<TowerListItem>("TowerListItem", [](TowerListItem& item, const PropertyReader& p) {
        item.links.read(p, {"btn", "icon", "lockImage", "priceText"});
    });
    // This menu links "childs" while TowerSkillUI below links "child". They are separate names in
    // separate templates, so making them alike in one place alone would break the link.
    ComponentRegistry::add<TowerUpgraderUI>("TowerUpgraderUI",
                                            [](TowerUpgraderUI& menu, const PropertyReader& p) {
                                                menu.links.read(p, {"flagBtn", "sellTower", "childs"});
                                            });
    ComponentRegistry::add<SellTower>("SellTower", [](SellTower& sell, const PropertyReader& p) {
        sell.links.read(p, {"btn", "sellText"});
    });
    ComponentRegistry::add<TowerSkillUI>("TowerSkillUI", [](TowerSkillUI& menu, const PropertyReader& p) {
        menu.links.read(p, {"sellTower", "child", "flagBtn"});
    });
    ComponentRegistry::add<TowerSkillItem>("TowerSkillItem",
                                           [](TowerSkillItem& item, const PropertyReader& p) {
                                               item.links.read(p, {"btn", "icon", "lvImage", "priceText"});
                                           });
    // Eight of the texts have a partner ending in GO with the same stem, such as hpText and hpGO;
    // the icon and nameText have none. A new value of this kind takes two names in the list.
    ComponentRegistry::add<SelectEntityInfo>(
        "SelectEntityInfo", [](SelectEntityInfo& panel, const PropertyReader& p) {
            panel.links.read(p, {"icon", "nameText", "hpText", "atkText", "atkSpeedText", "atkRangeText",
                                 "speedText", "defText", "magicDefText", "lifeText", "hpGO", "atkGO",
                                 "atkSpeedGO", "atkRangeGO", "speedGO", "defGO", "magicDefGO", "lifeGO"});
        });
    // Like WaveControlUI this keeps a text, but the property is called "temp" here and "tmp"
    // there.
    ComponentRegistry::add<NewTipUI>(
        "NewTipUI", [](NewTipUI& tips, const PropertyReader& p) { tips.tempPath = p.text("temp"); });
    ComponentRegistry::add<NewTipItem>("NewTipItem", [](NewTipItem& item, const PropertyReader& p) {
        item.links.read(p, {"icon", "btn"});
    });
    ComponentRegistry::add<TipUI>("TipUI", [](TipUI& view, const PropertyReader& p) {
        view.links.read(p, {"titleText", "closeBtn", "nameText", "descText"});
    });
    // Both names are capitalised here, while TowerNumUI uses "icon" and "numText"; an entry copied
    // from one to the other would not match.
    ComponentRegistry::add<MonsterDebrisUI>("MonsterDebrisUI",
                                            [](MonsterDebrisUI& ui, const PropertyReader& p) {
                                                ui.links.read(p, {"NumText", "Icon"});
                                            });
    // The two hands take nothing from the template beyond being present on an object.
    ComponentRegistry::add<Finger>("Finger");
    ComponentRegistry::add<FingerClick>("FingerClick");
}

} // namespace

// Call this before building a template that names any of these types, because the names are known
// to the registry only from here on. The first five calls cover the types in this file; the others
// hand over to the screen families that register their own. A new family needs its call added
// here, or its names stay unknown.
void ScreenTypes::registerAll() {
    registerToolkit();
    registerWorldToolkit();
    registerScreens();
    registerBattleScreens();
    registerBattlePanels();
    registerHeroScreen();
    registerHeroWidgets();
    registerSkillScreens();
    registerItemWidgets();
    registerElementScreens();
    registerActiveSkillScreens();
    registerShopScreens();
    registerTechnologyScreen();
    book::registerBookScreens();
    registerSettingsScreen();
}

} // namespace screens
