#pragma once

#include "battle/buffs/Buff.h"
#include "battle/buffs/BuffSlot.h"
#include "library/pools/EffectPool.h"
#include "library/sound/AudioManager.h"
#include "tests/game/ShellFixture.h"
#include "tests/game/ShippedContent.h"
#include "tests/game/TowerFixture.h"
#include "tests/support/BundleFolder.h"

#include <functional>
#include <memory>
#include <string>

namespace battle {

// A running battle whose effect pool makes the game's own effect templates, with a carrier of
// known attributes, a small creator that offers a buff as the skills, items and monsters do,
// and the sounds asked for written down.
class BuffFixture : public TowerFixture {
protected:
    static constexpr float kSpeed = 0.2f;

    void SetUp() override {
        TowerFixture::SetUp();
        auto entries = tests::shippedEntries({"effect"});
        // The assault's chain.
        entries["assets/gamelogic/res/image/texture/suolian.png"] =
            tests::fileBytes(TALLOWFEN_GENERATED_IMAGES "/texture/suolian.png");
        bundles.add("battle", entries);
        bundles.install();
        library::EffectPool::setTemplateSource(&flow::GameControl::instantiate);
    }
    void TearDown() override {
        library::AudioManager::reset();
        library::AudioManager::configs = nullptr;
        TowerFixture::TearDown();
    }

    // Starts the battle (after the last row a test adds) with the sounds written down.
    void begin() {
        startBattle();
        library::AudioManager::init();
        library::AudioManager::toggleAudio(true, true);
        library::AudioManager::configs = sounds;
    }

    // Gives `unit` the attributes the tables start from.
    static void standard(GameEntity& unit) {
        unit.setSpeed(kSpeed);
        unit.attackInterval = 30;
        unit.defense = 40;
        unit.magicDefense = 30;
        unit.minAttack = 10.0;
        unit.maxAttack = 20.0;
        unit.attackRange = 1.0f;
        unit.maxHp = 1000;
        unit.setHp(500);
        unit.maxMp = 100;
        unit.setMp(20);
    }
    // A soldier of the level at `position` with the standard attributes, set up.
    std::shared_ptr<FakeSoldier> carrier(engine::Vector3 position = {}) {
        auto made = unit<FakeSoldier>("carrier", position);
        standard(*made);
        level->AddSolider(made);
        frame();
        return made;
    }

    // A new buff of kind T on `on`'s slot, made as its creators make it: the counts, the level
    // and the units, then what `fill` sets.
    template <class T>
    std::shared_ptr<T> offer(const std::shared_ptr<GameEntity>& on, int duration, int interval,
                             const std::function<void(T&)>& fill = nullptr, int lv = 1,
                             const std::shared_ptr<GameEntity>& by = nullptr) {
        auto buff = std::make_shared<T>();
        buff->duration = duration;
        buff->attackIntervalFrame = interval;
        buff->level = lv;
        buff->self = by;
        buff->target = on;
        if (fill) {
            fill(*buff);
        }
        on->buffs->AddBuff(buff);
        return buff;
    }

    tests::BundleFolder bundles;
    std::shared_ptr<SoundsAsked> sounds = std::make_shared<SoundsAsked>();
};

} // namespace battle
