/*
 * Drives the banner through the game's own steps and checks that it can be shown only once its
 * component has started and loaded an ad, and that hiding it asks for another.
 */
#include "flow/platform/BannerViewController.h"

#include "flow/platform/DesktopBannerView.h"
#include "library/framework/Loom.h"
#include "tests/game/GameFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace flow {
namespace {

class BannerViewControllerTest : public GameFixture {
protected:
    // Loom is reset before the game starts, so that nothing left there by an earlier test runs in
    // this one.
    void SetUp() override {
        GameFixture::SetUp();
        library::Loom::reset();
        startGame();
    }
    void TearDown() override {
        library::Loom::reset();
        GameFixture::TearDown();
    }
};

TEST_F(BannerViewControllerTest, ShownByAScreenAndReloadedHiddenWhenItGoes) {
    tests::LogCapture log;
    BannerViewController& banner = BannerViewController::current();
    banner.ShowAd();
    EXPECT_FALSE(log.contains("Showing banner view.")) << "no banner before the component starts";

    step(2);
    ASSERT_TRUE(banner.bannerView());
    EXPECT_FALSE(banner.bannerView()->isVisible());
    EXPECT_TRUE(log.contains("Banner view loaded an ad with response : "));
    banner.ShowAd();
    EXPECT_TRUE(banner.bannerView()->isVisible());
    banner.HideAd();
    EXPECT_FALSE(banner.bannerView()->isVisible());
    // One request loaded the first ad and hiding made the second; showing makes none.
    EXPECT_EQ(banner.bannerView()->requests(), 2);
}

} // namespace
} // namespace flow
