/*
 * Fills the heroes screen and turns a cell's pick into the battle hero. The cells and the config
 * store are looked up on awake, and the fill on start pairs the sorted hero rows with the cells
 * and marks the current battle hero. A pick comes back through the callback given to each cell, is
 * held in `_heroId`, and is then either written to GameGlobalData or undone.
 * GameGlobalData::ToBattleHeroId is the lasting choice; `_heroId` follows it.
 */
#include "screens/HeroUI.h"

#include "data/DataManager.h"
#include "data/GameGlobalData.h"
#include "data/PBData.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "library/screens/UIManager.h"
#include "library/screens/UIName.h"
#include "screens/HeroItem.h"
#include "screens/ScreenLabels.h"
#include "screens/UIViewExtended.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace screens {

using data::GameGlobalData;

void HeroUI::awake() {
    items = links.findAll<HeroItem>(*this, "items");
    titleText = links.find<engine::Text>(*this, "titleText");
    CloseBtn = links.find<engine::Button>(*this, "CloseBtn");
    bindings.bind(CloseBtn, *this, &HeroUI::closeFun);
    // Stays null when the store is absent or of another type; the fill then has no rows and just
    // sets the title.
    _pb = std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name));
}

void HeroUI::start() {
    fill();
}

void HeroUI::onDestroy() {
    bindings.clear();
}

void HeroUI::fill() {
    std::vector<const ConfigProtobuf::HeroConfig*> rows;
    if (_pb) {
        for (const auto& entry : _pb->getHeroConfigs()) {
            rows.push_back(&entry.value());
        }
    }
    // Cells are matched by position, so the order has to be fixed here: ids 3, 1, 2 land in cells
    // 0, 1, 2 as 1, 2, 3.
    std::ranges::sort(rows, {}, [](const ConfigProtobuf::HeroConfig* row) { return row->id(); });
    // The cells' toggles pick one hero; while filling, none on is allowed (no hero chosen yet).
    const auto group = getComponent<engine::ToggleGroup>();
    const bool keep = group ? group->allowSwitchOff : false;
    if (group) {
        group->allowSwitchOff = true;
    }
    // Weak, so that a cell holding the callback does not keep alive the screen that owns the cell.
    const std::weak_ptr<HeroUI> self = std::static_pointer_cast<HeroUI>(shared_from_this());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int id = rows[i]->id();
        if (i >= items.size()) {
            spdlog::error("heroui: no cell for hero {}", id);
            // Goes on instead of stopping, so that each hero left over is logged: five heroes and
            // three cells give two errors.
            continue;
        }
        const auto& item = items[i];
        item->setHeroId(id, *rows[i], [self](int chosen) {
            if (const auto view = self.lock(); view && view->alive()) {
                view->selectedHeroID(chosen);
            }
        });
        if (!item->t) {
            continue;
        }
        // The toggle joins the group before its state is set, while the group still accepts having
        // none on.
        if (group) {
            item->t->setGroup(group);
        }
        const bool chosen = id == GameGlobalData::ToBattleHeroId;
        if (chosen) {
            _heroId = id;
        }
        item->t->setIsOn(chosen);
    }
    if (group) {
        group->allowSwitchOff = keep;
    }
    setLabel(titleText, UIViewExtended::GetLang(*this, "mainUI_Btn1Name"));
}

void HeroUI::selectedHeroID(int id) {
    _heroId = id;
    battleFun();
}

void HeroUI::battleFun() {
    // With battle hero 2, picking hero 5 at zero stars sets `_heroId` to 5, fails here, and puts
    // both `_heroId` and the lit toggle back to 2.
    if (GameGlobalData::getHeroStar(_heroId) >= 1) {
        GameGlobalData::setHeroInBattle(_heroId);
        return;
    }
    spdlog::info("heroui: hero {} has no star; the battle hero stays {}", _heroId,
                 GameGlobalData::ToBattleHeroId);
    _heroId = GameGlobalData::ToBattleHeroId;
    showChosen(_heroId);
}

// Quietly: the chosen hero is already the battle hero.
void HeroUI::showChosen(int id) {
    for (const auto& item : items) {
        if (item->heroId() == id && item->t) {
            item->t->SetIsOnWithoutNotify(true);
        }
    }
}

void HeroUI::closeFun() {
    library::UIManager::closeUI(library::UIName::heroui);
}

void HeroUI::langChangeFun(const std::string& /*eventName*/, std::any& /*data*/) {
    setLabel(titleText, UIViewExtended::GetLang(*this, "mainUI_Btn1Name"));
    for (const auto& item : items) {
        item->updateItem();
    }
}

} // namespace screens
