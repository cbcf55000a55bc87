#pragma once

#include "engine/scene/Component.h"
#include "library/screens/TemplateLinks.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace engine {
class Button;
class InputField;
class Text;
} // namespace engine

namespace editor {

// A whole-number field with three step buttons whose results stay inside the field's bounds.
class WaveMonsterAttr final : public engine::Component {
public:
    std::shared_ptr<engine::InputField> input;
    std::shared_ptr<engine::Button> add1Btn;
    std::shared_ptr<engine::Text> label1;
    std::shared_ptr<engine::Button> add10Btn;
    std::shared_ptr<engine::Text> label10;
    std::shared_ptr<engine::Button> add100Btn;
    std::shared_ptr<engine::Text> label100;
    // Runs on every change of the text, typed or set.
    std::function<void()> call;
    std::int32_t maxNum = 1;
    std::int32_t minNum = 0;
    std::int32_t num1 = 0;
    std::int32_t num2 = 0;
    std::int32_t num3 = 0;

    library::TemplateLinks links;

    void setData(int num, int a, int b, int c, int min, int max);
    // The text as a whole number; nullopt when it is not one (empty, "-", too large).
    std::optional<int> tryNum() const;
    // The text's number, or the last good one when the text is not a number.
    int getNum() const;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void stepBy(int step, bool resetOnZero);
    void show(std::int64_t value);

    int lastGood = 0;
    int textListener = -1;
    int listeners[3] = {-1, -1, -1};
};

} // namespace editor
