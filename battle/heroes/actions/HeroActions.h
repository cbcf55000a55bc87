#pragma once

#include "library/ai/GoapAction.h"

#include <memory>

namespace engine {
class GameObject;
}

namespace battle {

class Hero;

// The hero on the planning unit's object, or null (logged once per call site's object).
std::shared_ptr<Hero> heroOf(engine::GameObject& agent);

// Takes the nearest monster to fight and blocks it. Its check only tests that one is there
// (keeping it as the candidate to walk to): planning never pulls a monster off its road.
class FindEnemyAction : public library::GoapAction {
public:
    FindEnemyAction();
    void reset() override { found = false; }
    bool isDone() const override { return found; }
    bool checkProceduralPrecondition(engine::GameObject& agent, library::BlackBoard& bb) override;
    bool perform(engine::GameObject& agent, library::BlackBoard& bb) override;
    bool requiresInRange() const override { return true; }

    bool found = false;
};

// Fights the hero's target in its attack cycle until it dies or leaves the reach.
class AttackEnemyAction : public library::GoapAction {
public:
    AttackEnemyAction();
    void reset() override {
        isFinish = false;
        _attackIntervalCounter = 0;
    }
    bool isDone() const override { return isFinish; }
    // The hero has a target, or one is there for the find before it to take.
    bool checkProceduralPrecondition(engine::GameObject& agent, library::BlackBoard& bb) override;
    bool perform(engine::GameObject& agent, library::BlackBoard& bb) override;
    bool requiresInRange() const override { return false; }

    bool isFinish = false;
    int _attackIntervalCounter = 0;
};

// Walks to the point of the player's order on the ground plane.
class MoveToPosAction : public library::GoapAction {
public:
    static constexpr float kArrivedSquared = 0.1f;

    MoveToPosAction();
    void reset() override { _isEnd = false; }
    bool isDone() const override { return _isEnd; }
    bool checkProceduralPrecondition(engine::GameObject& /*agent*/, library::BlackBoard& /*bb*/) override {
        return true;
    }
    bool perform(engine::GameObject& agent, library::BlackBoard& bb) override;
    bool requiresInRange() const override { return false; }

    bool _isEnd = false;
};

// One step of nothing, so a hero without a task plans again.
class IdleAction : public library::GoapAction {
public:
    IdleAction();
    void reset() override { _isIdle = false; }
    bool isDone() const override { return _isIdle; }
    bool checkProceduralPrecondition(engine::GameObject& /*agent*/, library::BlackBoard& /*bb*/) override {
        return true;
    }
    bool perform(engine::GameObject& /*agent*/, library::BlackBoard& /*bb*/) override {
        _isIdle = true;
        return true;
    }
    bool requiresInRange() const override { return false; }

    bool _isIdle = false;
};

// The captain's call: idle soldiers come to his side.
class HeroCaptainTenTalentSummonAction : public library::GoapAction {
public:
    static constexpr int kSteps = 30;
    static constexpr int kMostSoldiers = 10;

    HeroCaptainTenTalentSummonAction();
    void reset() override {
        _finish = false;
        _time = 0;
    }
    bool isDone() const override { return _finish; }
    bool checkProceduralPrecondition(engine::GameObject& agent, library::BlackBoard& bb) override;
    bool perform(engine::GameObject& agent, library::BlackBoard& bb) override;
    bool requiresInRange() const override { return false; }

    bool _finish = false;
    int _time = 0;
};

// The captain's assault: the soldiers around him fight harder for a while.
class HeroCaptainTenAssaultAction : public library::GoapAction {
public:
    static constexpr int kSteps = 30;
    static constexpr float kRadius = 5.0f;
    static constexpr int kBuffSteps = 300;

    HeroCaptainTenAssaultAction();
    void reset() override {
        _finish = false;
        _time = 0;
    }
    bool isDone() const override { return _finish; }
    // A live soldier closer than kRadius (the perform also takes one at exactly kRadius).
    bool checkProceduralPrecondition(engine::GameObject& agent, library::BlackBoard& bb) override;
    bool perform(engine::GameObject& agent, library::BlackBoard& bb) override;
    bool requiresInRange() const override { return false; }

    bool _finish = false;
    int _time = 0;
};

} // namespace battle
