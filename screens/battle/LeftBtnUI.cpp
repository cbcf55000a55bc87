/*
 * Sells two timed boosts for diamonds and pays gold for a watched advert. A boost button goes
 * through offer, which checks the diamonds and opens a message box; its OK runs dps or diamond,
 * and both pay through buy, which stores an end time in GameGlobalData. The countdown labels are
 * worked out from that stored time and the server clock, so no remaining time is kept here. The
 * advert's result comes back separately, as an event handled by adsFun.
 */
#include "screens/battle/LeftBtnUI.h"

#include "data/GameGlobalData.h"
#include "data/GameLogicEventConst.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/GameControl.h"
#include "flow/platform/RewardedAdsControl.h"
#include "library/screens/UIName.h"
#include "library/util/LibUtil.h"
#include "screens/AdsUI.h"
#include "screens/MessageBoxUI.h"
#include "screens/battle/RunningLevel.h"

#include <spdlog/spdlog.h>

#include <cmath>

namespace screens {
namespace {

using data::BuffType;
using data::GameGlobalData;
using flow::GameControl;

constexpr int kBoostSeconds = 300;
constexpr float kRefreshSeconds = 0.33f;

} // namespace

void LeftBtnUI::awake() {
    adsRewardGoldBtn = links.find<engine::Button>(*this, "adsRewardGoldBtn");
    dpsBtn = links.find<engine::Button>(*this, "dpsBtn");
    goldBtn = links.find<engine::Button>(*this, "goldBtn");
    dpsTimeText = links.find<engine::Text>(*this, "dpsTimeText");
    goldTimeText = links.find<engine::Text>(*this, "goldTimeText");
    bindings.bind(dpsBtn, *this, &LeftBtnUI::dpsFun);
    bindings.bind(goldBtn, *this, &LeftBtnUI::diamondFun);
    bindings.bind(adsRewardGoldBtn, *this, &LeftBtnUI::adsRewardGoldFun);
    // The loop copies the pointers, not the labels, so the text is set on the real ones. A boost
    // that was never bought keeps this "00:00", since showTimeLeft skips it.
    for (const auto& label : {dpsTimeText, goldTimeText}) {
        if (label) {
            label->text = "00:00";
        }
    }
    bindings.listen(data::GameLogicEventConst::googleAdsRewardEvent, *this, &LeftBtnUI::adsFun);
}

void LeftBtnUI::start() {
    updateDpsTime();
    updateGoldTime();
}

void LeftBtnUI::update() {
    delayTime += engine::Time::unscaledDeltaTime();
    if (delayTime >= kRefreshSeconds) {
        // Subtracting keeps the remainder: at 0.35 s, 0.02 s counts towards the next refresh. A
        // frame refreshes once at most, so after a long one the surplus is worked off over the
        // following frames.
        delayTime -= kRefreshSeconds;
        updateDpsTime();
        updateGoldTime();
    }
}

void LeftBtnUI::dpsFun() {
    offer(&LeftBtnUI::dps);
}

void LeftBtnUI::diamondFun() {
    offer(&LeftBtnUI::diamond);
}

// Shared by both boost buttons; `purchase` is the member function to run once the player confirms.
void LeftBtnUI::offer(void (LeftBtnUI::*purchase)()) {
    if (!GameControl::HasDiamond(kPrice)) {
        GameControl::showTooltipByKey("noDiamond", 0.5f, 0.5f);
        return;
    }
    const auto box = GameControl::openScreen(library::UIName::messagebox);
    const auto view = box ? box->getComponent<MessageBoxUI>() : nullptr;
    if (!view) {
        spdlog::error("LeftBtnUI: no message box to confirm the purchase");
        return;
    }
    // The box may outlive this bar, so its callback holds only a weak pointer. The alive check
    // also covers a bar that something still references after it was destroyed.
    const std::weak_ptr<LeftBtnUI> self = std::static_pointer_cast<LeftBtnUI>(shared_from_this());
    view->setText(
        GameControl::getLang("msg_1"),
        [self, purchase] {
            if (const auto bar = self.lock(); bar && bar->alive()) {
                ((*bar).*purchase)();
            }
        },
        nullptr);
}

void LeftBtnUI::dps() {
    if (buy(BuffType::DoubleDamageDuration, 1002, "dpsTime:")) {
        updateDpsTime();
    }
}

void LeftBtnUI::diamond() {
    if (buy(BuffType::DoubleGoldDuration, 1001, "goldTime:")) {
        updateGoldTime();
    }
}

// Returns true only when the boost was paid for and set, so the caller can update its label at
// once instead of waiting for the next refresh.
bool LeftBtnUI::buy(BuffType status, int technology, const char* logName) {
    // The diamonds may have gone elsewhere while the box stood open.
    if (!GameControl::HasDiamond(kPrice)) {
        GameControl::showTooltipByKey("noDiamond", 0.5f, 0.5f);
        return false;
    }
    // Stays 0 when the technology lookup throws: the boost is still sold, for the plain 300 s.
    float share = 0;
    try {
        share = GameGlobalData::getTechnologyValue(technology, 0) * 100.0f;
    } catch (const std::exception& e) {
        spdlog::error("LeftBtnUI: no bonus of technology {}: {}", technology, e.what());
    }
    GameControl::MinusDiamond(kPrice);
    // Single precision, halves to the even neighbour: 12.5 gives 12, 13.5 gives 14.
    const auto bonus = static_cast<std::int64_t>(std::nearbyint(share));
    // A technology value of 0.125 gives a share of 12.5 and a bonus of 12, so the boost ends 312 s
    // from now.
    const std::int64_t end = GameControl::ServerTime() + kBoostSeconds + bonus;
    spdlog::info("{}{}", logName, end);
    GameGlobalData::SetStatusTime(status, end);
    return true;
}

void LeftBtnUI::updateDpsTime() {
    showTimeLeft(BuffType::DoubleDamageDuration, dpsTimeText.get());
}

void LeftBtnUI::updateGoldTime() {
    showTimeLeft(BuffType::DoubleGoldDuration, goldTimeText.get());
}

void LeftBtnUI::showTimeLeft(BuffType status, engine::Text* label) {
    const std::int64_t end = GameGlobalData::GetStatusTime(status);
    if (label == nullptr || end <= 0) {
        return;
    }
    const std::int64_t now = GameControl::ServerTime();
    // The end check comes first, so an expired boost never passes a negative time to the
    // formatter.
    label->text = now >= end ? "00:00" : library::LibUtil::ShowTimeMMSS(static_cast<int>(end - now));
}

void LeftBtnUI::adsRewardGoldFun() {
    // The offer pauses the battle and names the reward; its OK starts the advert, whose end lifts
    // the pause however it ends (watched, closed early, failed, or none loaded).
    const auto screen = GameControl::openScreen(library::UIName::adsui);
    const auto offer = screen ? screen->getComponent<AdsUI>() : nullptr;
    if (!offer) {
        spdlog::warn("LeftBtnUI: no advert offer; the advert for {} starts at once", adsRewardGold);
        flow::RewardedAdsControl::current().openAd(adsRewardGold);
        return;
    }
    // The offer screen gets the amount and the key; adsFun pays only when the event carries this
    // same key.
    offer->gold = kAdvertGold;
    offer->setAdsKey(adsRewardGold, {}, {});
}

void LeftBtnUI::adsFun(const std::string& /*eventName*/, std::any& obj) {
    // Only the advert's own reason: a pause menu standing open stays.
    GameControl::UnPause(flow::PauseReason::Advert);
    // The pointer form of any_cast gives null for another payload type instead of throwing. The
    // pause is lifted before this check, so it also ends for an event that pays nothing here.
    const auto* key = std::any_cast<std::string>(&obj);
    if (key == nullptr || *key != adsRewardGold) {
        return;
    }
    // With no level running, neither the gold nor the sound is given.
    if (const auto level = runningLevel()) {
        level->AddGold(kAdvertGold);
        GameControl::playSound("gold2");
    }
}

} // namespace screens
