/*
 * Shows the player's camp once, in start: a nonzero GameCamp fades yin and names yang, and 0 does
 * the reverse.
 */
#include "screens/YinYangItem.h"

#include "engine/ui/Image.h"
#include "flow/GameControl.h"
#include "screens/ScreenLabels.h"

namespace screens {

namespace {

constexpr float kFaded = 0.3f;

void fade(const std::shared_ptr<engine::Image>& image) {
    if (image) {
        // Only the alpha changes, so the image keeps its tint.
        image->color.a = kFaded;
    }
}

} // namespace

void YinYangItem::awake() {
    yang = links.find<engine::Image>(*this, "yang");
    yin = links.find<engine::Image>(*this, "yin");
    showText = links.find<engine::Text>(*this, "showText");
}

void YinYangItem::start() {
    if (flow::GameControl::GameCamp != 0) {
        fade(yin);
        setLabel(showText, flow::GameControl::getLang("yang"));
    } else {
        fade(yang);
        // The tag turns just this name black, which relies on the label accepting rich text.
        setLabel(showText, "<color='#000000'>" + flow::GameControl::getLang("yin") + "</color>");
    }
}

} // namespace screens
