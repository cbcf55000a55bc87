#include "editor/WaveMonsterAttr.h"

#include "editor/LinkField.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace editor {

void WaveMonsterAttr::awake() {
    linkField(links, *this, input, "input");
    linkField(links, *this, add1Btn, "add1Btn");
    linkField(links, *this, label1, "label1");
    linkField(links, *this, add10Btn, "add10Btn");
    linkField(links, *this, label10, "label10");
    linkField(links, *this, add100Btn, "add100Btn");
    linkField(links, *this, label100, "label100");
    // A text box from a template shows its text on its child label.
    if (input && !input->textComponent.lock()) {
        if (const auto shown = input->transform().find("Text")) {
            input->textComponent = shown->gameObject().getComponent<engine::Text>();
        }
    }
}

void WaveMonsterAttr::start() {
    const std::weak_ptr<WaveMonsterAttr> self = std::static_pointer_cast<WaveMonsterAttr>(shared_from_this());
    if (input) {
        textListener = input->onValueChanged.addListener([self](const std::string&) {
            const auto field = self.lock();
            if (!field || !field->alive()) {
                return;
            }
            if (const auto value = field->tryNum()) {
                field->lastGood = *value;
            }
            if (field->call) {
                field->call();
            }
        });
    }
    const std::shared_ptr<engine::Button> buttons[3] = {add1Btn, add10Btn, add100Btn};
    for (int i = 0; i < 3; ++i) {
        if (buttons[i]) {
            listeners[i] = buttons[i]->onClick.addListener([self, i] {
                if (const auto field = self.lock(); field && field->alive()) {
                    const int steps[3] = {field->num1, field->num2, field->num3};
                    field->stepBy(steps[i], i == 0);
                }
            });
        }
    }
}

void WaveMonsterAttr::onDestroy() {
    if (input && textListener >= 0) {
        input->onValueChanged.removeListener(textListener);
    }
    const std::shared_ptr<engine::Button> buttons[3] = {add1Btn, add10Btn, add100Btn};
    for (int i = 0; i < 3; ++i) {
        if (buttons[i] && listeners[i] >= 0) {
            buttons[i]->onClick.removeListener(listeners[i]);
        }
    }
    call = nullptr;
}

void WaveMonsterAttr::setData(int num, int a, int b, int c, int min, int max) {
    num1 = a;
    num2 = b;
    num3 = c;
    minNum = min;
    maxNum = max;
    const std::shared_ptr<engine::Text> labels[3] = {label1, label10, label100};
    const int steps[3] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        if (labels[i]) {
            labels[i]->text = std::to_string(steps[i]);
        }
    }
    lastGood = num;
    show(num);
}

std::optional<int> WaveMonsterAttr::tryNum() const {
    if (!input) {
        return lastGood;
    }
    const std::string& text = input->text();
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end) {
        return std::nullopt;
    }
    return value;
}

int WaveMonsterAttr::getNum() const {
    return tryNum().value_or(lastGood);
}

void WaveMonsterAttr::stepBy(int step, bool resetOnZero) {
    const std::optional<int> value = tryNum();
    if (!value) {
        return;
    }
    std::int64_t r = resetOnZero && step == 0 ? 0 : std::int64_t{*value} + step;
    r = std::max<std::int64_t>(std::min<std::int64_t>(r, maxNum), minNum);
    show(r);
}

void WaveMonsterAttr::show(std::int64_t value) {
    if (input) {
        input->setText(std::to_string(value));
    } else {
        lastGood = static_cast<int>(value);
        if (call) {
            call();
        }
    }
}

} // namespace editor
