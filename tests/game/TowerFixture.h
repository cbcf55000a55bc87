/*
 * Sets up a battle in which tower tests can place towers and monsters, count logic steps and look
 * back at shots and events. SetUp() writes the tower rows and supplies small effect templates in
 * place of files. A test then places units through tower() and monster() and moves time on with
 * step(), whose counter the probe towers read to note when they fired. Events are kept once
 * record() has been called for their name.
 */
#pragma once

#include "battle/effects/BaseEffectGuangQiu.h"
#include "battle/towers/Tower.h"
#include "battle/towers/TowerHolder.h"
#include "engine/assets/ObjectTemplate.h"
#include "library/events/EventCenter.h"
#include "tests/game/BattleFixture.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace battle {

// The tower base with its five-element seams set by the test and its shots written down.
class ProbeTower : public Tower {
public:
    // Notes the shot and then lets the base class make it, so the effect still flies and hits as
    // usual.
    void createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& self,
                            const std::shared_ptr<GameEntity>& target) override {
        fired.push_back(damage);
        // With a counter set, `firedAt` matches `fired` index by index. Without one, only the
        // damage is kept.
        if (steps != nullptr) {
            firedAt.push_back(*steps);
        }
        Tower::createAttackEffect(damage, damageType, self, target);
    }
    int counter() const { return _attackIntervalCounter; }
    void setDodged(bool dodged) { _attackIsDodged = dodged; }

    // The answers the three checks below give. They are off by default, so a plain probe tower
    // gets no element bonus unless a test asks for it.
    bool same = false;
    bool atob = false;
    bool wuxing = false;
    std::vector<double> fired;
    std::vector<int> firedAt;
    // Points at the fixture's counter and does not own it.
    const int* steps = nullptr;

protected:
    bool checkSameAddition() override { return same; }
    bool checkAToBAddition() override { return atob; }
    bool checkWuXingAddition() override { return wuxing; }
};

// A battle with tower rows and the shot and mark templates: metal 10011 (10-20, 30 steps, range
// 3, 100 gold), 10012 (15 steps, 150 gold), 10013 (9 steps, 200 gold), wood 10021 (50 gold),
// 10022 (an interval of 2 steps), fire 10041, 10015 (a steady roll of 100) and the map's water
// tower 10061. Logic steps are
// counted in `steps`.
class TowerFixture : public BattleFixture {
protected:
    static constexpr int kMetal = 10011;
    static constexpr int kMetal2 = 10012;
    static constexpr int kMetal3 = 10013;
    static constexpr int kSteady = 10015;
    static constexpr int kWood = 10021;
    static constexpr int kTwoSteps = 10022;
    static constexpr int kFire = 10041;
    static constexpr int kBlack = 10061;
    static inline const std::string kFlaskPath = "assets/gamelogic/res/prefab/effect/flask.prefab";

    void SetUp() override {
        BattleFixture::SetUp();
        // The arguments are id, level, least and greatest attack, interval in seconds, range, cost
        // and element. At 30 steps a second, an interval of 1.0 is 30 steps and 0.3 is 9.
        addTowerRow(kMetal, 1, 10, 20, 1.0f, 3.0f, 100, 1);
        addTowerRow(kMetal2, 2, 20, 30, 0.5f, 3.2f, 150, 1);
        addTowerRow(kMetal3, 3, 40, 60, 0.3f, 4.0f, 200, 1);
        // Equal bounds leave nothing to chance, so tests can expect exact damage.
        addTowerRow(kSteady, 3, 100, 100, 1.0f, 3.0f, 170, 1);
        addTowerRow(kWood, 1, 6, 10, 0.8f, 3.2f, 50, 2);
        // 0.05 seconds is 1.5 steps, which counts as 2.
        addTowerRow(kTwoSteps, 2, 6, 10, 0.05f, 3.2f, 60, 2);
        addTowerRow(kFire, 1, 12, 20, 1.6f, 2.6f, 90, 4);
        addTowerRow(kBlack, 1, 20, 30, 1.2f, 3.5f, 0, 3);
        library::EffectPool::setTemplateSource([](const std::string& path) {
            return engine::ObjectTemplate::parse(effectTemplate(path), path)->instantiate(nullptr);
        });
    }

    // The row of `id`, replacing the one the store may have.
    ConfigProtobuf::TowerConfig& addTowerRow(int id, int lv, int minAttack, int maxAttack, float interval,
                                             float range, int cost, int element) {
        ConfigProtobuf::TowerConfig* row = nullptr;
        // The rows are a list of entries with keys, so an existing key is searched for first.
        // Adding blindly would leave two entries for one id.
        for (auto& entry : *configs.mutable_towerconfigs()) {
            if (entry.key() == id) {
                row = entry.mutable_value();
            }
        }
        if (row == nullptr) {
            auto* entry = configs.add_towerconfigs();
            entry->set_key(id);
            row = entry->mutable_value();
        }
        // Sets these eight fields only. Others of an existing row keep their values, and the
        // returned row lets a test set more.
        row->set_id(id);
        row->set_level(lv);
        row->set_minattack(minAttack);
        row->set_maxattack(maxAttack);
        row->set_attackinterval(interval);
        row->set_attackrange(range);
        row->set_costgold(cost);
        row->set_wuxing(element);
        return *row;
    }

    // A tower of row `id`, given what `before` sets, filed with the level, which sets it up.
    template <class T = ProbeTower>
    std::shared_ptr<T> tower(int id, engine::Vector3 position = {},
                             const std::type_identity_t<std::function<void(T&)>>& before = nullptr) {
        // `before` is left out of template deduction by type_identity_t, so a plain lambda can be
        // passed and T comes from the call or its default.
        auto made = unit<T>("tower " + std::to_string(id), position);
        made->id = id;
        for (const auto& entry : configs.towerconfigs()) {
            if (entry.key() == id) {
                made->WuXingID = entry.value().wuxing();
            }
        }
        // Holds for ProbeTower itself. A class derived from it has to set `steps` in `before` if
        // it wants `firedAt`.
        if constexpr (std::is_same_v<T, ProbeTower>) {
            made->steps = &steps;
        }
        // Has to come before AddTower, which sets the tower up from what it finds on it.
        if (before) {
            before(*made);
        }
        level->AddTower(made);
        return made;
    }
    // A monster standing at `position` that never fights back.
    std::shared_ptr<FakeEnemy> monster(engine::Vector3 position, double hp = 1000) {
        auto made = unit<FakeEnemy>("monster", position);
        made->maxHp = hp;
        made->setHp(hp);
        level->AddEnemy(made);
        return made;
    }
    // Logic steps, counted.
    void step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // Raised before the step runs, so a shot in the first step is noted as 1. Steps made
            // by calling logicStep() directly are not counted.
            ++steps;
            logicStep();
        }
    }
    // Writes every dispatch of `eventName` into `events` as its payload.
    void record(const std::string& eventName) {
        library::EventCenter::addListener(
            eventName,
            library::EventHandler::keyed(this, eventName, [this](const std::string& name, std::any& data) {
                events.emplace_back(name, data);
            }));
    }
    // Gives the payloads of one event in the order they were sent. It stays empty for a name that
    // was not passed to record().
    std::vector<std::any> payloads(const std::string& eventName) const {
        std::vector<std::any> found;
        for (const auto& [name, data] : events) {
            if (name == eventName) {
                found.push_back(data);
            }
        }
        return found;
    }

    static std::string effectTemplate(const std::string& path) {
        if (path == Tower::kShotPath) {
            return R"({"name": "guangjian", "components": [{"type": "BaseEffectGuangQiu", "speed": 0.5}]})";
        }
        if (path == kFlaskPath) {
            return R"({"name": "flask", "components": [{"type": "EffectPoison", "speed": 0.5}]})";
        }
        if (path == Tower::kCritPath) {
            return R"({"name": "baoji", "components": [{"type": "EffectLifeOver", "totalFrame": 30}]})";
        }
        // A path no test has planned for fails loudly, with its name, instead of giving an empty
        // effect.
        throw std::runtime_error("no template " + path);
    }

    int steps = 0;
    std::vector<std::pair<std::string, std::any>> events;
};

} // namespace battle
