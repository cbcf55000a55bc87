/*
 * Keeps one hero's portrait in step with the battle. SetHeroId ties it to an id, a config row and
 * the level's battle hero, then has updateItem redraw it. From then on update polls about ten
 * times a second: it refreshes the health of a living hero, counts down for a dead one and finally
 * asks the level to create the hero again. The selection is shared through GameGlobalData: a click
 * writes the id there, and showSelected compares this portrait's id with it.
 */
#include "screens/battle/HeroIconItem.h"

#include "battle/heroes/Hero.h"
#include "data/GameGlobalData.h"
#include "data/GameLogicEventConst.h"
#include "data/PBData.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/screens/UIEvent.h"
#include "screens/battle/RunningLevel.h"

#include <spdlog/spdlog.h>

namespace screens {

using data::GameGlobalData;

void HeroIconItem::awake() {
    // Needed before SetHeroId, which looks up the hero's row in it; without the table no row is
    // found and an error is logged.
    _pb = GameGlobalData::pbData();
    Icon = links.find<engine::Image>(*this, "Icon");
    heroHp = links.find<engine::Image>(*this, "heroHp");
    starList = links.findObjects(*this, "starList");
    heroNameText = links.find<engine::Text>(*this, "heroNameText");
    reliveCDText = links.find<engine::Text>(*this, "reliveCDText");
    reliveOverlay = links.findObject(*this, "reliveOverlay");
    selectImage = links.findObject(*this, "selectImage");
    bindings.listen(data::GameLogicEventConst::selectedHero, *this, &HeroIconItem::selectedHeroFun);
    bindings.listen(library::UIEvent::LanguageChangeEvent, *this, &HeroIconItem::langChangeFun);
    if (heroHp) {
        heroHp->setFillAmount(1);
    }
}

void HeroIconItem::onDestroy() {
    bindings.clear();
    _hc.reset();
    _pb.reset();
    _hero.reset();
}

void HeroIconItem::SetHeroId(int id) {
    // An id of 0 or less is ignored, so the portrait keeps the hero it had.
    if (id <= 0) {
        return;
    }
    _heroId = id;
    const ConfigProtobuf::HeroConfig* row = _pb ? _pb->getHeroConfigs().find(id) : nullptr;
    if (row != nullptr) {
        _hc = *row;
    } else {
        spdlog::error("HeroIconItem::SetHeroId: no hero row {}", id);
        // Drops the previous hero's row so it cannot be taken for this one's; the rest of the
        // portrait is still set up.
        _hc.reset();
    }
    const auto level = runningLevel();
    _hero = level ? level->getBattleHero() : nullptr;
    updateItem();
    // updateItem has just drawn the current state, so the next poll waits a full interval.
    _time = 0;
}

void HeroIconItem::updateItem() {
    spdlog::info("复活cd:{}", reliveCD());
    const auto hero = _hero.get();
    // A hero absent from the level is drawn like a dead one.
    if (!hero || hero->isDead) {
        showDead(reliveCD() - GameGlobalData::getHeroDeadTime(_heroId));
    } else {
        if (reliveOverlay) {
            reliveOverlay->setActive(false);
        }
        // The check keeps a zero maximum out of the division. A hero with 150 of 600 hit points
        // fills 0.25 of the bar.
        if (heroHp && hero->maxHp > 0) {
            heroHp->setFillAmount(static_cast<float>(hero->hp() / hero->maxHp));
        }
    }
    const int stars = GameGlobalData::getHeroStar(_heroId);
    for (std::size_t i = 0; i < starList.size(); ++i) {
        starList[i]->setActive(static_cast<int>(i) < stars);
    }
    // A row for a hero the picture list does not reach keeps the picture it has.
    if (_heroId >= 1 && static_cast<std::size_t>(_heroId) <= heroIcons.size()) {
        if (Icon) {
            // Hero ids count from 1 and the list from 0: hero 3 takes heroIcons[2]. The range test
            // above keeps the index inside the list.
            Icon->sprite = heroIcons[static_cast<std::size_t>(_heroId - 1)];
            Icon->SetNativeSize();
        }
    } else {
        spdlog::error("HeroIconItem: no picture for hero {} among {}", _heroId, heroIcons.size());
    }
    if (heroNameText) {
        heroNameText->text = flow::GameControl::getLang("heroName" + std::to_string(_heroId));
    }
    showSelected();
}

void HeroIconItem::update() {
    // Unscaled time keeps the polling rate the same when the game's time scale changes.
    _time += engine::Time::unscaledDeltaTime();
    if (_time <= 0.1f || _heroId <= 0) {
        return;
    }
    _time = 0;
    const auto hero = _hero.get();
    if (hero && !hero->isDead) {
        if (heroHp && hero->maxHp > 0) {
            heroHp->setFillAmount(static_cast<float>(hero->hp() / hero->maxHp));
        }
        return;
    }
    // The dead time is what has already passed: a cooldown of 30 with 12 gone leaves 18, shown as
    // "18s".
    const int left = reliveCD() - GameGlobalData::getHeroDeadTime(_heroId);
    if (left > 0) {
        showDead(left);
        return;
    }
    const auto level = runningLevel();
    // One try per portrait: a hero the level cannot make is logged once, not every tenth of a
    // second; a battle that is over makes none.
    if (revived || !level || level->isFinish() || !GameGlobalData::heroInBattle(_heroId)) {
        return;
    }
    // Set before the call, so a creation that fails is not tried again on the next poll.
    revived = true;
    level->createHero(_heroId);
}

void HeroIconItem::showDead(int left) {
    if (reliveOverlay) {
        reliveOverlay->setActive(true);
    }
    if (heroHp) {
        heroHp->setFillAmount(0);
    }
    if (reliveCDText) {
        reliveCDText->text = std::to_string(left) + "s";
    }
}

void HeroIconItem::showSelected() {
    if (selectImage) {
        // Each portrait compares its own id with the shared one, so the old choice loses its mark
        // and the new one gains it without the event carrying an id.
        selectImage->setActive(_heroId == GameGlobalData::SelectHeroId());
    }
}

void HeroIconItem::selectedHeroFun(const std::string& /*eventName*/, std::any& /*data*/) {
    showSelected();
}

void HeroIconItem::langChangeFun(const std::string& /*eventName*/, std::any& /*data*/) {
    // A full redraw, because the hero's name is fetched through getLang there.
    updateItem();
}

void HeroIconItem::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    // Without a hero object there is nothing to select. Death is not checked here, so a dead hero
    // whose object is still held can be chosen.
    if (!_hero.get()) {
        return;
    }
    spdlog::info("选中英雄:{}", _heroId);
    GameGlobalData::SelectHeroId(_heroId);
}

} // namespace screens
