#pragma once

#include "battle/heroes/Hero.h"
#include "battle/heroes/HeroCaptainTen.h"
#include "battle/heroes/HeroGoapAgent.h"
#include "battle/heroes/actions/HeroActions.h"
#include "engine/render/MeshRenderer.h"
#include "tests/game/BattleFixture.h"

#include <string>
#include <vector>

namespace battle {

// A hero kind that writes down each plan it is told of.
template <class Kind>
class WatchedHero : public Kind {
public:
    void planFound(const library::Facts::Entry& goal, const library::GoapPlan& actions) override {
        plans.push_back(HeroGoapAgent::prettyPrint(actions));
        Kind::planFound(goal, actions);
    }
    std::vector<std::string> plans;
};

// A battle with hero rows 1 to 6 (BaseMultiple 1, UpgradeStarMultiple 0.5) and the talent rows,
// and heroes made as their templates make them: clips, the kind, its halo, the agent and the
// actions (the find ahead of the attack).
class HeroFixture : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        configs.clear_heroconfigs();
        for (int id = 1; id <= 6; ++id) {
            auto* entry = configs.add_heroconfigs();
            entry->set_key(id);
            auto& row = *entry->mutable_value();
            row.set_id(id);
            row.set_basemultiple(1.0f);
            row.set_upgradestarmultiple(0.5f);
            row.set_maxstar(5);
            row.set_relivecd(30);
            row.set_prefabpath("assets/gamelogic/res/prefab/hero/hero" + std::to_string(id) + ".prefab");
        }
        // As shipped: towers of the spirit's element within 6.
        for (int skill = 1009; skill <= 1012; ++skill) {
            auto& row = addSkill(skill, 300, 6.0f, 0, 0);
            row.set_findtargettype(1);
            row.set_findtargetcount(10);
        }
        startBattle();
    }

    // A hero of kind T at `at`, not yet in the level.
    template <class T>
    std::shared_ptr<T> made(engine::Vector3 at = {}) {
        auto hero = unit<T>("hero", at);
        auto halo = engine::GameObject::create("guangquan");
        halo->transform().setParent(&hero->transform(), false);
        halo->template addComponent<engine::MeshRenderer>();
        auto& object = hero->gameObject();
        object.template addComponent<HeroGoapAgent>();
        object.template addComponent<FindEnemyAction>();
        object.template addComponent<AttackEnemyAction>();
        object.template addComponent<MoveToPosAction>();
        object.template addComponent<IdleAction>();
        object.template addComponent<HeroCaptainTenTalentSummonAction>();
        object.template addComponent<HeroCaptainTenAssaultAction>();
        return hero;
    }
    // The hero made and fielded: its start hook and its agent's have run.
    template <class T>
    std::shared_ptr<T> fielded(engine::Vector3 at = {}) {
        auto hero = made<T>(at);
        level->units().setHero(hero);
        return hero;
    }
    std::shared_ptr<FakeEnemy> monster(engine::Vector3 at, double hp = 1000) {
        auto m = unit<FakeEnemy>("monster", at);
        m->maxHp = hp;
        m->setHp(hp);
        m->attackInterval = 30;
        level->AddEnemy(m);
        return m;
    }
    std::shared_ptr<FakeSoldier> soldier(engine::Vector3 at) {
        auto s = unit<FakeSoldier>("soldier", at);
        level->AddSolider(s);
        return s;
    }
};

} // namespace battle
