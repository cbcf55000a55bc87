/*
 * Runs the offer dialog from its opening to the player's answer. The opener fills in the reward
 * amount and then calls setAdsKey, which pauses the game, stores the callbacks and picks the text
 * that fits the key. OK and close each run their own callback before closing the dialog. A banner
 * is shown from start until the dialog is destroyed.
 */
#include "screens/AdsUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/GameControl.h"
#include "flow/platform/BannerViewController.h"
#include "flow/platform/RewardedAdsControl.h"
#include "library/screens/UIManager.h"
#include "library/screens/UIName.h"
#include "library/util/LibUtil.h"
#include "screens/ScreenLabels.h"
#include "screens/UIViewExtended.h"

namespace screens {
namespace {

// Replaces only the first {0}: "+{0} gold" with "20" is cut at position 1 and rejoined after
// position 4 as "+20 gold". A label without the mark comes back unchanged.
std::string fillFirst(const std::string& label, const std::string& value) {
    const std::size_t at = label.find("{0}");
    return at == std::string::npos ? label : label.substr(0, at) + value + label.substr(at + 3);
}

} // namespace

void AdsUI::awake() {
    titleText = links.find<engine::Text>(*this, "titleText");
    showText = links.find<engine::Text>(*this, "showText");
    okBtnText = links.find<engine::Text>(*this, "okBtnText");
    okBtn = links.find<engine::Button>(*this, "okBtn");
    closeBtn = links.find<engine::Button>(*this, "closeBtn");
    bindings.bind(okBtn, *this, &AdsUI::okFun);
    bindings.bind(closeBtn, *this, &AdsUI::closeFun);
}

void AdsUI::start() {
    relabel();
    auto& controller = flow::BannerViewController::current();
    controller.ShowAd();
    // Held weakly, so the dialog does not prolong the banner controller's life and onDestroy can
    // tell whether it still exists.
    banner = std::static_pointer_cast<flow::BannerViewController>(controller.shared_from_this());
}

void AdsUI::onDestroy() {
    bindings.clear();
    if (const auto shown = banner.lock(); shown && shown->alive()) {
        shown->HideAd();
    }
}

void AdsUI::setAdsKey(const std::string& key, std::function<void()> okCall, std::function<void()> closeCall) {
    // The advert's own reason: the advert service lifts it whatever becomes of the advert, and
    // the pause menu's reason neither holds nor ends it.
    flow::GameControl::Pause(flow::PauseReason::Advert);
    _callback = std::move(closeCall);
    _okCallback = std::move(okCall);
    _adsKey = key;
    relabel();
}

void AdsUI::okFun() {
    // Calling a copy keeps the function alive even if the callback replaces the stored one while
    // it runs.
    if (const auto call = _okCallback) {
        call();
    }
    flow::RewardedAdsControl::current().openAd(_adsKey);
    library::UIManager::closeUI(library::UIName::adsui);
}

void AdsUI::closeFun() {
    if (const auto call = _callback) {
        call();
    }
    // Declining starts no advert, so the pause taken in setAdsKey is lifted here; okFun leaves it
    // in place for the advert.
    flow::GameControl::UnPause(flow::PauseReason::Advert);
    library::UIManager::closeUI(library::UIName::adsui);
}

void AdsUI::langChangeFun(const std::string& /*eventName*/, std::any& /*data*/) {
    relabel();
}

void AdsUI::relabel() {
    setLabel(titleText, UIViewExtended::GetLang(*this, "adsui_lable1"));
    // An empty key counts as the general offer, so the label has a text even if start runs before
    // setAdsKey. A key that matches no branch leaves the label as it was.
    if (_adsKey == "KEY_DPS" || _adsKey == "KEY_GOLD" || _adsKey.empty()) {
        setLabel(showText, UIViewExtended::GetLang(*this, "adsui_lable2"));
    } else if (_adsKey == flow::GameControl::battleFail_ads) {
        setLabel(showText, UIViewExtended::GetLang(*this, "adsui_lable4"));
    } else if (_adsKey == flow::GameControl::openGame_ads || _adsKey == "adsRewardGold") {
        setLabel(showText, fillFirst(UIViewExtended::GetLang(*this, "adsui_lable5"),
                                     library::LibUtil::ShowDoubleInShortString(gold)));
    } else if (_adsKey == flow::GameControl::adsRewardDiamond) {
        setLabel(showText, fillFirst(UIViewExtended::GetLang(*this, "adsui_lable6"),
                                     library::LibUtil::ShowDoubleInShortString(diamond)));
    }
    setLabel(okBtnText, UIViewExtended::GetLang(*this, "adsui_lable3"));
}

} // namespace screens
