/*
 * Turns the framework's state into a headline and a detail line. Failed, Idle and Running answer
 * at once; Starting leaves the first switch, and the text is then built from what the content
 * update is waiting for and the phase it is in.
 */
#include "app/StartupStatus.h"

#include "flow/GameControl.h"
#include "library/assets/AssetBundleUpdate.h"
#include "library/framework/GameFramework.h"

namespace app {

StartupStatus startupStatus() {
    using library::AssetBundleUpdate;
    using library::GameFramework;
    switch (GameFramework::state()) {
    case GameFramework::State::Failed:
        return {"Start-up failed", GameFramework::failure(), true};
    case GameFramework::State::Idle:
        return {"Loading", "waiting for start-up to begin"};
    case GameFramework::State::Running:
        // A running framework is not enough for "Ready": the game controller must have started
        // too.
        if (flow::GameControl::started()) {
            return {"Ready", {}};
        }
        return {"Starting the game", "waiting for the game controller to open its first screen"};
    case GameFramework::State::Starting:
        break;
    }
    std::string detail = "waiting for " + AssetBundleUpdate::waitingFor();
    // Added only when there is a note, so the detail never ends in a bare colon.
    if (const std::string retry = AssetBundleUpdate::retryNote(); !retry.empty()) {
        detail += ": " + retry;
    }
    switch (AssetBundleUpdate::phase()) {
    case AssetBundleUpdate::Phase::WaitingToRetry:
        return {"Waiting for the content source", detail};
    case AssetBundleUpdate::Phase::Downloading:
        return {"Updating content: " + std::to_string(AssetBundleUpdate::pendingCount()) + " left", detail};
    default:
        return {"Loading", detail};
    }
}

} // namespace app
