/*
 * Fills the summaries of the five-element screen and passes taps on their buttons back to it. The
 * base class binds the name and the button and hands its mode to switchMode; the subclasses find
 * their own labels in awake and write them in setText. No unlock state is kept between calls, so a
 * summary changes only when setText runs again.
 */
#include "screens/WuXingShowInfo.h"

#include "battle/towers/WuXingTransport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/GameControl.h"
#include "screens/ScreenLabels.h"
#include "screens/WuXingUI.h"

#include <spdlog/spdlog.h>

namespace screens {

using flow::GameControl;

void WuXingShowInfo::awake() {
    nameLabel = links.find<engine::Text>(*this, "nameLabel");
    showBtn = links.find<engine::Button>(*this, "showBtn");
    showBtnText = links.find<engine::Text>(*this, "showBtnText");
    bindings.bind(showBtn, *this, &WuXingShowInfo::showFun);
}

void WuXingShowInfo::showFun() {
    // The screen sets this weak link from outside; until then, or once the screen is gone, a tap
    // does nothing.
    if (const auto screen = parent.lock(); screen && screen->alive()) {
        screen->switchMode(mode);
    }
}

void WuXingShowInfo::setHeading(const std::string& nameKey) {
    setLabel(nameLabel, GameControl::getLang(nameKey));
    setLabel(showBtnText, GameControl::getLang("wuxing_chakan"));
}

void WuXingElementInfo::awake() {
    // Without the base call the name, the button and its tap handler would stay unbound.
    WuXingShowInfo::awake();
    stateTexts = links.findAll<engine::Text>(*this, "stateTexts");
}

void WuXingElementInfo::setText(const std::shared_ptr<battle::WuXingTransport>& t) {
    // Written before the null check, so the name and caption appear even without a transport.
    setHeading(nameKey);
    if (!t) {
        spdlog::error("{}: no element transport to show", gameObject().name());
        return;
    }
    for (std::size_t i = 0; i < stateTexts.size(); ++i) {
        const bool open = ((*t).*unlocked)(static_cast<int>(i) + 1);
        setLabel(stateTexts[i], GameControl::getLang(open ? "wuxing_unlock" : "wuxing_lock"));
    }
}

WuXingShowInfoA::WuXingShowInfoA()
    : WuXingElementInfo(1, "wuxing_infoA", &battle::WuXingTransport::getSameAttrUnlockState) {}

WuXingShowInfoB::WuXingShowInfoB()
    : WuXingElementInfo(2, "wuxing_infoB", &battle::WuXingTransport::getAToBAttrUnlockState) {}

void WuXingShowInfoC::awake() {
    WuXingShowInfo::awake();
    lvText = links.find<engine::Text>(*this, "lvText");
}

void WuXingShowInfoC::setText(const std::shared_ptr<battle::WuXingTransport>& t) {
    setHeading("wuxing_infoC");
    // Each level is checked and the last unlocked one wins: with 1 and 2 unlocked and 3 locked,
    // the result is 2. A null transport skips the loop and leaves 0.
    int highest = 0;
    for (int lv = 1; t && lv <= 3; ++lv) {
        if (t->getWuXingLevelUnlockState(lv)) {
            highest = lv;
        }
    }
    setLabel(lvText, "Lv:" + std::to_string(highest));
}

} // namespace screens
