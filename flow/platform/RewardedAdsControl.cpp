/*
 * Keeps one rewarded advert ready and ties its showing to the game's pause. Starting the component
 * requests an advert, onLoaded stores it and attaches its handlers, and openAd pauses the game and
 * shows it. Whether it closes or fails to open, ended lifts the pause and requests the next, since
 * an advert can be shown only once. The reward travels separately, as an event carrying the
 * caller's key.
 */
#include "flow/platform/RewardedAdsControl.h"

#include "data/GameLogicEventConst.h"
#include "flow/GameControl.h"
#include "flow/platform/DesktopRewardedAd.h"
#include "flow/platform/PlatformSettings.h"
#include "library/events/EventCenter.h"
#include "library/framework/Loom.h"

#include <spdlog/spdlog.h>

namespace flow {

void RewardedAdsControl::init() {
    spdlog::info("RewardedAdsControl init");
}

void RewardedAdsControl::start() {
    CreateAndLoadRewardedAd();
}

void RewardedAdsControl::CreateAndLoadRewardedAd() {
    // Lets go of the held advert first, so rewardAdIsLoaded is false until the new one arrives.
    if (rewardedAd) {
        DestroyAd();
    }
    spdlog::info("Loading rewarded ad.");
    // Weak, so a pending load does not keep this component alive; the answer is dropped if the
    // component is gone or no longer alive when it comes.
    const std::weak_ptr<RewardedAdsControl> self =
        std::static_pointer_cast<RewardedAdsControl>(shared_from_this());
    DesktopRewardedAd::Load(PlatformSettings::load().rewardedAdUnitId,
                            [self](const std::shared_ptr<DesktopRewardedAd>& ad, const std::string& error) {
                                if (const auto control = self.lock(); control && control->alive()) {
                                    control->onLoaded(ad, error);
                                }
                            });
}

void RewardedAdsControl::onLoaded(const std::shared_ptr<DesktopRewardedAd>& ad, const std::string& error) {
    // A failed load is not retried here; the next openAd that finds no advert requests another.
    if (!error.empty()) {
        spdlog::error("Rewarded ad failed to load an ad with error : {}", error);
        return;
    }
    if (!ad) {
        spdlog::error("Unexpected error: Rewarded load event fired with null ad and null error.");
        return;
    }
    spdlog::info("Rewarded ad loaded with response : desktop advert");
    rewardedAd = ad;
    ad->OnAdFullScreenContentOpened = [] {
        spdlog::info("Rewarded ad full screen content opened.");
    };
    // Weak again: this component owns the advert and the advert owns these handlers, so a strong
    // pointer would form a cycle that keeps both alive.
    const std::weak_ptr<RewardedAdsControl> self =
        std::static_pointer_cast<RewardedAdsControl>(shared_from_this());
    ad->OnAdFullScreenContentClosed = [self] {
        spdlog::info("Rewarded ad full screen content closed.");
        if (const auto control = self.lock(); control && control->alive()) {
            control->ended();
        }
    };
    ad->OnAdFullScreenContentFailed = [self](const std::string& failure) {
        spdlog::error("Rewarded ad failed to open full screen content with error : {}", failure);
        if (const auto control = self.lock(); control && control->alive()) {
            control->ended();
        }
    };
}

// False while a load is pending, after a failed one, and once the advert has been shown.
bool RewardedAdsControl::rewardAdIsLoaded() const {
    return rewardedAd && rewardedAd->CanShowAd();
}

void RewardedAdsControl::DestroyAd() {
    if (!rewardedAd) {
        return;
    }
    spdlog::info("Destroying rewarded ad.");
    // Marks the advert as used, so anyone still holding a reference cannot show it.
    rewardedAd->Destroy();
    rewardedAd.reset();
}

void RewardedAdsControl::openAd(const std::string& key) {
    eventName = key;
    if (!rewardAdIsLoaded()) {
        spdlog::info("广告没有加载完成!");
        // No advert will run, so ended will not be called to lift this pause; it is lifted here.
        GameControl::UnPause(PauseReason::Advert);
        GameControl::showTooltipByKey("adsui_lable7", 0.5f, 0.5f);
        CreateAndLoadRewardedAd();
        return;
    }
    // The battle stands while the advert covers it, whoever opened it.
    GameControl::Pause(PauseReason::Advert);
    // Must come after the pause: if the panel cannot open, Show calls ended before returning, and
    // pausing afterwards would leave the game stopped. The key is captured by copy, so a later
    // openAd does not change which reward this advert gives.
    rewardedAd->Show([key](double amount, const std::string& type) {
        spdlog::info("Rewarded ad granted a reward: {} {}", amount, type);
        spdlog::info("HandleRewardedAdRewarded event received for {} {}", amount, type);
        // Queued, so listeners get the event after the closed handler has run and the pause is
        // lifted. A skipped advert never gets here.
        library::Loom::QueueOnMainThread([key] {
            library::EventCenter::dispatchEvent(data::GameLogicEventConst::googleAdsRewardEvent, key);
        });
    });
    spdlog::info("广告视频开始播放！");
}

// Reached from the closed and failed handlers, so each advert that was shown or refused gives back
// its pause. The reload drops this component's reference to the advert while that advert's handler
// is still running.
void RewardedAdsControl::ended() {
    GameControl::UnPause(PauseReason::Advert);
    CreateAndLoadRewardedAd();
}

} // namespace flow
