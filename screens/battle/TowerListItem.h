#pragma once

#include "battle/units/UnitRef.h"
#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "engine/scene/Component.h"
#include "library/screens/ScreenBindings.h"
#include "library/screens/TemplateLinks.h"

#include <any>
#include <memory>
#include <optional>
#include <string>

namespace battle {
class Tower;
}

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace library {
class TextureAtals;
}

namespace screens {

// One offer of the battle's build and upgrade menus: a tower row with its picture and price, or
// a lock. A tap buys it through the tower trade, on the selected site or, given a tower to
// replace, in that tower's place. The tower book has a button of the same name of its own.
class TowerListItem final : public engine::Component {
public:
    // The technology that lowers build prices.
    static constexpr int kBuildCostTechnology = 1003;

    // Offers `tc`; with a tower `t` the purchase replaces it, with null it builds on the level's
    // selected site. A locked offer shows the lock and ignores taps.
    void setText(const ConfigProtobuf::TowerConfig& tc, const std::shared_ptr<battle::Tower>& t,
                 bool showLock);
    void clickFun();
    // "technology_change" with 1003 redraws the price.
    void techChangeFun(const std::string& eventName, std::any& data);
    // "towerMaxLevelChange" with this offer's id redraws it.
    void towerUpgradeFun(const std::string& eventName, std::any& data);

    // The price shown, or "" while locked or before the first setText.
    std::string shownPrice() const;

    std::shared_ptr<engine::Button> btn;
    std::shared_ptr<engine::Image> icon;
    std::shared_ptr<engine::Image> lockImage;
    std::shared_ptr<library::TextureAtals> itemAtals;
    std::shared_ptr<engine::Text> priceText;
    std::optional<ConfigProtobuf::TowerConfig> tc;
    battle::UnitRef<battle::Tower> _t;
    bool _showLock = false;
    library::TemplateLinks links;

protected:
    void awake() override;
    void onDestroy() override;

private:
    void redraw();

    // Whether the offer was given a tower to replace: once that tower is gone a tap buys nothing,
    // instead of building on whatever site is selected.
    bool replacing = false;
    library::ScreenBindings bindings;
};

} // namespace screens
