#include "engine/scene/Scene.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

class Journal : public Component {
public:
    Journal(std::vector<std::string>& journal, std::string name) : journal(journal), name(std::move(name)) {}

protected:
    void start() override { journal.push_back(name + ":start"); }
    void update() override { journal.push_back(name + ":update"); }

private:
    std::vector<std::string>& journal;
    std::string name;
};

// Runs two "logic steps" inside its own update, as the game controller does from the frame
// pump; the first step creates a unit.
class StepPump : public Component {
public:
    StepPump(std::vector<std::string>& journal) : journal(journal) {}
    std::function<void(int)> onStep;

protected:
    void update() override {
        for (int stepIndex = 1; stepIndex <= 2; ++stepIndex) {
            journal.push_back("step " + std::to_string(stepIndex));
            if (onStep) {
                onStep(stepIndex);
            }
        }
    }

private:
    std::vector<std::string>& journal;
};

// Journals every per-frame hook and its teardown as "name:hook".
class Witness : public Component {
public:
    Witness(std::vector<std::string>& journal, std::string name) : journal(journal), name(std::move(name)) {}

protected:
    void start() override { journal.push_back(name + ":start"); }
    void update() override { journal.push_back(name + ":update"); }
    void lateUpdate() override { journal.push_back(name + ":late"); }
    void onDestroy() override { journal.push_back(name + ":destroy"); }

private:
    std::vector<std::string>& journal;
    std::string name;
};

enum class Phase { Start, Update, LateUpdate, Teardown };

// Runs `act` once, from the hook of its phase.
class Actor : public Component {
public:
    explicit Actor(Phase phase) : phase(phase) {}
    std::function<void()> act;

protected:
    void start() override { actIn(Phase::Start); }
    void update() override { actIn(Phase::Update); }
    void lateUpdate() override { actIn(Phase::LateUpdate); }
    void onDestroy() override { actIn(Phase::Teardown); }

private:
    void actIn(Phase now) {
        if (now == phase && act) {
            std::exchange(act, nullptr)();
        }
    }
    Phase phase;
};

class SceneTest : public tests::EngineFixture {
protected:
    std::vector<std::string> journal;
};

TEST_F(SceneTest, ComponentMadeDuringAnUpdateStartsAfterTheFramesLastStepBeforeAnyNextUpdate) {
    auto pump = GameObject::create("pump")->addComponent<StepPump>(journal);
    GameObject::create("tower")->addComponent<Journal>(journal, "tower");
    pump->onStep = [&](int stepIndex) {
        if (stepIndex == 1) {
            GameObject::create("unit")->addComponent<Journal>(journal, "unit");
        }
    };
    step();
    pump->onStep = nullptr;
    // Never between the two steps of its frame: the unit starts with the next frame's starts,
    // before that frame's first update.
    EXPECT_EQ(journal, (std::vector<std::string>{"tower:start", "step 1", "step 2", "tower:update"}));
    journal.clear();
    step();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"unit:start", "step 1", "step 2", "tower:update", "unit:update"}));
}

TEST_F(SceneTest, StartNowSetsUpAUnitBetweenTheStepsOfOneFrameAndOnlyOnce) {
    auto pump = GameObject::create("pump")->addComponent<StepPump>(journal);
    std::shared_ptr<Journal> unit;
    pump->onStep = [&](int stepIndex) {
        if (stepIndex == 1) {
            unit = GameObject::create("unit")->addComponent<Journal>(journal, "unit");
        } else {
            // The battle's walk sets up a unit it is about to step.
            unit->startNow();
            unit->startNow();
        }
    };
    step();
    pump->onStep = nullptr;
    step();
    EXPECT_EQ(journal, (std::vector<std::string>{"step 1", "step 2", "unit:start", "step 1", "step 2",
                                                 "unit:update"}));
}

TEST_F(SceneTest, ComponentMadeInAStartHookStartsInTheNextFrame) {
    struct Spawner : Component {
        std::vector<std::string>* journal = nullptr;
        void start() override {
            journal->push_back("spawner:start");
            GameObject::create("late")->addComponent<Journal>(*journal, "late");
        }
    };
    GameObject::create("spawner")->addComponent<Spawner>()->journal = &journal;
    step();
    EXPECT_EQ(journal, (std::vector<std::string>{"spawner:start"}));
    step();
    EXPECT_EQ(journal, (std::vector<std::string>{"spawner:start", "late:start", "late:update"}));
}

enum class Act { Add, Disable, Reenable, Destroy };

TEST_F(SceneTest, ComponentAddedDisabledReenabledOrDestroyedDuringEachPhase) {
    struct Case {
        const char* name;
        Phase phase;
        Act act;
        // The target "t" ran a frame before the actor's; else it waits disabled from the start.
        bool targetStarted;
        std::vector<std::string> expected; // two frames, each closed by "|"
    };
    // The actor was made before the target, so it runs first in every pass; "n" is the
    // component it adds.
    const std::vector<std::string> nJoins{"n:start", "t:update", "n:update", "t:late", "n:late", "|"};
    const auto then = [](std::vector<std::string> first, const std::vector<std::string>& second) {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    };
    const Case cases[] = {
        {"add in start", Phase::Start, Act::Add, true, then({"act", "t:update", "t:late", "|"}, nJoins)},
        {"add in update", Phase::Update, Act::Add, true, then({"act", "t:update", "t:late", "|"}, nJoins)},
        {"add in late update", Phase::LateUpdate, Act::Add, true,
         then({"t:update", "act", "t:late", "|"}, nJoins)},
        {"add in teardown", Phase::Teardown, Act::Add, true,
         then({"t:update", "t:late", "act", "|"}, nJoins)},
        {"disable in start", Phase::Start, Act::Disable, true, {"act", "|", "|"}},
        {"disable in update", Phase::Update, Act::Disable, true, {"act", "|", "|"}},
        {"disable in late update", Phase::LateUpdate, Act::Disable, true, {"t:update", "act", "|", "|"}},
        {"disable in teardown", Phase::Teardown, Act::Disable, true, {"t:update", "t:late", "act", "|", "|"}},
        {"re-enable in start",
         Phase::Start,
         Act::Reenable,
         true,
         {"act", "t:update", "t:late", "|", "t:update", "t:late", "|"}},
        {"re-enable in update",
         Phase::Update,
         Act::Reenable,
         true,
         {"act", "t:update", "t:late", "|", "t:update", "t:late", "|"}},
        {"re-enable in late update",
         Phase::LateUpdate,
         Act::Reenable,
         true,
         {"act", "t:late", "|", "t:update", "t:late", "|"}},
        {"re-enable in teardown",
         Phase::Teardown,
         Act::Reenable,
         true,
         {"act", "|", "t:update", "t:late", "|"}},
        // Starts run in creation order: the start pass had not reached the target yet.
        {"first enable in start",
         Phase::Start,
         Act::Reenable,
         false,
         {"act", "t:start", "t:update", "t:late", "|", "t:update", "t:late", "|"}},
        {"first enable in update",
         Phase::Update,
         Act::Reenable,
         false,
         {"act", "|", "t:start", "t:update", "t:late", "|"}},
        {"first enable in late update",
         Phase::LateUpdate,
         Act::Reenable,
         false,
         {"act", "|", "t:start", "t:update", "t:late", "|"}},
        {"first enable in teardown",
         Phase::Teardown,
         Act::Reenable,
         false,
         {"act", "|", "t:start", "t:update", "t:late", "|"}},
        {"destroy in start", Phase::Start, Act::Destroy, true, {"act", "t:destroy", "|", "|"}},
        {"destroy in update", Phase::Update, Act::Destroy, true, {"act", "t:destroy", "|", "|"}},
        {"destroy in late update",
         Phase::LateUpdate,
         Act::Destroy,
         true,
         {"t:update", "act", "t:destroy", "|", "|"}},
        {"destroy in teardown",
         Phase::Teardown,
         Act::Destroy,
         true,
         {"t:update", "t:late", "act", "t:destroy", "|", "|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene.clear();
        const auto actorObject = GameObject::create("actor", false);
        const auto actor = actorObject->addComponent<Actor>(c.phase);
        const auto target = GameObject::create("target")->addComponent<Witness>(journal, "t");
        if (!c.targetStarted) {
            target->setEnabled(false);
        }
        step();
        if (c.act == Act::Reenable) {
            target->setEnabled(false);
        }
        actor->act = [&, act = c.act] {
            journal.push_back("act");
            switch (act) {
            case Act::Add:
                GameObject::create("new")->addComponent<Witness>(journal, "n");
                break;
            case Act::Disable:
                target->setEnabled(false);
                break;
            case Act::Reenable:
                target->setEnabled(true);
                break;
            case Act::Destroy:
                Component::destroy(target);
                break;
            }
        };
        actorObject->setActive(true);
        if (c.phase == Phase::Teardown) {
            Component::destroy(actor);
        }
        journal.clear();
        for (int frame = 0; frame < 2; ++frame) {
            step();
            journal.push_back("|");
        }
        EXPECT_EQ(journal, c.expected);
        actor->act = nullptr;
    }
}

TEST_F(SceneTest, ComponentsThatStartLateOrStartNowKeepTheirCreationOrderPlace) {
    const auto early = GameObject::create("early", false);
    early->addComponent<Witness>(journal, "early");
    auto pump = GameObject::create("pump")->addComponent<StepPump>(journal);
    const auto late = GameObject::create("late", false);
    late->addComponent<Witness>(journal, "late");
    step();
    journal.clear();
    // Set up between the pump's steps: the pass reaches the later one in this frame, never
    // the earlier one, and never runs the pump twice.
    pump->onStep = [&](int stepIndex) {
        if (stepIndex == 1) {
            for (const auto& object : {early, late}) {
                object->setActive(true);
                object->getComponent<Witness>()->startNow();
            }
        }
    };
    step();
    pump->onStep = nullptr;
    EXPECT_EQ(journal, (std::vector<std::string>{"step 1", "early:start", "late:start", "step 2",
                                                 "late:update", "early:late", "late:late"}));
    journal.clear();
    step();
    EXPECT_EQ(journal, (std::vector<std::string>{"early:update", "step 1", "step 2", "late:update",
                                                 "early:late", "late:late"}));
}

// The start pass meets components in creation order, as one scan of them all would: one that a
// start enables starts in the same pass when it was made later, in the next frame when earlier.
TEST_F(SceneTest, AStartEnablesComponentsMadeAfterItForThisPassAndEarlierOnesForTheNext) {
    const auto earlier = GameObject::create("earlier")->addComponent<Witness>(journal, "earlier");
    auto starter = GameObject::create("starter", false)->addComponent<Actor>(Phase::Start);
    const auto later = GameObject::create("later")->addComponent<Witness>(journal, "later");
    earlier->setEnabled(false);
    later->setEnabled(false);
    starter->act = [&] {
        earlier->setEnabled(true);
        later->setEnabled(true);
    };
    starter->gameObject().setActive(true);
    step();
    EXPECT_EQ(journal, (std::vector<std::string>{"later:start", "later:update", "later:late"}));
    journal.clear();
    step();
    EXPECT_EQ(journal, (std::vector<std::string>{"earlier:start", "earlier:update", "later:update",
                                                 "earlier:late", "later:late"}));
}

// Most of a crowd dies during one pass, which closes the gaps as it ends, while a unit made and
// started in the same pass joins it: the survivors keep their order, the dead are freed.
TEST_F(SceneTest, ACrowdThinnedDuringAPassKeepsItsOrderAndFreesTheDead) {
    constexpr int kCrowd = 99;
    auto killer = GameObject::create("killer")->addComponent<Actor>(Phase::Update);
    std::vector<std::weak_ptr<Witness>> crowd;
    for (int i = 0; i < kCrowd; ++i) {
        crowd.push_back(GameObject::create("crowd")->addComponent<Witness>(journal, std::to_string(i)));
    }
    step();
    killer->act = [&] {
        for (int i = 0; i < kCrowd; ++i) {
            if (i % 3 != 0) {
                GameObject::destroy(crowd[i].lock()->gameObjectPtr());
            }
        }
        GameObject::create("newcomer")->addComponent<Witness>(journal, "n")->startNow();
    };
    journal.clear();
    step(2);
    const auto survivors = [&](const char* hook) {
        std::vector<std::string> lines;
        for (int i = 0; i < kCrowd; i += 3) {
            lines.push_back(std::to_string(i) + hook);
        }
        return lines;
    };
    const auto append = [](std::vector<std::string>& to, const std::vector<std::string>& lines) {
        to.insert(to.end(), lines.begin(), lines.end());
    };
    // The newcomer was made during the first update pass, which therefore never reaches it.
    std::vector<std::string> expected{"n:start"};
    append(expected, survivors(":update"));
    append(expected, survivors(":late"));
    expected.push_back("n:late");
    for (int i = 0; i < kCrowd; ++i) {
        if (i % 3 != 0) {
            expected.push_back(std::to_string(i) + ":destroy");
        }
    }
    append(expected, survivors(":update"));
    expected.push_back("n:update");
    append(expected, survivors(":late"));
    expected.push_back("n:late");
    EXPECT_EQ(journal, expected);
    for (int i = 0; i < kCrowd; ++i) {
        EXPECT_EQ(crowd[i].expired(), i % 3 != 0) << i;
    }
}

// Nothing the scene keeps for its passes or its start queue may hold a torn-down component
// past its frame: whatever it owns goes with it.
TEST_F(SceneTest, TornDownComponentsAreFreedAtTheEndOfTheirFrame) {
    const auto unit = GameObject::create("unit");
    const std::weak_ptr<Witness> started = unit->addComponent<Witness>(journal, "started");
    auto pump = GameObject::create("pump")->addComponent<StepPump>(journal);
    step();
    std::weak_ptr<Witness> queued;
    pump->onStep = [&](int stepIndex) {
        if (stepIndex == 1) {
            queued = unit->addComponent<Witness>(journal, "queued");
        } else {
            GameObject::destroy(unit);
        }
    };
    step();
    EXPECT_TRUE(started.expired());
    EXPECT_TRUE(queued.expired());
}

} // namespace
} // namespace engine
