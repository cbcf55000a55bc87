#pragma once

#include "engine/math/Vector2.h"
#include "library/screens/TemplateLinks.h"
#include "library/screens/UIView.h"

#include <memory>
#include <queue>
#include <string>

namespace screens {

class TooltipItem;

// The toast layer ("promptui"): each toast takes a label from its pool (or a new copy of the
// template label), waits, rises and returns to the pool. Toasts shown together overlap.
class PromptUI final : public library::UIView {
public:
    // Seconds of rendered time: the label stands for `delay`, then rises for `duration`.
    void setTooltip(const std::string& text, float delay, float duration);
    // An idle label, shown; a new copy of the template label when the pool is empty.
    std::shared_ptr<TooltipItem> get();
    // Hides the label, puts it back at startPos and pools it.
    void put(const std::shared_ptr<TooltipItem>& label);

    std::shared_ptr<TooltipItem> item;
    std::queue<std::shared_ptr<TooltipItem>> q;
    engine::Vector2 endPos{0, -200};
    engine::Vector2 startPos{0, -300};
    library::TemplateLinks links;

protected:
    void awake() override;
    void onDestroy() override;
};

} // namespace screens
