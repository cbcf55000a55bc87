#pragma once

#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "engine/scene/Component.h"
#include "library/screens/ScreenBindings.h"
#include "library/screens/TemplateLinks.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace data {
class PBData;
}

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Toggle;
} // namespace engine

namespace screens {

class StarItem;

// One hero's cell on the heroes screen: its stars, figures and the price of the next star, the
// upgrade button and the toggle that picks it for battle.
class HeroItem final : public engine::Component {
public:
    void setHeroId(int heroId, const ConfigProtobuf::HeroConfig& config, std::function<void(int)> callback);
    void updateItem();
    // Buys the next star with diamonds.
    void upgradeFun();
    // A locked hero cannot be picked: its toggle goes back off and the pick is not passed on.
    void changeFun(bool on);
    // "heroUpgradeStar" with this cell's hero id (an int) shows or hides the lock.
    void refreshFun(const std::string& eventName, std::any& payload);

    int heroId() const { return _heroId; }

    std::shared_ptr<engine::Toggle> t;
    std::shared_ptr<engine::Image> icon;
    std::shared_ptr<StarItem> star;
    std::shared_ptr<engine::GameObject> unlock;
    std::shared_ptr<engine::Text> heroNameText;
    std::shared_ptr<engine::Text> starText;
    std::shared_ptr<engine::Text> descText;
    std::shared_ptr<engine::Text> reliveLabel;
    std::shared_ptr<engine::Text> reliveCDText;
    std::shared_ptr<engine::Text> baseMultipleLabel;
    std::shared_ptr<engine::Text> baseMultipleText;
    std::shared_ptr<engine::Text> upgradeMultipleLabel;
    std::shared_ptr<engine::Text> upgradeMultipleText;
    std::shared_ptr<engine::Text> upgradeNeedNumText;
    std::shared_ptr<engine::Button> upgradeBtn;
    std::shared_ptr<engine::Text> upgradeBtnText;
    int _heroId = -1;
    std::optional<ConfigProtobuf::HeroConfig> _hc;
    std::function<void(int)> _callback;
    std::shared_ptr<data::PBData> _pb;
    library::TemplateLinks links;

protected:
    void awake() override;
    void onDestroy() override;

private:
    std::string lang(const std::string& key) const;
    void turnToggleOff();

    library::ScreenBindings bindings;
    int toggleListener = 0;
};

} // namespace screens
