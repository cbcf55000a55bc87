#pragma once

#include "flow/platform/DesktopBannerView.h"
#include "library/pools/ComponentSingleton.h"

#include <memory>
#include <string>

namespace flow {

// Keeps one banner at the bottom of the screen, loaded and hidden until a screen shows it; a
// screen that hides it gets a fresh one loaded for next time.
class BannerViewController final : public library::ComponentSingleton<BannerViewController> {
public:
    static BannerViewController& current() { return Instance("BannerViewController"); }

    // Start-up calls it once the advert SDK has initialised.
    void init();
    void LoadAd();
    void CreateBannerView();
    void DestroyAd();
    void ShowAd();
    void HideAd();
    void loadNewAd();

    // Null until the first load.
    const DesktopBannerView* bannerView() const { return _bannerView.get(); }

protected:
    void start() override;

private:
    std::string _adUnitId;
    std::unique_ptr<DesktopBannerView> _bannerView;
};

} // namespace flow
