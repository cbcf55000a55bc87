/*
 * Runs the start-up sequence and then the frame loop. start gives the library two guarded
 * callbacks: onContentUpdated sets the channel and announces the content, and onStarted starts the
 * game controller. When the controller calls back, isInit opens the gate in update, which does
 * nothing until then. initThirdSDK brings up adverts and the store as a coroutine beside this, and
 * onApplicationQuit checks whether the controller had started.
 */
#include "flow/Main.h"

#include "data/BuffType.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "flow/CameraControl.h"
#include "flow/CameraPreset.h"
#include "flow/GameControl.h"
#include "flow/GameServices.h"
#include "flow/platform/AnalyticsLog.h"
#include "flow/platform/BannerViewController.h"
#include "flow/platform/PlatformSettings.h"
#include "flow/platform/PluginManager.h"
#include "flow/platform/RewardedAdsControl.h"
#include "library/events/EventCenter.h"
#include "library/events/GameEventConst.h"
#include "library/framework/GameFramework.h"
#include "library/framework/Loom.h"
#include "library/framework/Task.h"
#include "library/util/LibUtil.h"

#include <spdlog/spdlog.h>

namespace flow {

void Main::awake() {
    // Frames come at the display's pace; the logic steps keep their 30 per second regardless.
    spdlog::info("platform: desktop (SDL)");
}

void Main::start() {
    AnalyticsLog::isEnabled = true;
    library::Loom::QueueOnMainThread([] { spdlog::info("gameStart"); });
    // The callbacks come frames later: they must not outlive this component.
    const std::weak_ptr<Main> self = std::static_pointer_cast<Main>(shared_from_this());
    // Each callback locks the weak pointer for the length of its call and does nothing once the
    // component is gone or no longer alive.
    library::GameFramework::init(
        [self] {
            if (const auto main = self.lock(); main && main->alive()) {
                main->onStarted();
            }
        },
        [self] {
            if (const auto main = self.lock(); main && main->alive()) {
                main->onContentUpdated();
            }
        });
}

void Main::onContentUpdated() {
    // The identifiers are settings of the default configuration, read by the library's start.
    const PlatformSettings settings = PlatformSettings::load();
    GameControl::CurrentGameChannel = settings.applicationIdentifier == settings.tapTapApplicationIdentifier
                                          ? data::GameChannel::ChannelTapTap
                                          : data::GameChannel::ChannelAndroid;
    spdlog::info("channel: {}", static_cast<int>(GameControl::CurrentGameChannel));
    // Goes out after the channel is assigned, so listeners can already read it; ScenePart builds
    // its template on this event.
    library::EventCenter::dispatchEvent(library::GameEventConst::GAME_RES_UPDATE_COMPLETE);
    GameServices::createConfigurationStore();
    GameControl::ServerTime(library::LibUtil::GetTimeStamp());
}

void Main::onStarted() {
    GameControl::Start([this] {
        library::Task task(initThirdSDK());
        // Without a main camera the map limits are skipped, yet isInit is still set below, so
        // frames are pumped either way.
        if (const auto camera = engine::Camera::main()) {
            CameraPreset::worldMap().applyLimits(*camera->gameObject().addComponent<CameraControl>());
        }
        isInit = true;
    });
}

// Being static, the coroutine holds no pointer to the component while it waits. The store plugin
// is initialised only when the settings turn purchases on.
library::TaskRoutine Main::initThirdSDK() {
    // The desktop advert stand-in needs no configuration; its initialisation completes in a
    // later frame, independently of the store's start below.
    library::Loom::QueueOnMainThread([] {
        RewardedAdsControl::current().init();
        BannerViewController::current().init();
    });
    co_yield engine::Wait::seconds(0.1f);
    GameControl::iap = PlatformSettings::load().inAppPurchase;
    if (GameControl::iap) {
        PluginManager::current().init();
    }
}

void Main::update() {
    if (!isInit) {
        return;
    }
    library::GameFramework::update(engine::Time::deltaTime());
    GameControl::OnFrameUpdate();
}

void Main::onApplicationFocus(bool focused) {
    if (!isWatchFocus) {
        return;
    }
    spdlog::info("焦点:{}", focused);
    // Focus lost at 12.0 and regained at 15.5 logs 3.5; a gain with no loss recorded before it
    // counts from 0.
    const double now = engine::Clock::current().realtimeSinceStartup();
    if (!focused) {
        time = now;
        GameControl::isLoseFocus = true;
        return;
    }
    GameControl::isLoseFocus = false;
    spdlog::info("失去焦点:{}", now - time);
}

void Main::onApplicationQuit() {
    library::GameFramework::quit();
    // Quitting can come before the controller has started, so only the library is shut down
    // unconditionally.
    if (GameControl::started()) {
        GameControl::quit();
    }
}

} // namespace flow
