/*
 * Sells the unlocks of one mode panel for diamonds. The three subclasses differ only in the Family
 * they pass, whose member pointers name the price, check and unlock calls, so one body serves them
 * all. awake collects the widgets and hooks the buttons, setData stores the transport and draws
 * it, and clickFun buys an entry and calls setData again. Widgets count from 0 and the transport
 * from 1, so widget k shows entry k + 1.
 */
#include "screens/WuXingMode.h"

#include "battle/towers/WuXingTransport.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/GameControl.h"
#include "screens/ScreenLabels.h"
#include "screens/WuXingShowInfo.h"
#include "screens/WuXingUI.h"

#include <spdlog/spdlog.h>

namespace screens {

using battle::WuXingTransport;
using flow::GameControl;

void WuXingMode::awake() {
    descText = links.find<engine::Text>(*this, "descText");
    diamondTexts = links.findAll<engine::Text>(*this, "diamondTexts");
    btns = links.findAll<engine::Button>(*this, "btns");
    btnTexts = links.findAll<engine::Text>(*this, "btnTexts");
    // The listeners hold the panel weakly: the panel owns its buttons, so a strong pointer stored
    // in a button would keep both alive in a cycle.
    const std::weak_ptr<WuXingMode> self = std::static_pointer_cast<WuXingMode>(shared_from_this());
    for (std::size_t k = 0; k < btns.size(); ++k) {
        const int id = btns[k]->onClick.addListener([self, k] {
            if (const auto mode = self.lock(); mode && mode->alive()) {
                mode->clickFun(static_cast<int>(k));
            }
        });
        // The id is kept beside its button so that onDestroy can remove exactly this listener.
        clicks.emplace_back(btns[k], id);
    }
}

void WuXingMode::start() {
    setLabel(descText, GameControl::getLang(family.descKey));
    // The buy buttons ask to unlock; the "unlocked" wording is the info panels' state line.
    for (const auto& caption : btnTexts) {
        setLabel(caption, GameControl::getLang("wuxing_buy"));
    }
}

void WuXingMode::onDestroy() {
    for (const auto& [button, id] : clicks) {
        button->onClick.removeListener(id);
    }
    clicks.clear();
}

bool WuXingMode::tappable(std::size_t k) const {
    // Passing k asks about the entry before this button's own: for k = 2, entry 3 can be bought
    // once entry 2 is unlocked. The first button has no predecessor. In an ordered family _wxT
    // must be set before a call with k above 0; setData and clickFun both check it first.
    return !family.inOrder || k == 0 || ((*_wxT).*family.unlocked)(static_cast<int>(k));
}

void WuXingMode::setData(const std::shared_ptr<WuXingTransport>& t) {
    // A null is stored too, which makes clickFun ignore taps, while the prices and buttons stay as
    // last drawn.
    _wxT = t;
    if (!t) {
        spdlog::error("{}: no element transport to show", gameObject().name());
        return;
    }
    for (std::size_t k = 0; k < diamondTexts.size(); ++k) {
        const int entry = static_cast<int>(k) + 1;
        setLabel(diamondTexts[k], std::to_string(((*t).*family.price)(entry)));
        // The price labels drive the loop, so a label without a matching button still gets its
        // price.
        if (k < btns.size()) {
            btns[k]->gameObject().setActive(!((*t).*family.unlocked)(entry));
            btns[k]->setInteractable(tappable(k));
        }
    }
}

void WuXingMode::clickFun(int k) {
    if (!_wxT || k < 0 || static_cast<std::size_t>(k) >= btns.size()) {
        return;
    }
    const int entry = k + 1;
    // Stops a repeated tap before the diamonds are taken a second time.
    if (((*_wxT).*family.unlocked)(entry)) {
        spdlog::info("{}: entry {} is unlocked already", gameObject().name(), entry);
        return;
    }
    // The button is greyed out, but a tap may still arrive: the order holds here too.
    if (!tappable(static_cast<std::size_t>(k))) {
        spdlog::info("{}: entry {} waits for entry {}", gameObject().name(), entry, k);
        return;
    }
    const int price = ((*_wxT).*family.price)(entry);
    if (GameControl::HasDiamond(price)) {
        GameControl::MinusDiamond(price);
        ((*_wxT).*family.unlock)(entry);
    } else {
        GameControl::showTooltipByKey("noDiamond", 0.5f, 0.5f);
    }
    if (const auto screen = parent.lock(); screen && screen->alive()) {
        if (const auto summary = screen->info(family.mode)) {
            summary->setText(_wxT);
        }
    }
    // The whole panel is redrawn because one purchase can affect two buttons: in an ordered
    // family, buying entry 1 hides its button and makes entry 2 tappable.
    setData(_wxT);
}

WuXingModeA::WuXingModeA()
    : WuXingMode({1, "wuxing_descA", &WuXingTransport::getUnlockDiamondSameAttr,
                  &WuXingTransport::getSameAttrUnlockState, &WuXingTransport::unlockSameAttr, false}) {}

WuXingModeB::WuXingModeB()
    : WuXingMode({2, "wuxing_descB", &WuXingTransport::getUnlockDiamondAToB,
                  &WuXingTransport::getAToBAttrUnlockState, &WuXingTransport::unlockAToB, false}) {}

// The final true makes this the ordered family: level 2 needs level 1, and level 3 needs level 2.
WuXingModeC::WuXingModeC()
    : WuXingMode({3, "wuxing_descC", &WuXingTransport::getUnlockDiamondWuXingLevel,
                  &WuXingTransport::getWuXingLevelUnlockState, &WuXingTransport::unlockWuXingLevel, true}) {}

} // namespace screens
