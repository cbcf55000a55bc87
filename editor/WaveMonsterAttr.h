#pragma once

#include "engine/scene/Component.h"
#include "library/screens/ScreenBindings.h"
#include "library/screens/TemplateLinks.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Button;
class InputField;
class Text;
} // namespace engine

namespace editor {

// A whole-number field with three step buttons. Only the buttons clamp to the bounds: a typed
// value stands as typed. Text that is no whole number never throws: the buttons leave it, and
// getNum() gives the last value that was one.
class WaveMonsterAttr final : public engine::Component {
public:
    std::shared_ptr<engine::InputField> input;
    std::shared_ptr<engine::Button> add1Btn;
    std::shared_ptr<engine::Text> label1;
    std::shared_ptr<engine::Button> add10Btn;
    std::shared_ptr<engine::Text> label10;
    std::shared_ptr<engine::Button> add100Btn;
    std::shared_ptr<engine::Text> label100;
    // On every change of the text, typed or set by code.
    std::function<void()> call;
    int maxNum = 1;
    int minNum = 0;
    int num1 = 0;
    int num2 = 0;
    int num3 = 0;
    library::TemplateLinks links;

    void setData(int num, int a, int b, int c, int min, int max);
    // The last whole number the field held (a typed one may lie outside the bounds).
    int getNum() const;
    // The field's text as a 32-bit whole number; none for "", "-", "12a" or out of range.
    std::optional<int> tryNum() const;
    // Wires the input and the buttons; set-up does it for the template's links, code that sets
    // the fields itself calls it again.
    void bindControls();

    // The buttons' steps: a first step of 0 resets to 0; then clamped to the bounds, the lower
    // one winning when they cross.
    void add1Fun() { stepBy(num1, true); }
    void add10Fun() { stepBy(num2, false); }
    void add100Fun() { stepBy(num3, false); }

    // `value` + `step` clamped, computed wide so no step overflows.
    static int stepped(int value, int step, int min, int max);
    static std::optional<int> parseWhole(const std::string& text);
    // A field from a template shows its text in its child "Text" and its hint in "Placeholder".
    static void linkFieldLabels(engine::InputField& field);

protected:
    void awake() override;
    void onDestroy() override;

private:
    void stepBy(int step, bool zeroResets);
    void textChanged(const std::string& text);
    void unbindInput();

    library::ScreenBindings bindings;
    int inputListener = 0;
    int lastGood = 0;
};

} // namespace editor
