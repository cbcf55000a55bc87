/*
 * Counts a banner request and queues its answer, success or failure, for the main thread.
 */
#include "flow/platform/DesktopBannerView.h"

#include "flow/platform/PlatformSettings.h"
#include "library/framework/Loom.h"

namespace flow {

void DesktopBannerView::LoadAd() {
    ++requestCount;
    const bool fails = PlatformSettings::load().advertFails;
    const std::string error = "no banner to fill " + adUnitId + " (advertFails)";
    library::Loom::QueueOnMainThread(
        [loaded = OnBannerAdLoaded, failed = OnBannerAdLoadFailed, fails, error] {
            if (fails && failed) {
                failed(error);
            } else if (!fails && loaded) {
                loaded();
            }
        });
}

} // namespace flow
