#pragma once

#include "battle/units/UnitRef.h"
#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "library/screens/ScreenBindings.h"
#include "library/screens/TemplateLinks.h"

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace battle {
class Hero;
}

namespace data {
class PBData;
}

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
} // namespace engine

namespace screens {

// The portrait of the hero taken into battle: picture, name, stars, health and, while the hero
// is dead, the seconds until it returns. It brings the hero back when the count runs out, and a
// tap on it selects the hero for the next road tap. HeroIconUI makes one per hero.
class HeroIconItem final : public engine::Component, public engine::IPointerClickHandler {
public:
    // Ignored for an id of 0 or less.
    void SetHeroId(int id);
    void updateItem();
    void selectedHeroFun(const std::string& eventName, std::any& data);
    void langChangeFun(const std::string& eventName, std::any& data);
    void OnPointerClick(engine::PointerEventData& eventData) override;

    // Indexed by hero id - 1.
    std::vector<std::shared_ptr<engine::Sprite>> heroIcons;
    std::shared_ptr<engine::Image> Icon;
    std::shared_ptr<engine::Image> heroHp;
    std::vector<std::shared_ptr<engine::GameObject>> starList;
    std::shared_ptr<engine::Text> heroNameText;
    std::shared_ptr<engine::Text> reliveCDText;
    std::shared_ptr<engine::GameObject> reliveOverlay;
    std::shared_ptr<engine::GameObject> selectImage;
    int _heroId = 0;
    std::optional<ConfigProtobuf::HeroConfig> _hc;
    std::shared_ptr<data::PBData> _pb;
    battle::UnitRef<battle::Hero> _hero;
    // Rendered seconds since the last refresh.
    float _time = 0;
    library::TemplateLinks links;

protected:
    void awake() override;
    // The refresh, every tenth of a second of rendered time: it runs on while the battle is paused.
    void update() override;
    void onDestroy() override;

private:
    int reliveCD() const { return _hc ? _hc->relivecd() : 0; }
    void showDead(int left);
    void showSelected();

    // The level was asked for the hero once; a portrait is made afresh for the hero it makes.
    bool revived = false;
    library::ScreenBindings bindings;
};

} // namespace screens
