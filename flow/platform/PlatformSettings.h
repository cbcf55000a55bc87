#pragma once

#include <string>

namespace flow {

// The platform names and stand-in switches, read from the default configuration; a key that is
// absent keeps the value given here.
struct PlatformSettings {
    // Reads the data registry's default configuration as it stands.
    static PlatformSettings load();

    std::string applicationIdentifier = "com.quillan.game.tallowfen";
    // The TapTap build's identifier: a build with this identifier sells through TapTap.
    std::string tapTapApplicationIdentifier = "com.quillan.game.tallowfen.taptap";
    // "InAppPurchase" is "true".
    bool inAppPurchase = false;
    std::string billingClass = "com.quillan.game.tallowfen.GoogleIAPPlugin";
    std::string productList = "tallowfen_10,tallowfen_80,tallowfen_100";
    std::string rewardedAdUnitId = "ca-app-pub-0000000000000000/1000000001";
    std::string bannerAdUnitId = "ca-app-pub-0000000000000000/1000000002";
    // The desktop advert stand-in: how long its advert runs, and whether every load fails.
    float advertSeconds = 3;
    bool advertFails = false;
};

} // namespace flow
