#include "engine/ui/Toggle.h"

#include "engine/ui/Image.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/support/UIFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class ToggleTest : public tests::UIFixture {
protected:
    // Three toggles side by side at window x 250, 400 and 550, in one group.
    void SetUp() override {
        group = canvasObject->addComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            auto object =
                makeRect("t" + std::to_string(i), *canvasObject, {-150.0f + 150.0f * i, 0}, {100, 100});
            object->addComponent<Image>();
            auto mark = makeRect("mark", *object, {}, {50, 50});
            auto toggle = object->addComponent<Toggle>();
            toggle->setGraphic(mark->addComponent<Image>());
            toggle->setGroup(group);
            toggle->onValueChanged.addListener(
                [this, i](bool on) { log.push_back("t" + std::to_string(i) + (on ? " on" : " off")); });
            toggles.push_back(toggle);
        }
    }

    std::shared_ptr<ToggleGroup> group;
    std::vector<std::shared_ptr<Toggle>> toggles;
    std::vector<std::string> log;
};

TEST_F(ToggleTest, GroupKeepsOneOnAndReportsOnlyRealChanges) {
    // A mark given to a toggle that is off is hidden from the start.
    for (const auto& toggle : toggles) {
        EXPECT_FALSE(toggle->graphic.lock()->enabled());
    }
    toggles[0]->setIsOn(true);
    toggles[0]->setIsOn(true); // same value: nothing
    toggles[2]->setIsOn(true);
    EXPECT_EQ(log, (std::vector<std::string>{"t0 on", "t0 off", "t2 on"}));
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());

    log.clear();
    // The last one on cannot be switched off, by code or by a click.
    toggles[2]->setIsOn(false);
    press({550, 300});
    release({550, 300});
    step();
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_TRUE(log.empty());

    // A click on another moves the choice, and the check marks follow.
    press({250, 300});
    release({250, 300});
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"t2 off", "t0 on"}));
    EXPECT_TRUE(toggles[0]->graphic.lock()->enabled());
    EXPECT_FALSE(toggles[2]->graphic.lock()->enabled());
}

TEST_F(ToggleTest, WithoutNotifyAndSwitchOff) {
    toggles[1]->SetIsOnWithoutNotify(true);
    toggles[0]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(toggles[1]->isOn());

    group->allowSwitchOff = true;
    toggles[0]->setIsOn(false);
    EXPECT_EQ(log, (std::vector<std::string>{"t0 off"}));
    EXPECT_FALSE(group->AnyTogglesOn());

    // Out of the group, toggles are independent.
    toggles[1]->setGroup(nullptr);
    toggles[1]->setIsOn(true);
    toggles[2]->setIsOn(true);
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_EQ(group->ActiveToggles().size(), 1u);
}

} // namespace
} // namespace engine
