/*
 * Runs the colour picker panel. awake finds the picker and the close button, and wirePicker
 * completes the picker from its child objects and routes clicks on its two areas to it. closeFun
 * reports the colour of the picker's Paint image. Each click listener is remembered with its id so
 * that onDestroy can remove it.
 */
#include "editor/ColorPickUI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "library/widgets/ColorPick.h"
#include "library/widgets/ColorPickClick.h"

namespace editor {

void ColorPickUI::awake() {
    if (links.has("cp")) {
        cp = links.find<library::ColorPick>(*this, "cp");
    }
    if (links.has("closeBtn")) {
        closeBtn = links.find<engine::Button>(*this, "closeBtn");
    }
    bindings.bind(closeBtn, *this, &ColorPickUI::closeFun);
    if (cp) {
        wirePicker(*cp);
    }
}

// A picker from a template: its parts are the children "Saturation", "Hue" (each with a marker
// "Point" and a ColorPickClick) and "Paint".
void ColorPickUI::wirePicker(library::ColorPick& pick) {
    // T stands only in the return type and cannot be deduced, so the calls below name it through
    // operator(). A missing child gives null.
    const auto part = [&pick]<class T>(const char* path) -> std::shared_ptr<T> {
        const engine::Transform* found = pick.transform().find(path);
        return found != nullptr ? found->gameObject().getComponent<T>() : nullptr;
    };
    // Parts already set in code are kept. The marker is looked up only together with its image, so
    // code that sets Saturation must set its point as well; Hue works the same way.
    if (!pick.Saturation) {
        pick.Saturation = part.template operator()<engine::Image>("Saturation");
        pick.Point_Stauration = part.template operator()<engine::RectTransform>("Saturation/Point");
    }
    if (!pick.Hue) {
        pick.Hue = part.template operator()<engine::Image>("Hue");
        pick.Point_Hue = part.template operator()<engine::RectTransform>("Hue/Point");
    }
    if (!pick.Paint) {
        pick.Paint = part.template operator()<engine::Image>("Paint");
    }
    const std::weak_ptr<library::ColorPick> weakPick =
        std::static_pointer_cast<library::ColorPick>(pick.shared_from_this());
    const auto listen = [&, weakPick](const std::shared_ptr<engine::Image>& image, bool hue) {
        const auto click = image ? image->getComponent<library::ColorPickClick>() : nullptr;
        if (!click) {
            return;
        }
        // The listener is stored inside the click component, so a strong pointer to that component
        // would keep it alive through itself. Both pointers are weak and locked at each click.
        const std::weak_ptr<library::ColorPickClick> weakClick = click;
        const int id = click->Click.addListener([weakPick, weakClick, hue] {
            const auto p = weakPick.lock();
            const auto c = weakClick.lock();
            if (p && c && p->alive()) {
                hue ? p->OnHueClick(*c) : p->OnStaurationClick(*c);
            }
        });
        clicks.emplace_back(click, id);
    };
    listen(pick.Saturation, false);
    listen(pick.Hue, true);
}

void ColorPickUI::onDestroy() {
    bindings.clear();
    // The list owns the click components, so they still exist here even if their objects went
    // first.
    for (const auto& [click, id] : clicks) {
        click->Click.removeListener(id);
    }
    clicks.clear();
}

void ColorPickUI::closeFun() {
    // Without a callback, a picker or its Paint image, the panel closes and reports nothing.
    if (call && cp && cp->Paint) {
        call(cp->Paint->color);
    }
    gameObject().setActive(false);
}

} // namespace editor
