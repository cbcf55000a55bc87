/*
 * Simulates loading and showing a rewarded advert. Load queues its answer, and Show opens a panel
 * whose two outcomes are turned into the reward and closed handlers. An advert is good for one
 * showing.
 */
#include "flow/platform/DesktopRewardedAd.h"

#include "flow/platform/AdvertPanel.h"
#include "flow/platform/PlatformSettings.h"
#include "library/framework/Loom.h"

namespace flow {

void DesktopRewardedAd::Load(const std::string& adUnitId, LoadHandler completion) {
    const PlatformSettings settings = PlatformSettings::load();
    std::shared_ptr<DesktopRewardedAd> ad;
    std::string error;
    // Exactly one of advert and error is set: a failure leaves the advert null, a success leaves
    // the error empty.
    if (settings.advertFails) {
        error = "no advert to fill " + adUnitId + " (advertFails)";
    } else {
        ad = std::make_shared<DesktopRewardedAd>();
        ad->seconds = settings.advertSeconds;
    }
    library::Loom::QueueOnMainThread(
        [completion = std::move(completion), ad, error] { completion(ad, error); });
}

void DesktopRewardedAd::Show(RewardHandler reward) {
    if (shown) {
        return;
    }
    // Set before the panel opens, so a failed attempt also uses up the advert.
    shown = true;
    // A copy runs: the closed handler may let go of this advert while it runs.
    const auto report = [](std::function<void()> handler) {
        if (handler) {
            handler();
        }
    };
    // Keeps the advert alive while the callbacks exist, and during the failure handler below,
    // which may drop the owner's reference.
    const auto self = shared_from_this();
    const auto finished = [self, report, reward = std::move(reward)] {
        reward(1, "reward");
        report(self->OnAdFullScreenContentClosed);
    };
    const auto skipped = [self, report] {
        report(self->OnAdFullScreenContentClosed);
    };
    if (!AdvertPanel::open(seconds, finished, skipped)) {
        if (OnAdFullScreenContentFailed) {
            OnAdFullScreenContentFailed("no canvas to show the advert on");
        }
        return;
    }
    report(OnAdFullScreenContentOpened);
}

} // namespace flow
