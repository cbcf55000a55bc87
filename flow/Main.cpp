#include "flow/Main.h"

#include "engine/core/Time.h"
#include "flow/GameServices.h"
#include "library/events/EventCenter.h"
#include "library/events/GameEventConst.h"
#include "library/framework/GameFramework.h"
#include "library/framework/Loom.h"

#include <spdlog/spdlog.h>

namespace flow {

void Main::awake() {
    spdlog::info("platform: desktop (SDL)");
}

void Main::start() {
    library::Loom::QueueOnMainThread([] { spdlog::info("gameStart"); });
    // The callbacks come frames later: they must not outlive this component.
    const std::weak_ptr<Main> self = std::static_pointer_cast<Main>(shared_from_this());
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
    library::EventCenter::dispatchEvent(library::GameEventConst::GAME_RES_UPDATE_COMPLETE);
    GameServices::createConfigurationStore();
}

void Main::onStarted() {
    isInit = true;
}

void Main::update() {
    if (!isInit) {
        return;
    }
    library::GameFramework::update(engine::Time::deltaTime());
}

void Main::onApplicationQuit() {
    library::GameFramework::quit();
}

} // namespace flow
