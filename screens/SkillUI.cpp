/*
 * Runs the skill book from cell list to purchase. awake resolves the template's parts, and start
 * clones a cell per configured skill and switches the first one on, which comes back through
 * SkillIcon::changeFun to selectSkill. selectSkill remembers the picked row and writes its details
 * at the skill's current level. upgradeFun works on that remembered row, takes gold from the
 * running battle, raises the level and selects the row again to refresh the figures.
 */
#include "screens/SkillUI.h"

#include "data/DataManager.h"
#include "data/GameGlobalData.h"
#include "data/PBData.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "flow/GameControl.h"
#include "flow/Level.h"
#include "library/screens/UIManager.h"
#include "library/screens/UIName.h"
#include "library/util/LibUtil.h"
#include "screens/ScreenLabels.h"
#include "screens/SkillIcon.h"
#include "screens/UIViewExtended.h"
#include "screens/battle/IconAtlas.h"
#include "screens/battle/RunningLevel.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace screens {

using data::GameGlobalData;

void SkillUI::awake() {
    tmp = links.findObject(*this, "tmp");
    skillIcon = links.findOptional<engine::Image>(*this, "skillIcon");
    lvText = links.find<engine::Text>(*this, "lvText");
    nameText = links.find<engine::Text>(*this, "nameText");
    descText = links.find<engine::Text>(*this, "descText");
    mpText = links.findOptional<engine::Text>(*this, "mpText");
    cdText = links.find<engine::Text>(*this, "cdText");
    upgradeGoldText = links.find<engine::Text>(*this, "upgradeGoldText");
    attackText = links.find<engine::Text>(*this, "attackText");
    upgradeBtnText = links.find<engine::Text>(*this, "upgradeBtnText");
    targetNumText = links.find<engine::Text>(*this, "targetNumText");
    upgradeBtn = links.find<engine::Button>(*this, "upgradeBtn");
    closeBtn = links.find<engine::Button>(*this, "closeBtn");
    ta = IconAtlas::load(*this, "assets/gamelogic/res/image/skillAtlas.asset");
    // Seeded once per screen instance from the engine's shared generator; the attack rolls in
    // selectSkill then come from `draws`.
    draws.seed(static_cast<std::uint32_t>(engine::Random::range(0, 1 << 30)));
    bindings.bind(upgradeBtn, *this, &SkillUI::upgradeFun);
    bindings.bind(closeBtn, *this, &SkillUI::closeFun);
}

void SkillUI::start() {
    std::any none;
    langChangeFun({}, none);
    const auto pb = std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name));
    // Without a template cell or the configuration data no cells are made. Nothing gets selected
    // then, and upgradeFun returns at once because selectSC stays empty.
    if (!tmp || !pb) {
        return;
    }
    // The copies become siblings of the template cell, so they share its container.
    engine::Transform* parent = tmp->transform().parent();
    if (parent == nullptr) {
        return;
    }
    // May be null; cloneSkillCell then leaves the toggles without a group.
    const auto group = getComponent<engine::ToggleGroup>();
    const auto self = std::static_pointer_cast<SkillUI>(shared_from_this());
    for (const auto& entry : pb->getskills()) {
        const auto cell =
            std::static_pointer_cast<SkillIcon>(cloneSkillCell(*tmp, parent->gameObject(), group, false));
        // Activation comes before setData because the cell's awake loads the atlas that setData
        // draws from; in the opposite order the picture would be skipped.
        cell->gameObject().setActive(true);
        cell->setData(self, entry.value());
        cells.push_back(cell);
    }
    if (!cells.empty()) {
        // Done after the loop, when the cell has its view and row: the toggle's change calls
        // selectSkill, which fills the detail part.
        cells.front()->select();
    }
}

void SkillUI::onDestroy() {
    bindings.clear();
    ta.reset();
}

void SkillUI::selectSkill(const ConfigProtobuf::SkillConfig& config) {
    // A copy is kept, so upgradeFun does not depend on the caller's row staying alive.
    selectSC = config;
    const int lv = GameGlobalData::getSkillLv(config.id());
    showSkillSprite(skillIcon, ta, config.id());
    setLabel(lvText, "Lv" + std::to_string(lv));
    setLabel(nameText, UIViewExtended::GetLang(*this, "skillName_" + std::to_string(config.id())));
    setLabel(descText, GameGlobalData::getSkillDesc(config, lv));
    // The stored cooldown is divided by 30 for display, as a float so fractions survive: 45 shows
    // as 1.5.
    setLabel(cdText, fmt::format("{}", static_cast<float>(GameGlobalData::getSkillCD(config, lv)) / 30.0f));
    setLabel(upgradeGoldText,
             library::LibUtil::ShowDoubleInShortString(GameGlobalData::getSkillUpgradeCostGold(config, lv)));
    // A screen's draw: the battle's own stream stays untouched, so a replay does not depend on it.
    setLabel(attackText,
             library::LibUtil::ShowDoubleInShortString(GameGlobalData::getSkillAttack(config, lv, draws)));
    setLabel(targetNumText, std::to_string(config.findtargetcount()));
}

void SkillUI::upgradeFun() {
    if (!selectSC) {
        return;
    }
    const int lv = GameGlobalData::getSkillLv(selectSC->id());
    // Tested before the battle and the gold, so a skill at its maximum reports that even when no
    // battle runs.
    if (lv >= selectSC->maxlv()) {
        flow::GameControl::showTooltipByKey("skillUI_lable1", 0.5f, 0.5f);
        spdlog::info("升级到了最大等级上限了！！！");
        return;
    }
    // The gold belongs to the running battle, so without one there is nothing to pay from and the
    // level stays as it is.
    const auto level = runningLevel();
    if (!level) {
        flow::GameControl::showTooltipByKey("skillUI_lable3", 0.5f, 0.5f);
        spdlog::info("skillui: no battle runs, skill {} is not upgraded", selectSC->id());
        return;
    }
    // The price is that of the current level, and the cast drops any fraction: 120.7 costs 120.
    // The same whole number is used for the check and the payment.
    const int cost = static_cast<int>(GameGlobalData::getSkillUpgradeCostGold(*selectSC, lv));
    if (!level->hasGold(cost)) {
        flow::GameControl::showTooltipByKey("skillUI_lable2", 0.5f, 0.5f);
        spdlog::info("金币不足!无法升级技能");
        return;
    }
    level->MinusGold(cost);
    GameGlobalData::upgradeSkillLvOne(selectSC->id());
    // selectSkill assigns its argument to selectSC, so it gets a separate copy instead of a
    // reference to the very member it overwrites. It runs after the level is raised, so the level,
    // price and attack shown are the new ones.
    const ConfigProtobuf::SkillConfig row = *selectSC;
    selectSkill(row);
    playSound("upgrade");
}

void SkillUI::closeFun() {
    library::UIManager::closeUI(library::UIName::skillui);
}

// Only the button's caption is renewed here; the skill's name and description are written by
// selectSkill. start calls this with blank arguments, which are ignored.
void SkillUI::langChangeFun(const std::string& /*eventName*/, std::any& /*data*/) {
    setLabel(upgradeBtnText, UIViewExtended::GetLang(*this, "towerUI_label2"));
}

} // namespace screens
