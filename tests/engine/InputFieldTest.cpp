/*
 * Drives an InputField the way a player would, with presses, typed text and keys handed to the UI
 * one frame at a time. The fixture builds a field with a text label under it and records each
 * value change and each end of editing in its own list. The tests then check filtering by content
 * type, and when each event fires. Focus has to come first, since typing into an unfocused field
 * is ignored.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/UIFixture.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class InputFieldTest : public tests::UIFixture {
protected:
    void SetUp() override {
        // The event system is shared by all tests, so a selection left by an earlier one is
        // dropped here, and again in the destructor.
        EventSystem::reset();
        auto object = makeRect("field", *canvasObject, {}, {200, 40});
        object->addComponent<Image>();
        field = object->addComponent<InputField>();
        label = makeRect("text", *object, {}, {200, 40})->addComponent<Text>();
        field->textComponent = label;
        field->onValueChanged.addListener([this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit.addListener([this](const std::string& s) { ends.push_back(s); });
    }
    ~InputFieldTest() override { EventSystem::reset(); }

    // Clicks a point on the field and runs a frame, because the press takes effect only when the
    // UI is updated.
    void focus() {
        press({400, 300});
        release({400, 300});
        step();
    }

    std::shared_ptr<InputField> field;
    std::shared_ptr<Text> label;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

TEST_F(InputFieldTest, ContentTypesFilterWhatIsTyped) {
    struct Case {
        const char* name;
        InputField::ContentType type;
        int limit;
        std::vector<std::string> typed; // one frame each
        std::string expected;
    };
    using Type = InputField::ContentType;
    // Filtering works by character, not by whole input: "2a" still adds its 2, and ".5" adds its 5
    // to give -125. The limit of 3 counts characters, so "水火" plus "土阴" keeps three of them,
    // although these take nine bytes in UTF-8.
    const std::vector<Case> cases = {
        {"integer with a leading minus", Type::IntegerNumber, 0, {"-", "1", "2a", "-", ".5"}, "-125"},
        {"minus only first", Type::IntegerNumber, 0, {"3", "-", "0"}, "30"},
        {"decimal takes one point", Type::DecimalNumber, 0, {"-0", ".", "5", ".", "1"}, "-0.51"},
        {"standard takes any script", Type::Standard, 0, {"wave ", "金木", "\t"}, "wave 金木"},
        {"limit counts characters", Type::Standard, 3, {"水火", "土阴"}, "水火土"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the field without firing onValueChanged, so each case starts clean before its
        // content type is set.
        field->SetTextWithoutNotify("");
        field->contentType = c.type;
        field->characterLimit = c.limit;
        focus();
        for (const std::string& piece : c.typed) {
            type(piece);
            step();
        }
        EXPECT_EQ(field->text(), c.expected);
        // Ends the editing, so the next case gains focus afresh with its own type and limit.
        field->DeactivateInputField();
    }
}

TEST_F(InputFieldTest, EditsReportChangesAndEndOnReturnOrAPressElsewhere) {
    field->contentType = InputField::ContentType::IntegerNumber;
    type("9"); // not focused yet: ignored
    step();
    EXPECT_EQ(field->text(), "");

    focus();
    EXPECT_TRUE(field->isFocused());
    type("42");
    step();
    key(SDLK_BACKSPACE);
    step();
    key(SDLK_RETURN);
    step();
    // Each edit is reported with the whole new value: "42" typed at once is one change, and the
    // backspace makes "4" the second.
    EXPECT_EQ(changes, (std::vector<std::string>{"42", "4"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"4"}));
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(label->text, "4");

    // From code: filtered, reported once, and silent when nothing changes.
    field->setText("-7x");
    // "-7x" was already cut to "-7", so this call changes nothing and the total stays at three:
    // "42", "4" and "-7".
    field->setText("-7");
    EXPECT_EQ(field->text(), "-7");
    EXPECT_EQ(changes.back(), "-7");
    EXPECT_EQ(changes.size(), 3u);

    focus();
    // A press away from the field ends the edit just as Return does, and reports the current text
    // even though nothing was typed.
    press({10, 10});
    release({10, 10});
    step();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"4", "-7"}));
}

} // namespace
} // namespace engine
