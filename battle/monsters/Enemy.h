#pragma once

#include "battle/units/GameEntity.h"
#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "engine/input/PointerHandlers.h"

#include <memory>
#include <string>

namespace flow {
class WayFindPathAgent;
}

namespace battle {

class HpMpBar;

// The base of every monster. A wave makes it from its row's template, places it at a root of
// the level's graph and gives it a path agent; it then walks towards the castle, fights the
// defenders that engage it and ends either killed (it pays gold and leaves its body for 45
// steps) or at the end of its road (it costs castle life, vanishes, and is paid like a kill).
// A tap on it raises "showSelectEntityInfo" with its information.
class Enemy : public GameEntity, public engine::IPointerClickHandler {
public:
    static inline const std::string kCoinPath = "assets/gamelogic/res/prefab/effect/goldCoins.prefab";
    // Logic steps the body stays after death.
    static constexpr int kDeadSteps = 45;
    // The least share of its hit points the boss boost leaves a boss.
    static constexpr float kLeastBossHpFactor = 0.05f;

    // From the row of `id`: hit points (a boss's cut by the boss boost), defences (cut by the
    // defence boost), attack timing, gold, life cost, speed and element; then walks. An id
    // without a row is logged and the monster destroyed.
    void Init() override;
    void idleHandler() override;
    void walkHandler() override;
    void attackHandler() override;
    // Counts the body's steps; true (and destroyed) on the 45th call.
    bool DeadHandler() override;
    void SetIdel() override;
    void SetWalk() override;
    // Dead, with its clip and sound, but not destroyed: the body stays.
    void SetDead() override;
    void AttackTarget() override;
    void dodgeDamage() override { createDodgedEffect(); }
    void PlayDeadSound() override;
    void updateHp() override;
    void updateSpeed() override;
    // What its path agent has still to walk; infinite before it has one.
    float roadLeft() const override;
    void OnPointerClick(engine::PointerEventData& data) override;

    // A defender engages the monster: it attacks when in reach, else walks to it.
    virtual void Block(const std::shared_ptr<GameEntity>& s);
    virtual void createDodgedEffect();
    // How a hit reaches the target: at once in the base.
    virtual void createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& _self,
                                    const std::shared_ptr<GameEntity>& _target);

    // Gives the monster a path agent on `g` from its root `mgcX` in its lane `mgcY` at its
    // speed; the creator calls it before the first step.
    void setWaypointPath(std::shared_ptr<const ConfigProtobuf::WaypointGraph> g);
    // Its gold, raised by the lantern boost: ceil((1 + boost) x gold) while the boost is above 0.
    virtual int getDeadGold();

    // First: every step of a walking monster reads it.
    std::shared_ptr<flow::WayFindPathAgent> agent;
    std::shared_ptr<HpMpBar> _bar;
    int gold = 0;
    int costLife = 0;
    // The graph root it starts from and its lane (0, 1 or 2).
    int mgcX = 0;
    int mgcY = 0;
    bool isBoss = false;
    // Made by another monster: it never summons or spawns in its turn.
    bool summoned = false;
    ConfigProtobuf::MonsterConfig _mc;

protected:
    void onDestroy() override;
    // Turns (x scale) towards the side `other` stands on.
    void faceTowards(const GameEntity& other);
    // The end of the road: the castle loses the row's life cost and the monster goes.
    void arrive();
};

} // namespace battle
