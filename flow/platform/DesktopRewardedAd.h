#pragma once

#include <functional>
#include <memory>
#include <string>

namespace flow {

// The desktop advert stand-in's rewarded advert. Loads in a later frame (or fails to, when the
// setting "advertFails" is on); shown, it plays an AdvertPanel and reports like the platform's
// SDK: the reward when watched to the end, then closed; closed alone when skipped; failed when
// it cannot be shown. Main thread only.
class DesktopRewardedAd final : public std::enable_shared_from_this<DesktopRewardedAd> {
public:
    using LoadHandler = std::function<void(std::shared_ptr<DesktopRewardedAd> ad, const std::string& error)>;
    using RewardHandler = std::function<void(double amount, const std::string& type)>;

    static void Load(const std::string& adUnitId, LoadHandler completion);

    // True until shown once.
    bool CanShowAd() const { return !shown; }
    void Show(RewardHandler reward);
    void Destroy() { shown = true; }

    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const std::string& error)> OnAdFullScreenContentFailed;

private:
    float seconds = 0;
    bool shown = false;
};

} // namespace flow
