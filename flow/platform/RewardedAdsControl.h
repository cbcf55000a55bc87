#pragma once

#include "library/pools/ComponentSingleton.h"

#include <memory>
#include <string>

namespace flow {

class DesktopRewardedAd;

// Keeps one rewarded advert loaded and shows it for a reward key; a watched advert raises
// "googleAdsRewardEvent" with the key on the main thread. The advert pauses the game for its own
// reason; every outcome (watched, skipped, failed, not loaded) ends that pause and no other.
class RewardedAdsControl final : public library::ComponentSingleton<RewardedAdsControl> {
public:
    static RewardedAdsControl& current() { return Instance("RewardedAdsControl"); }

    // Start-up calls it once the advert SDK has initialised.
    void init();
    void CreateAndLoadRewardedAd();
    bool rewardAdIsLoaded() const;
    void DestroyAd();
    // Shows the advert for the reward `key`; the reward paid is the key's at this call.
    void openAd(const std::string& key);

    std::shared_ptr<DesktopRewardedAd> rewardedAd;
    std::string eventName;

protected:
    void start() override;

private:
    void onLoaded(const std::shared_ptr<DesktopRewardedAd>& ad, const std::string& error);
    // The advert is over: the game runs again and the next advert loads.
    void ended();
};

} // namespace flow
