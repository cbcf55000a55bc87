#include "engine/scene/Scene.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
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

} // namespace
} // namespace engine
