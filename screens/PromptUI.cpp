/*
 * Shows short toasts that rise and vanish, reusing their labels. A call to setTooltip takes a
 * label from the pool or copies the template, sets its text and starts a tween; the tween's end
 * hands the label back through put. A label is in the queue only while idle, so toasts running at
 * the same time each have their own.
 */
#include "screens/PromptUI.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "screens/TooltipItem.h"
#include "screens/UIClone.h"

namespace screens {

void PromptUI::awake() {
    item = links.find<TooltipItem>(*this, "item");
    // The template label is never shown itself; it stays hidden as the source for copies.
    if (item) {
        item->gameObject().setActive(false);
    }
    q = {};
}

void PromptUI::onDestroy() {
    q = {};
}

std::shared_ptr<TooltipItem> PromptUI::get() {
    // The label idle for longest is taken first, and it leaves the queue before use so that no
    // second toast can get it.
    if (!q.empty()) {
        auto label = q.front();
        q.pop();
        label->gameObject().setActive(true);
        return label;
    }
    if (!item) {
        return nullptr;
    }
    auto copy = UIClone::copy(item->gameObject(), transform());
    copy->setActive(true);
    return copy->addComponent<TooltipItem>();
}

void PromptUI::put(const std::shared_ptr<TooltipItem>& label) {
    label->gameObject().setActive(false);
    // Undoes the last rise, so that the next toast with this label again moves from y -300 to y
    // -200.
    engine::requireRectTransform(label->gameObject()).setAnchoredPosition(startPos);
    q.push(label);
}

void PromptUI::setTooltip(const std::string& text, float delay, float duration) {
    const auto label = get();
    if (!label) {
        return;
    }
    label->setText(text);
    const auto rect = label->gameObject().getComponent<engine::RectTransform>();
    if (!rect) {
        return;
    }
    const std::weak_ptr<PromptUI> self = std::static_pointer_cast<PromptUI>(shared_from_this());
    // With a delay of 0.5 and a duration of 1 the label is back in the pool after 1.5 seconds. The
    // lambdas own the rect, so it stays valid for as long as the tween holds them.
    engine::Tween::To([rect] { return rect->anchoredPosition(); },
                      [rect](engine::Vector2 v) { rect->setAnchoredPosition(v); }, endPos, duration)
        ->setDelay(delay)
        ->setTarget(std::static_pointer_cast<engine::Component>(rect))
        ->onComplete([self, label] {
            // The tween may end after the layer is gone, and then there is no pool to return to.
            if (const auto prompt = self.lock(); prompt && prompt->alive()) {
                prompt->put(label);
            }
        });
}

} // namespace screens
