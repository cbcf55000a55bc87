/*
 * Draws one hero's figures and sells its next star. setHeroId stores the hero, a copy of its
 * config row and the pick callback, then updateItem fills the labels from that copy and the saved
 * star count. A purchase spends diamonds, raises the star, redraws the cell and announces the
 * change by event. The toggle's changes go to changeFun. Texts come from PBData, which awake
 * fetches, so awake has to run before setHeroId for translated labels.
 */
#include "screens/HeroItem.h"

#include "data/DataManager.h"
#include "data/GameGlobalData.h"
#include "data/GameLogicEventConst.h"
#include "data/PBData.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "flow/GameControl.h"
#include "library/events/EventCenter.h"
#include "screens/ScreenLabels.h"
#include "screens/StarItem.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace screens {
namespace {

using data::GameGlobalData;
using data::GameLogicEventConst;

// The price of the star after `stars`; none at the maximum or past the row's price list.
std::optional<int> nextStarPrice(const ConfigProtobuf::HeroConfig& row, int stars) {
    // The list is indexed by the stars already owned, so entry 0 is the price of the first star.
    // With a maximum of 5 but only 3 prices, a hero with 2 stars gets entry 2 and one with 3 stars
    // gets none.
    if (stars < 0 || stars >= row.maxstar() || stars >= row.upgradestarneednum_size()) {
        return std::nullopt;
    }
    return row.upgradestarneednum(stars);
}

} // namespace

void HeroItem::awake() {
    t = links.find<engine::Toggle>(*this, "t");
    icon = links.findOptional<engine::Image>(*this, "icon");
    star = links.find<StarItem>(*this, "star");
    unlock = links.findObject(*this, "unlock");
    heroNameText = links.find<engine::Text>(*this, "heroNameText");
    starText = links.find<engine::Text>(*this, "starText");
    descText = links.find<engine::Text>(*this, "descText");
    reliveLabel = links.find<engine::Text>(*this, "reliveLabel");
    reliveCDText = links.find<engine::Text>(*this, "reliveCDText");
    baseMultipleLabel = links.find<engine::Text>(*this, "baseMultipleLabel");
    baseMultipleText = links.find<engine::Text>(*this, "baseMultipleText");
    upgradeMultipleLabel = links.find<engine::Text>(*this, "upgradeMultipleLabel");
    upgradeMultipleText = links.find<engine::Text>(*this, "upgradeMultipleText");
    upgradeNeedNumText = links.find<engine::Text>(*this, "upgradeNeedNumText");
    upgradeBtn = links.find<engine::Button>(*this, "upgradeBtn");
    upgradeBtnText = links.find<engine::Text>(*this, "upgradeBtnText");
    if (t) {
        // The mark shown while the hero is the chosen one.
        if (const auto mark = links.findOptional<engine::Image>(*this, "mark")) {
            t->setGraphic(mark);
        }
        // The toggle holds the listener, so a shared pointer here would form a cycle with the
        // toggle this cell owns.
        const std::weak_ptr<HeroItem> self = std::static_pointer_cast<HeroItem>(shared_from_this());
        toggleListener = t->onValueChanged.addListener([self](bool on) {
            if (const auto item = self.lock(); item && item->alive()) {
                item->changeFun(on);
            }
        });
    }
    bindings.listen(GameLogicEventConst::heroUpgradeStar, *this, &HeroItem::refreshFun);
    bindings.bind(upgradeBtn, *this, &HeroItem::upgradeFun);
    _pb = std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name));
}

void HeroItem::onDestroy() {
    // This listener was added directly to the toggle, not through the bindings, so it is removed
    // separately.
    if (t) {
        t->onValueChanged.removeListener(toggleListener);
    }
    bindings.clear();
    _hc.reset();
    // Dropping the callback also releases whatever it captured.
    _callback = nullptr;
}

void HeroItem::setHeroId(int heroId, const ConfigProtobuf::HeroConfig& config,
                         std::function<void(int)> callback) {
    _heroId = heroId;
    _hc = config;
    _callback = std::move(callback);
    updateItem();
}

// Without PBData the key itself is shown in place of the text.
std::string HeroItem::lang(const std::string& key) const {
    return _pb ? _pb->getLanguage(key) : key;
}

void HeroItem::updateItem() {
    // Nothing can be drawn until setHeroId has supplied a row.
    if (!_hc) {
        return;
    }
    const int s = GameGlobalData::getHeroStar(_heroId);
    if (star) {
        star->updateStar(_hc->maxstar());
    }
    // Zero stars means the hero is still locked; buying the first star unlocks it.
    setShown(unlock, s == 0);
    const std::string id = std::to_string(_heroId);
    setLabel(upgradeBtnText, lang("heroUpgradeBtnText"));
    setLabel(heroNameText, lang("heroName" + id));
    setLabel(descText, lang("heroDesc" + id));
    setLabel(starText, fmt::format("{}/{}", s, _hc->maxstar()));
    setLabel(reliveLabel, lang("heroReliveLabel"));
    setLabel(reliveCDText, fmt::format("{}s", _hc->relivecd()));
    setLabel(baseMultipleLabel, lang("heroBaseMultipleLabel"));
    setLabel(baseMultipleText, fmt::format("{}", _hc->basemultiple()));
    setLabel(upgradeMultipleLabel, lang("heroUpgradeMultipleLabel"));
    setLabel(upgradeMultipleText, fmt::format("{}", _hc->upgradestarmultiple()));
    const auto price = nextStarPrice(*_hc, s);
    // Shows the diamonds held against the price, such as 120/50, or Max when there is no further
    // star to buy.
    setLabel(upgradeNeedNumText, price ? fmt::format("{}/{}", flow::GameControl::diamond, *price) : "Max");
}

void HeroItem::upgradeFun() {
    // The price is taken from the table's row, not from the cell's copy, and a hero without a row
    // cannot be upgraded.
    const ConfigProtobuf::HeroConfig* row = _pb ? _pb->getHeroConfigs().find(_heroId) : nullptr;
    if (row == nullptr) {
        spdlog::error("hero {} has no row: no star to buy", _heroId);
        return;
    }
    const int s = GameGlobalData::getHeroStar(_heroId);
    const auto price = nextStarPrice(*row, s);
    // Both refusals return before anything is spent, each with its own tooltip.
    if (!price) {
        flow::GameControl::showTooltipByKey("heroTooltip1", 0.5f, 0.5f);
        return;
    }
    if (!flow::GameControl::HasDiamond(*price)) {
        flow::GameControl::showTooltipByKey("heroTooltip2", 0.5f, 0.5f);
        return;
    }
    // Payment and star follow each other with no exit between them, so one is not applied without
    // the other.
    flow::GameControl::MinusDiamond(*price);
    GameGlobalData::upgradeStar(_heroId);
    _hc = *row;
    updateItem();
    // Sent after the star is stored, because listeners, this cell's refreshFun among them, read
    // the new count from GameGlobalData.
    library::EventCenter::dispatchEvent(GameLogicEventConst::heroUpgradeStar, _heroId);
}

void HeroItem::changeFun(bool on) {
    // Switching off is no pick, so only a change to on goes further.
    if (!on) {
        return;
    }
    if (GameGlobalData::getHeroStar(_heroId) == 0) {
        spdlog::info("hero {} is locked: not chosen", _heroId);
        turnToggleOff();
    }
    if (_callback) {
        _callback(_heroId);
    }
}

// Quietly, so switching back raises no second change; the group would keep its last toggle on.
void HeroItem::turnToggleOff() {
    if (!t) {
        return;
    }
    const auto group = t->group();
    // The group's own setting is remembered and put back, since its other toggles share it; the
    // permission to have none on lasts just for this one change.
    const bool keep = group ? group->allowSwitchOff : false;
    if (group) {
        group->allowSwitchOff = true;
    }
    t->SetIsOnWithoutNotify(false);
    if (group) {
        group->allowSwitchOff = keep;
    }
}

void HeroItem::refreshFun(const std::string& /*eventName*/, std::any& payload) {
    // The cast yields null unless the payload is exactly an int, so an event with another type is
    // ignored, as is one for another hero.
    const int* id = std::any_cast<int>(&payload);
    if (id == nullptr || *id != _heroId) {
        return;
    }
    setShown(unlock, GameGlobalData::getHeroStar(_heroId) == 0);
}

} // namespace screens
