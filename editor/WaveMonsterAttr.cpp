/*
 * Keeps an integer in step with an input field and three step buttons. Typed text and button steps
 * both arrive through the input's change listener, which remembers the last text that parsed and
 * runs the owner's callback. Without an input, the remembered number is the value itself and a
 * step runs the callback directly. bindControls must run again after the widgets are replaced by
 * code.
 */
#include "editor/WaveMonsterAttr.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <charconv>

namespace editor {

void WaveMonsterAttr::awake() {
    const auto linked = [this]<class T>(std::shared_ptr<T>& field, const char* key) {
        // A key the template doesn't give leaves the field as it is, so widgets assigned by code
        // survive.
        if (links.has(key)) {
            field = links.find<T>(*this, key);
        }
    };
    linked(input, "input");
    linked(add1Btn, "add1Btn");
    linked(label1, "label1");
    linked(add10Btn, "add10Btn");
    linked(label10, "label10");
    linked(add100Btn, "add100Btn");
    linked(label100, "label100");
    bindControls();
}

void WaveMonsterAttr::onDestroy() {
    unbindInput();
    bindings.clear();
}

void WaveMonsterAttr::unbindInput() {
    // An id of 0 means no listener is attached, which makes a repeated call harmless.
    if (input && inputListener != 0) {
        input->onValueChanged.removeListener(inputListener);
    }
    inputListener = 0;
}

void WaveMonsterAttr::bindControls() {
    // Old listeners go first; otherwise binding twice would run each step and each change twice.
    unbindInput();
    bindings.clear();
    if (input) {
        linkFieldLabels(*input);
        const std::weak_ptr<WaveMonsterAttr> self =
            std::static_pointer_cast<WaveMonsterAttr>(shared_from_this());
        inputListener = input->onValueChanged.addListener([self](const std::string& text) {
            if (const auto field = self.lock(); field && field->alive()) {
                field->textChanged(text);
            }
        });
        // Text that doesn't parse, such as an empty field, leaves the earlier number in place.
        lastGood = parseWhole(input->text()).value_or(lastGood);
    }
    bindings.bind(add1Btn, *this, &WaveMonsterAttr::add1Fun);
    bindings.bind(add10Btn, *this, &WaveMonsterAttr::add10Fun);
    bindings.bind(add100Btn, *this, &WaveMonsterAttr::add100Fun);
}

void WaveMonsterAttr::linkFieldLabels(engine::InputField& field) {
    const auto childGraphic = [&field]<class T>(const char* name) -> std::shared_ptr<T> {
        const engine::Transform* child = field.transform().find(name);
        return child != nullptr ? child->gameObject().getComponent<T>() : nullptr;
    };
    if (field.textComponent.expired()) {
        field.textComponent = childGraphic.template operator()<engine::Text>("Text");
    }
    if (field.placeholder.expired()) {
        field.placeholder = childGraphic.template operator()<engine::Graphic>("Placeholder");
    }
}

void WaveMonsterAttr::setData(int num, int a, int b, int c, int min, int max) {
    num1 = a;
    num2 = b;
    num3 = c;
    minNum = min;
    maxNum = max;
    const auto label = [](const std::shared_ptr<engine::Text>& text, int step) {
        if (text) {
            text->text = std::to_string(step);
        }
    };
    label(label1, a);
    label(label10, b);
    label(label100, c);
    // Bounds, steps and the remembered number are all set before the text, because setting the
    // text can run the callback, which may read them.
    lastGood = num;
    if (input) {
        input->setText(std::to_string(num));
    }
}

int WaveMonsterAttr::getNum() const {
    return input ? parseWhole(input->text()).value_or(lastGood) : lastGood;
}

std::optional<int> WaveMonsterAttr::tryNum() const {
    return input ? parseWhole(input->text()) : std::optional<int>(lastGood);
}

std::optional<int> WaveMonsterAttr::parseWhole(const std::string& text) {
    int value = 0;
    const char* const end = text.data() + text.size();
    // Parsing stops at the first character that doesn't fit, so "12a" ends before the end of the
    // text and is refused. A leading space or plus sign is refused too.
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || at != end) {
        return std::nullopt;
    }
    return value;
}

int WaveMonsterAttr::stepped(int value, int step, int min, int max) {
    // With bounds 0 to 9999, 9995 plus 10 gives 10005 and is cut to 9999. With crossed bounds 5
    // and 3, the upper one gives at most 3 and the lower one then raises it to 5.
    const std::int64_t r =
        std::max<std::int64_t>(std::min<std::int64_t>(std::int64_t{value} + step, max), min);
    return static_cast<int>(r);
}

void WaveMonsterAttr::stepBy(int step, bool zeroResets) {
    const std::optional<int> value = tryNum();
    if (!value) {
        return;
    }
    // The reset is clamped as well: with bounds 1 to 10 it gives 1, not 0.
    const int r = zeroResets && step == 0 ? std::max(std::min(0, maxNum), minNum)
                                          : stepped(*value, step, minNum, maxNum);
    lastGood = r;
    if (input) {
        // The change listener runs the callback from here, so calling it directly as well would
        // notify twice.
        input->setText(std::to_string(r));
    } else if (call) {
        call();
    }
}

void WaveMonsterAttr::textChanged(const std::string& text) {
    if (const std::optional<int> value = parseWhole(text)) {
        lastGood = *value;
    }
    if (call) {
        call();
    }
}

} // namespace editor
