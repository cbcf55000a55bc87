#pragma once

#include <functional>
#include <string>

namespace flow {

// The desktop advert stand-in's banner: it keeps the state a banner has (shown or hidden, the
// requests made) and answers each request in a later frame, failing when "advertFails" is on.
// It draws nothing. Main thread only.
class DesktopBannerView final {
public:
    explicit DesktopBannerView(std::string adUnitId) : adUnitId(std::move(adUnitId)) {}

    void LoadAd();
    void Show() { visible = true; }
    void Hide() { visible = false; }
    bool isVisible() const { return visible; }
    int requests() const { return requestCount; }

    // A request reports to the handlers set when it was made.
    std::function<void()> OnBannerAdLoaded;
    std::function<void(const std::string& error)> OnBannerAdLoadFailed;

private:
    std::string adUnitId;
    bool visible = true;
    int requestCount = 0;
};

} // namespace flow
