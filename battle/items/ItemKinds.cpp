/*
 * Carries out the battle items: each Use() launches an effect on the running level and returns at
 * once. The brush and the sword hand their effect a callback, and the actual strike or buff
 * happens in attack() when the effect calls it. The pagoda and the lantern give no callback and
 * leave the work to their effect. Shared helpers take and launch effects, keep the item alive for
 * the callback, gather units and give buffs.
 */
#include "battle/items/ItemKinds.h"

#include "battle/BattleContext.h"
#include "battle/buffs/BuffSlot.h"
#include "battle/buffs/DaDaoBiDingBuff.h"
#include "battle/buffs/DaDaoBiJingBuff.h"
#include "battle/buffs/ShaLuJianBuff.h"
#include "battle/effects/EffectDaDaoBi.h"
#include "battle/effects/EffectHongYunDengLong.h"
#include "battle/effects/EffectLauncher.h"
#include "battle/effects/EffectShaLuJian.h"
#include "battle/effects/EffectXuanHuangTa.h"
#include "battle/monsters/Enemy.h"
#include "battle/towers/Tower.h"
#include "battle/units/WalkList.h"
#include "flow/GameControl.h"
#include "flow/Level.h"

#include <spdlog/spdlog.h>

#include <functional>
#include <vector>

namespace battle {
namespace {

std::shared_ptr<flow::Level> runningLevel() {
    const auto& level = flow::GameControl::currentLevel;
    return level && level->alive() ? level : nullptr;
}

// Fires the effect T of `path` at `at` on `level`, after `fill`.
template <class T>
void fire(flow::Level& level, const std::string& path, engine::Vector3 at, int totalFrame,
          const std::function<void(T&)>& fill = nullptr) {
    const auto effect = EffectLauncher::take<T>(path, at);
    if (!effect) {
        return;
    }
    effect->path = path;
    effect->delayFrame = 0;
    // Zero leaves the effect's own length untouched, as the brush does.
    if (totalFrame > 0) {
        effect->TotalFrame(totalFrame);
    }
    // Runs before launch, so the callback is in place when the effect starts.
    if (fill) {
        fill(*effect);
    }
    EffectLauncher::launch(effect, level.battle());
}

// The callback of an item's effect: it holds the item until the effect lets go of it.
template <class T>
std::function<void(const std::shared_ptr<GameEntity>&)>
holdingCallback(Item& item, void (T::*method)(const std::shared_ptr<GameEntity>&)) {
    // Yields null unless a shared pointer owns the item, because only then can the callback keep
    // it alive after Use() returns.
    auto self = std::static_pointer_cast<T>(item.weak_from_this().lock());
    if (!self) {
        spdlog::error("item {}: used without an owner; its effect calls nobody back", T::ID);
        return nullptr;
    }
    return [self, method](const std::shared_ptr<GameEntity>& unit) {
        ((*self).*method)(unit);
    };
}

// The units of `list` that `keep` takes, gathered before any is struck: a kill or a buff may
// change the list.
template <class T, class Keep>
std::vector<std::shared_ptr<T>> gathered(const WalkList<T>& list, Keep keep) {
    std::vector<std::shared_ptr<T>> kept;
    for (const auto& unit : list) {
        if (keep(unit)) {
            kept.push_back(unit);
        }
    }
    return kept;
}

// A one-minute item buff on `on`, with no causing unit.
template <class B>
void give(const std::shared_ptr<GameEntity>& on, int frames) {
    // Units without a buff slot are passed over.
    if (!on->buffs) {
        return;
    }
    auto buff = std::make_shared<B>();
    buff->duration = frames;
    buff->attackIntervalFrame = frames;
    buff->level = 1;
    buff->self.reset();
    buff->target = on;
    on->buffs->AddBuff(buff);
}

} // namespace

void DaDaoBi::Use() {
    const auto level = runningLevel();
    if (!level) {
        return;
    }
    // Kept in the item because attack() reads it later, when the effect calls back, and must act
    // on the character that was shown.
    playType = level->battle().random().range(0, 3);
    // Capturing the bare this is enough here: fire() runs the lambda before it returns, and only
    // the callback outlives Use().
    fire<EffectDaDaoBi>(*level, kPath, {0, 0.1f, 0}, 0, [this](EffectDaDaoBi& brush) {
        brush.playType = playType;
        brush.attackCallBack = holdingCallback(*this, &DaDaoBi::attack);
    });
}

void DaDaoBi::attack(const std::shared_ptr<GameEntity>&) {
    // Looked up afresh, as the level may have ended between the use and the callback.
    const auto level = runningLevel();
    if (!level) {
        return;
    }
    for (const auto& monster : gathered(level->GetEnemies(), [](const auto& m) { return isLive(m); })) {
        switch (playType) {
        case 0:
            monster->SetDamage(kKillDamage, kKillDamageType, 0);
            break;
        case 1:
            give<DaDaoBiDingBuff>(monster, kBuffFrames);
            break;
        default:
            give<DaDaoBiJingBuff>(monster, kBuffFrames);
            break;
        }
    }
}

void XuanHuangTa::Use() {
    if (const auto level = runningLevel()) {
        fire<EffectXuanHuangTa>(*level, kPath, {0, 5, -5}, kFrames);
    }
}

void ShaLuJian::Use() {
    if (const auto level = runningLevel()) {
        // kFrames is the length of the sword effect; the buff on the towers runs for kBuffFrames,
        // counted from the callback.
        fire<EffectShaLuJian>(*level, kPath, {0, 5, -2.5f}, kFrames, [this](EffectShaLuJian& sword) {
            sword.attackCallBack = holdingCallback(*this, &ShaLuJian::attack);
        });
    }
}

void ShaLuJian::attack(const std::shared_ptr<GameEntity>&) {
    const auto level = runningLevel();
    if (!level) {
        return;
    }
    // Chosen at callback time, so a tower built after the use is included and one lost meanwhile
    // is not.
    for (const auto& tower : gathered(level->GetTowers(), [](const auto& t) { return t && t->alive(); })) {
        give<ShaLuJianBuff>(tower, kBuffFrames);
    }
}

void HongYunDengLong::Use() {
    if (const auto level = runningLevel()) {
        fire<EffectHongYunDengLong>(*level, kPath, {0, 0, 0}, kFrames);
    }
}

} // namespace battle
