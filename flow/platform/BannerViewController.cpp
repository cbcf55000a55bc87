/*
 * Owns one banner view and keeps it loaded but out of sight until it is shown. Starting the
 * component creates the view on first use and requests an advert; hiding it requests the next one.
 * Showing, hiding or destroying without a view does nothing.
 */
#include "flow/platform/BannerViewController.h"

#include "flow/platform/PlatformSettings.h"

#include <spdlog/spdlog.h>

namespace flow {

void BannerViewController::init() {
    spdlog::info("BannerViewController init");
}

void BannerViewController::start() {
    LoadAd();
}

void BannerViewController::LoadAd() {
    if (!_bannerView) {
        CreateBannerView();
    }
    loadNewAd();
}

void BannerViewController::CreateBannerView() {
    spdlog::info("Creating banner view.");
    // Drops any earlier view first, so a direct call also leaves just one.
    DestroyAd();
    _adUnitId = PlatformSettings::load().bannerAdUnitId;
    _bannerView = std::make_unique<DesktopBannerView>(_adUnitId);
    _bannerView->OnBannerAdLoaded = [] {
        spdlog::info("Banner view loaded an ad with response : desktop banner");
    };
    _bannerView->OnBannerAdLoadFailed = [](const std::string& error) {
        spdlog::error("Banner view failed to load an ad with error : {}", error);
    };
    spdlog::info("Banner view created.");
}

void BannerViewController::DestroyAd() {
    if (!_bannerView) {
        return;
    }
    spdlog::info("Destroying banner view.");
    _bannerView.reset();
}

void BannerViewController::ShowAd() {
    if (!_bannerView) {
        return;
    }
    spdlog::info("Showing banner view.");
    _bannerView->Show();
}

void BannerViewController::HideAd() {
    if (!_bannerView) {
        return;
    }
    spdlog::info("Hiding banner view.");
    _bannerView->Hide();
    loadNewAd();
}

// Needs an existing view: LoadAd creates one first and HideAd returns early without one.
void BannerViewController::loadNewAd() {
    spdlog::info("Loading banner ad.");
    _bannerView->LoadAd();
    // A new view starts out visible, so it must be hidden explicitly after the request.
    _bannerView->Hide();
}

} // namespace flow
