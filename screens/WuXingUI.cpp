/*
 * Ties the summaries and mode panels of the five-element screen together. awake finds the widgets;
 * start links each summary to the screen, fills it and opens mode 1. From then on a summary's
 * button leads to switchMode, and a purchase in a panel comes back through info to refresh the
 * matching summary. Summaries and panels are both filled from GameControl::wxT.
 */
#include "screens/WuXingUI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/GameControl.h"
#include "library/screens/UIManager.h"
#include "library/screens/UIName.h"
#include "screens/ScreenLabels.h"
#include "screens/UIViewExtended.h"
#include "screens/WuXingMode.h"
#include "screens/WuXingShowInfo.h"

namespace screens {

void WuXingUI::awake() {
    titleText = links.find<engine::Text>(*this, "titleText");
    closeBtn = links.find<engine::Button>(*this, "closeBtn");
    aInfo = links.find<WuXingShowInfoA>(*this, "aInfo");
    bInfo = links.find<WuXingShowInfoB>(*this, "bInfo");
    cInfo = links.find<WuXingShowInfoC>(*this, "cInfo");
    titleLabel = links.find<engine::Text>(*this, "titleLabel");
    A = links.find<WuXingModeA>(*this, "A");
    B = links.find<WuXingModeB>(*this, "B");
    C = links.find<WuXingModeC>(*this, "C");
    bindings.bind(closeBtn, *this, &WuXingUI::closeFun);
}

void WuXingUI::start() {
    const auto self = std::static_pointer_cast<WuXingUI>(shared_from_this());
    for (int m = 1; m <= 3; ++m) {
        if (const auto panel = info(m)) {
            // The summary keeps this link weakly, so the screen and its summaries do not own each
            // other in a circle.
            panel->parent = self;
            panel->setText(flow::GameControl::wxT);
        }
    }
    std::any none;
    // Called directly to write the title for the first time; neither argument is read.
    langChangeFun({}, none);
    switchMode(1);
}

void WuXingUI::onDestroy() {
    bindings.clear();
}

std::shared_ptr<WuXingShowInfo> WuXingUI::info(int m) const {
    switch (m) {
    case 1:
        return aInfo;
    case 2:
        return bInfo;
    case 3:
        return cInfo;
    default:
        return nullptr;
    }
}

void WuXingUI::switchMode(int m) {
    const std::shared_ptr<WuXingMode> modes[] = {A, B, C};
    // Runs before the range check so that an unknown mode hides all the panels. For m = 2 only
    // index 1 matches, so B is shown and A and C are hidden.
    for (int i = 0; i < 3; ++i) {
        if (modes[i]) {
            modes[i]->gameObject().setActive(i + 1 == m);
        }
    }
    if (m < 1 || m > 3) {
        return;
    }
    static const char* const keys[] = {"wuxing_infoA", "wuxing_infoB", "wuxing_infoC"};
    setLabel(titleLabel, UIViewExtended::GetLang(*this, keys[m - 1]));
    if (const auto& mode = modes[m - 1]) {
        // start links only the summaries, so the panel gets its link here; clickFun needs it to
        // reach the summary.
        mode->parent = std::static_pointer_cast<WuXingUI>(shared_from_this());
        // setData walks lists that the panel's awake fills, so the panel is activated above before
        // it is filled.
        mode->setData(flow::GameControl::wxT);
    }
}

void WuXingUI::closeFun() {
    library::UIManager::closeUI(library::UIName::wuxingui);
}

void WuXingUI::langChangeFun(const std::string& /*eventName*/, std::any& /*data*/) {
    setLabel(titleText, UIViewExtended::GetLang(*this, "mainUI_Btn6Name"));
}

} // namespace screens
