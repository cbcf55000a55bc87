/*
 * Drives the technology screen: choosing a cell, showing its boosts and buying levels with stars.
 * fill matches the template's cells to configuration rows by ID, gives usable cells a callback to
 * selectedConfig, and opens one of them. The chosen row is kept in `_tc`, which the text update
 * and upgradeFun both read. A purchase raises the level, applies the boosts, then redraws cells
 * and texts from the new state.
 */
#include "screens/TechnologyUI.h"

#include "data/BuffType.h"
#include "data/GameGlobalData.h"
#include "data/OrderedMap.h"
#include "data/PBData.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/GameControl.h"
#include "library/screens/UIManager.h"
#include "library/screens/UIName.h"
#include "screens/ScreenLabels.h"
#include "screens/TechnologyItem.h"
#include "screens/UIViewExtended.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <cmath>

namespace screens {
namespace {

using data::BuffType;
using data::GameGlobalData;

// "{0}", "{1}"... of `format` replaced by the values in index order.
std::string fillArguments(std::string format, const std::vector<float>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string key = "{" + std::to_string(i) + "}";
        const std::string value = fmt::format("{}", values[i]);
        // Each search resumes behind the inserted text, so a replacement is not scanned again.
        // With values {2.5, 4.5}, "{0} to {1}, then {0}" becomes "2.5 to 4.5, then 2.5". A
        // placeholder without a value stays as it is.
        for (std::size_t at = format.find(key); at != std::string::npos;
             at = format.find(key, at + value.size())) {
            format.replace(at, key.size(), value);
        }
    }
    return format;
}

// Taking the component base lets buttons and texts share this; a part the template lacks is
// skipped.
void showObject(const std::shared_ptr<engine::Component>& part, bool shown) {
    if (part) {
        part->gameObject().setActive(shown);
    }
}

} // namespace

void TechnologyUI::awake() {
    closeBtn = links.find<engine::Button>(*this, "closeBtn");
    upgradeBtn = links.find<engine::Button>(*this, "upgradeBtn");
    titleText = links.find<engine::Text>(*this, "titleText");
    starNumText = links.find<engine::Text>(*this, "starNumText");
    upgradeBtnText = links.find<engine::Text>(*this, "upgradeBtnText");
    nameText = links.find<engine::Text>(*this, "nameText");
    descText = links.find<engine::Text>(*this, "descText");
    lvText = links.find<engine::Text>(*this, "lvText");
    upgradeGoldText = links.find<engine::Text>(*this, "upgradeGoldText");
    items = links.findAll<TechnologyItem>(*this, "items");
    for (const auto& item : items) {
        dic[item->ID] = item;
    }
    bindings.bind(closeBtn, *this, &TechnologyUI::closeFun);
    bindings.bind(upgradeBtn, *this, &TechnologyUI::upgradeFun);
}

void TechnologyUI::start() {
    std::any none;
    // No technology is chosen yet, so this writes just the fixed captions; fill then selects one
    // and writes its details.
    langChangeFun({}, none);
    fill();
}

void TechnologyUI::onDestroy() {
    bindings.clear();
}

bool TechnologyUI::checkRow(const ConfigProtobuf::TechnologyConfig& row) {
    // Surplus values are accepted: three values for two boosts pass, one value for two does not.
    if (row.bufftypesvaule_size() < row.bufftypes_size()) {
        spdlog::error("technologyui: technology {} has {} values for {} boosts: left out", row.id(),
                      row.bufftypesvaule_size(), row.bufftypes_size());
        return false;
    }
    if (row.upgradecoststar().empty()) {
        spdlog::error("technologyui: technology {} has no star prices: left out", row.id());
        return false;
    }
    return true;
}

float TechnologyUI::shownValue(float value) {
    // 0.15 gives 15, while 1 and above pass unchanged, so 20 stays 20. With the default rounding
    // mode 0.125 becomes 12.5 and then 12.
    return value < 1.0f ? std::nearbyint(value * 100.0f) : value;
}

void TechnologyUI::fill() {
    const auto store = GameGlobalData::pbData();
    if (!store) {
        spdlog::error("technologyui: no configuration store");
        return;
    }
    const data::OrderedMap rows(store->configs->technologyconfigs());
    // The view holds the cells and the cells hold the callback, so a strong pointer in it would
    // keep the screen alive through a cycle.
    const std::weak_ptr<TechnologyUI> self = std::static_pointer_cast<TechnologyUI>(shared_from_this());
    // Both point at rows of the configuration, which `store` and `rows` keep available until the
    // end of this function; selectedConfig makes its own copy.
    const ConfigProtobuf::TechnologyConfig* first = nullptr;
    const ConfigProtobuf::TechnologyConfig* preferred = nullptr;
    for (const auto& item : items) {
        const auto* row = rows.find(item->ID);
        if (row == nullptr) {
            spdlog::error("technologyui: cell {} has no technology row: left out", item->ID);
        }
        if (row == nullptr || !checkRow(*row)) {
            // A hidden cell gets neither callback nor row, so updateItem can still call update on
            // it without effect.
            item->gameObject().setActive(false);
            continue;
        }
        item->callBack = [self](const ConfigProtobuf::TechnologyConfig& config) {
            if (const auto view = self.lock(); view && view->alive()) {
                view->selectedConfig(config);
            }
        };
        item->setData(*row);
        // `first` stays at the first usable cell, while `preferred` is set when kFirstTechnology
        // turns up. For usable cells 1003, 1001, 1002 these are 1003 and 1001, and 1001 is opened;
        // without it, 1003 would be.
        first = first ? first : row;
        preferred = item->ID == kFirstTechnology ? row : preferred;
    }
    if (const auto* shown = preferred ? preferred : first) {
        selectedConfig(*shown);
    }
}

void TechnologyUI::selectedConfig(const ConfigProtobuf::TechnologyConfig& config) {
    // Stored before the text update, which reads `_tc` and not the argument.
    _tc = config;
    selectedTechnologyUpdateText();
    const bool buyable = TechnologyItem::canBuy(config, GameGlobalData::getTechnologysLv(config.id()));
    // The button and its price are shown or hidden together, by the same rule as the marker on the
    // cell.
    showObject(upgradeBtn, buyable);
    showObject(upgradeGoldText, buyable);
}

void TechnologyUI::upgradeFun() {
    if (!_tc) {
        return;
    }
    // Level and stars are checked again at the press, because the button's visibility was decided
    // when the technology was selected.
    const int lv = GameGlobalData::getTechnologysLv(_tc->id());
    if (lv >= _tc->maxlv()) {
        flow::GameControl::showTooltipByKey("technologyUI_lable1", 0.5f, 0.5f);
        return;
    }
    if (GameGlobalData::getUsableStarNum() < GameGlobalData::getTechnologyUpgradeCostStar(*_tc, lv)) {
        flow::GameControl::showTooltipByKey("technologyUI_lable2", 0.5f, 0.5f);
        return;
    }
    GameGlobalData::addTechnologyLv(_tc->id(), lv + 1);
    for (int i = 0; i < _tc->bufftypes_size(); ++i) {
        const auto type = static_cast<BuffType>(_tc->bufftypes(i));
        // The battle's boost buttons read the two durations from the technology levels.
        if (type == BuffType::DoubleGoldDuration || type == BuffType::DoubleDamageDuration) {
            continue;
        }
        // `lv` still holds the level before the purchase, so the bought level's values are read
        // with lv + 1: going from 2 to 3 applies the values of level 3.
        const float v = GameGlobalData::getTechnologyValue(*_tc, lv + 1, i);
        spdlog::info("状态开启:{}   {}", data::buffTypeName(type), v);
        GameGlobalData::SetStatus(type, v);
    }
    playSound("upgrade");
    // All cells are redrawn, not just the chosen one: the new level may meet another cell's
    // prerequisite, and the usable stars decide every unlocked cell's marker.
    updateItem();
    selectedTechnologyUpdateText();
}

void TechnologyUI::closeFun() {
    library::UIManager::closeUI(library::UIName::technologyui);
}

void TechnologyUI::updateItem() {
    for (const auto& item : items) {
        item->update();
    }
}

std::string TechnologyUI::lang(const std::string& key) const {
    return UIViewExtended::GetLang(*this, key);
}

void TechnologyUI::selectedTechnologyUpdateText() {
    if (!_tc) {
        return;
    }
    const int lv = GameGlobalData::getTechnologysLv(_tc->id());
    const std::string id = std::to_string(_tc->id());
    setLabel(starNumText, std::to_string(GameGlobalData::getUsableStarNum()));
    setLabel(nameText, lang("technologyName_" + id));
    setLabel(lvText, "Lv" + std::to_string(lv));
    // Rebuilt on each call so that position i holds the value for "{i}" in the description;
    // leftovers from the previous technology would shift the numbers.
    tmp.clear();
    for (int i = 0; i < _tc->bufftypes_size(); ++i) {
        tmp.push_back(shownValue(GameGlobalData::getTechnologyValue(*_tc, lv, i)));
    }
    setLabel(descText, fillArguments(lang("technologyDesc_" + id), tmp));
    setLabel(upgradeGoldText, std::to_string(GameGlobalData::getTechnologyUpgradeCostStar(*_tc, lv)));
}

void TechnologyUI::langChangeFun(const std::string& /*eventName*/, std::any& /*data*/) {
    setLabel(upgradeBtnText, lang("towerUI_label2"));
    setLabel(titleText, lang("mainUI_Btn4Name"));
    // The name and description are language texts too, so the chosen technology is written again;
    // with none chosen this does nothing.
    selectedTechnologyUpdateText();
}

} // namespace screens
