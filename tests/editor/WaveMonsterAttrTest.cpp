/*
 * Checks the number field of the wave editor, a text box with three step buttons, on an object put
 * together without a screen template. The constructor builds and binds the field, then each test
 * loads it with setData and acts through the text box or a button's click event. Results are read
 * back as the shown text, as getNum and tryNum, and as the number of callbacks counted in calls.
 */
#include "editor/WaveMonsterAttr.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

namespace editor {
namespace {

// A step field built in code: an input, three buttons with their labels.
class WaveMonsterAttrTest : public tests::EngineFixture {
protected:
    // The order matters: object must exist before part can hang children under it, and the
    // controls must be assigned before bindControls connects them. The callback is set last, and
    // setData later counts as a change too.
    WaveMonsterAttrTest() {
        object = engine::GameObject::create("field");
        field = object->addComponent<WaveMonsterAttr>();
        field->input = part<engine::InputField>("input");
        field->add1Btn = part<engine::Button>("add1");
        field->add10Btn = part<engine::Button>("add10");
        field->add100Btn = part<engine::Button>("add100");
        field->label1 = part<engine::Text>("label1");
        field->label10 = part<engine::Text>("label10");
        field->label100 = part<engine::Text>("label100");
        field->bindControls();
        field->call = [this] {
            ++calls;
        };
    }

    template <class T>
    std::shared_ptr<T> part(const std::string& name) {
        auto child = engine::GameObject::create(name);
        child->transform().setParent(&object->transform(), false);
        return child->addComponent<T>();
    }

    // Takes 1, 2 or 3 for the first, second or third button; another number also gives the third.
    const engine::Button& button(int which) const {
        return which == 1 ? *field->add1Btn : which == 2 ? *field->add10Btn : *field->add100Btn;
    }

    std::shared_ptr<engine::GameObject> object;
    std::shared_ptr<WaveMonsterAttr> field;
    int calls = 0;
};

TEST_F(WaveMonsterAttrTest, ButtonsStepAndClampWhileBadTextStaysAsItIs) {
    struct Case {
        const char* name;
        int num, a, b, c, min, max;
        // Null leaves the number from setData in place, while an empty string really empties the
        // text box, so the two are different cases.
        const char* typed; // replaces the shown number when set
        int button;
        const char* expected;
    };
    // A press adds its step and then clamps: 9995 + 100 = 10095 becomes 10000, and -50 + 1 = -49
    // becomes 0. A step of 0 on the first button means reset, so 57 becomes 0, or 5 when the
    // minimum is 5; on the second button it leaves 57. With minimum 10 above maximum 5, 7 + 1 = 8
    // gives 10. Text that is not a whole 32-bit number makes the press do nothing.
    const Case cases[] = {
        {"gold at 9995 plus 100 stops at the top", 9995, 1, 10, 100, 0, 10000, nullptr, 3, "10000"},
        {"typed -50 plus 1 is clamped to the bottom", 5, 1, 10, 100, 0, 10000, "-50", 1, "0"},
        {"tower level 2 plus 3 stops at 3", 2, 1, 2, 3, 0, 3, nullptr, 3, "3"},
        {"a first step of 0 resets", 57, 0, 10, 100, 0, 100, nullptr, 1, "0"},
        {"the reset still keeps to the bounds", 57, 0, 10, 100, 5, 100, nullptr, 1, "5"},
        {"a later step of 0 adds nothing", 57, 1, 0, 100, 0, 100, nullptr, 2, "57"},
        {"crossed bounds give the lower one", 7, 1, 10, 100, 10, 5, nullptr, 1, "10"},
        {"the largest int plus 100 does not wrap", 0, 1, 10, 100, 0, INT_MAX, "2147483647", 3, "2147483647"},
        {"the smallest int minus 100 does not wrap", 0, -1, -10, -100, INT_MIN, 0, "-2147483648", 3,
         "-2147483648"},
        {"an empty field stays empty", 5, 1, 10, 100, 0, 100, "", 2, ""},
        {"a lone minus stays", 5, 1, 10, 100, 0, 100, "-", 1, "-"},
        {"letters after digits stay", 5, 1, 10, 100, 0, 100, "12a", 3, "12a"},
        {"a number beyond 32 bits stays", 5, 1, 10, 100, 0, 100, "99999999999", 3, "99999999999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loads a fresh number, steps and bounds, so no case depends on the text the last one
        // left.
        field->setData(c.num, c.a, c.b, c.c, c.min, c.max);
        if (c.typed != nullptr) {
            field->input->setText(c.typed);
        }
        button(c.button).onClick.invoke();
        EXPECT_EQ(field->input->text(), c.expected);
    }
}

TEST_F(WaveMonsterAttrTest, TypedValuesStandUnboundedAndBadTextKeepsTheLastNumber) {
    // The three steps double as the button labels.
    field->setData(300, 1, 10, 100, 0, 10000);
    EXPECT_EQ(field->label1->text, "1");
    EXPECT_EQ(field->label10->text, "10");
    EXPECT_EQ(field->label100->text, "100");
    EXPECT_EQ(field->getNum(), 300);

    field->input->setText("-50");
    EXPECT_EQ(field->getNum(), -50) << "only the buttons clamp";
    EXPECT_EQ(field->tryNum(), -50);

    // tryNum reports bad text as no value, while getNum falls back to the last good number, here
    // -50. "4x" is rejected as a whole and not read as 4.
    for (const char* bad : {"", "-", "4x"}) {
        SCOPED_TRACE(bad);
        field->input->setText(bad);
        EXPECT_FALSE(field->tryNum().has_value());
        EXPECT_EQ(field->getNum(), -50);
    }
}

TEST_F(WaveMonsterAttrTest, EveryChangeOfTheTextCallsBack) {
    field->setData(1, 1, 2, 3, 0, 3);
    field->input->setText("2");
    field->add1Btn->onClick.invoke();
    field->input->setText("");
    field->add1Btn->onClick.invoke(); // refused: no change, no call
    // The four calls come from setData, the typed "2", the press that makes it 3, and the clearing
    // of the text.
    EXPECT_EQ(calls, 4);
}

} // namespace
} // namespace editor
