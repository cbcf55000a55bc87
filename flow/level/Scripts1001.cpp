/*
 * Runs the first map's guidance from two sources: the wave number, checked on each frame update,
 * and the monster_create event, which Wave raises with the monster's id. A flag per skill button
 * keeps each reveal to once between a start and a stop. The pulses started by reveal are
 * remembered so that onStop can end them early.
 */
#include "flow/level/Scripts1001.h"

#include "data/GameLogicEventConst.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "flow/level/BattleScreenObjects.h"
#include "library/events/EventCenter.h"

#include <spdlog/spdlog.h>

namespace flow {

using Objects = BattleScreenObjects;

Scripts1001::~Scripts1001() {
    unlisten();
}

void Scripts1001::onStart() {
    spdlog::info("脚本1开始执行");
    showSkill1 = showSkill2 = showSkill3 = false;
    // A second start without a stop must not add the listener twice, or one monster would call the
    // handler twice.
    if (!listening) {
        library::EventCenter::addListener(
            data::GameLogicEventConst::monster_create,
            library::EventHandler::member(this, &Scripts1001::createMonsterFun));
        listening = true;
    }
    const auto leftIcon = Objects::find(Objects::leftIcon);
    if (leftIcon) {
        leftIcon->setActive(false);
    }
    spdlog::info("?????:{}", leftIcon ? leftIcon->name() : std::string());
}

void Scripts1001::onStop() {
    unlisten();
    spdlog::info("脚本1执行结束");
    showSkill1 = showSkill2 = showSkill3 = false;
    // A stop that keeps the screen (a reset of the progress) leaves no button half pulsed.
    for (const Pulse& pulse : pulses) {
        // A pulse that ran to its end has already set its button's scale back, so only running
        // ones are handled.
        if (const auto tween = pulse.tween.lock(); tween && tween->active()) {
            tween->kill();
            // The button is looked up again by path, since the screen may be gone by now.
            if (const auto button = Objects::find(pulse.path)) {
                button->transform().setLocalScale(engine::Vector3::one());
            }
        }
    }
    pulses.clear();
}

void Scripts1001::OnFrameUpdate() {
    if (!showSkill1 && Objects::currentWaveNum() == 2) {
        showSkill1 = true;
        Objects::setShown(Objects::skill10002, true);
        Objects::setShown(Objects::finger, true);
    }
}

void Scripts1001::createMonsterFun(const std::string& eventName, std::any& data) {
    // The pointer form gives null instead of throwing, and it matches only a payload stored as
    // exactly int.
    const auto* id = std::any_cast<int>(&data);
    if (id == nullptr) {
        spdlog::error("Scripts1001: {} without a monster id", eventName);
        return;
    }
    if (*id == kLightningMonster && !showSkill2) {
        showSkill2 = true;
        reveal(Objects::skill10001);
    } else if (*id == kMeteorMonster && !showSkill3) {
        showSkill3 = true;
        reveal(Objects::skill10000);
    }
}

void Scripts1001::reveal(const std::string& path) {
    const auto button = Objects::find(path);
    if (!button) {
        return;
    }
    button->setActive(true);
    // The callback holds the button weakly, so a waiting tween does not keep it alive.
    const std::weak_ptr<engine::GameObject> weak = button;
    // The tween stops with its target: a destroyed screen is never written.
    const auto tween = engine::Tween::Scale(button, engine::Vector3::one() * kPulseScale, kPulseSeconds)
                           ->setLoops(kPulsePasses, engine::LoopType::Yoyo)
                           ->onComplete([weak] {
                               if (const auto b = weak.lock(); b && b->alive()) {
                                   b->transform().setLocalScale(engine::Vector3::one());
                               }
                           });
    pulses.push_back({tween, path});
}

// Called by both onStop and the destructor; the flag makes the second call do nothing. The handler
// is bound to this object, so it must be gone before the object is.
void Scripts1001::unlisten() {
    if (listening) {
        library::EventCenter::removeListener(
            data::GameLogicEventConst::monster_create,
            library::EventHandler::member(this, &Scripts1001::createMonsterFun));
        listening = false;
    }
}

} // namespace flow
