/*
 * Drives a counter label by events alone: a component built from a template takes the count from
 * the event's payload and writes it into a child's text. A payload of the wrong type leaves the
 * label as it was and is logged, and destroying the object ends the listening.
 */
#include "screens/battle/MonsterDebrisUI.h"

#include "data/GameLogicEventConst.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "library/events/EventCenter.h"
#include "screens/ScreenTypes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace screens {
namespace {

class MonsterDebrisUITest : public tests::EngineFixture {};

TEST_F(MonsterDebrisUITest, ShowsTheCountItsEventCarriesAndStopsListeningWhenItGoes) {
    ScreenTypes::registerAll();
    // NumText gives the name of the child whose Text the component is to fill.
    const auto made = engine::ObjectTemplate::parse(
        R"({"name": "debris", "components": [{"type": "RectTransform"}, {"type": "MonsterDebrisUI", "NumText": "Num"}],
            "children": [{"name": "Num", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})",
        "debris");
    ASSERT_TRUE(made);
    const auto object = made->instantiate(nullptr);
    const auto counter = object->getComponent<MonsterDebrisUI>();
    const auto& event = data::GameLogicEventConst::monsterDebrisNumChange;
    library::EventCenter::dispatchEvent(event, 12);
    EXPECT_EQ(counter->NumText->text, "12");
    // Capturing begins after the good event, so the message can only come from the second one.
    tests::LogCapture log;
    // 1.5 is a double, not an int; it is refused rather than rounded, so the label keeps 12.
    library::EventCenter::dispatchEvent(event, 1.5);
    EXPECT_EQ(counter->NumText->text, "12");
    EXPECT_TRUE(log.contains("monsterDebrisNumChange without a count"));
    engine::GameObject::destroy(object);
    step();
    // Read after the step that carries the destruction out.
    EXPECT_EQ(library::EventCenter::listenerCount(event), 0u);
}

} // namespace
} // namespace screens
