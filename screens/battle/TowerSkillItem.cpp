/*
 * Shows one skill of a tower and sells its next level for the running level's gold. setData stores
 * a weak reference and redraws from it, so the button does not keep a skill alive. A tap goes
 * through skill(), which turns away a finished or ownerless one, then pays, upgrades and redraws
 * the price and pips.
 */
#include "screens/battle/TowerSkillItem.h"

#include "battle/skills/Skill.h"
#include "battle/units/GameEntity.h"
#include "data/GameConst.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameControl.h"
#include "screens/ScreenLabels.h"
#include "screens/battle/IconAtlas.h"
#include "screens/battle/RunningLevel.h"

#include <spdlog/spdlog.h>

namespace screens {

void TowerSkillItem::awake() {
    btn = links.find<engine::Button>(*this, "btn");
    icon = links.find<engine::Image>(*this, "icon");
    lvImage = links.findObjects(*this, "lvImage");
    priceText = links.find<engine::Text>(*this, "priceText");
    itemAtals = IconAtlas::load(*this, data::GameConst::skillIcon_Path);
    bindings.bind(btn, *this, &TowerSkillItem::clickFun);
    // The menu may fill a button before the button first wakes.
    redraw();
}

void TowerSkillItem::onDestroy() {
    bindings.clear();
    itemAtals.reset();
    s.reset();
}

std::shared_ptr<battle::Skill> TowerSkillItem::skill() const {
    // The lock alone is not enough: a skill can still be held elsewhere after it finished or its
    // owner went.
    auto held = s.lock();
    return held && !held->isFinish && held->release.isLive() ? held : nullptr;
}

void TowerSkillItem::setData(const std::shared_ptr<battle::Skill>& skill) {
    // Stored before the check, so a null skill empties the reference and later taps buy nothing.
    s = skill;
    if (!skill) {
        spdlog::error("TowerSkillItem::setData: no skill");
        return;
    }
    redraw();
}

void TowerSkillItem::redraw() {
    if (const auto held = s.lock()) {
        IconAtlas::show(icon, itemAtals, held->ID);
        updatePrice();
        updateLvImage();
    }
}

void TowerSkillItem::updatePrice() {
    const auto held = s.lock();
    if (!held) {
        return;
    }
    // The cast drops the fraction, so a cost of 120.9 reads 120.
    setLabel(priceText, held->UpgradeMaxLv()
                            ? std::string("MAX")
                            : std::to_string(static_cast<long long>(held->getUpgraderCostGold())));
}

void TowerSkillItem::updateLvImage() {
    const auto held = s.lock();
    // Level 2 with three pips shows pips 0 and 1; a skill that is gone counts as level 0 and hides
    // them all.
    const int level = held ? held->level : 0;
    for (std::size_t i = 0; i < lvImage.size(); ++i) {
        lvImage[i]->setActive(static_cast<int>(i) < level);
    }
}

void TowerSkillItem::clickFun() {
    const auto held = skill();
    if (!held) {
        spdlog::error("TowerSkillItem: the skill shown is gone; nothing is bought");
        return;
    }
    if (held->UpgradeMaxLv()) {
        spdlog::info("技能等级最高了！");
        return;
    }
    const auto level = runningLevel();
    if (!level) {
        spdlog::error("TowerSkillItem({}): no running level to pay in", held->ID);
        return;
    }
    // Truncated toward zero, as the price is shown.
    const int price = static_cast<int>(held->getUpgraderCostGold());
    if (!level->hasGold(price)) {
        flow::GameControl::showTooltipByKey("map_lable1", 0.5f, 0.5f);
        spdlog::info("金币不足无法升级！");
        return;
    }
    // The price was read before the upgrade, so this level's cost is paid; the redraw below then
    // shows the cost of the level after it, or MAX.
    level->MinusGold(price);
    held->UpgradeLevel();
    held->isAutoRelease = true;
    updatePrice();
    updateLvImage();
}

} // namespace screens
