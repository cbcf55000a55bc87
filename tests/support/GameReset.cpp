/*
 * Calls the reset of one static manager after another: level scripts, effects and screens go
 * first, then the framework, bundles and game data, and the event, tween and time services of the
 * engine last. HeadlessGame calls it after clearing its scene.
 */
#include "tests/support/GameReset.h"

#include "data/DataManager.h"
#include "data/GameGlobalData.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "flow/GameControl.h"
#include "flow/level/LevelScriptsFactory.h"
#include "library/assets/AssetBundleLoader.h"
#include "library/assets/AssetBundleUpdate.h"
#include "library/events/EventCenter.h"
#include "library/framework/GameFramework.h"
#include "library/pools/EffectPool.h"
#include "library/screens/UIManager.h"

namespace tests {

void resetGame() {
    flow::LevelScriptsFactory::removeAll();
    library::EffectPool::clear();
    library::UIManager::reset();
    library::GameFramework::reset();
    library::AssetBundleUpdate::reset();
    library::AssetBundleLoader::reset();
    data::DataManager::reset();
    flow::GameControl::reset();
    data::GameGlobalData::reset();
    library::EventCenter::clearup();
    engine::EventSystem::reset();
    engine::TweenManager::reset();
    engine::Time::reset();
    // HeadlessGame::enterMap installs a manual clock, which would otherwise stay in place for the
    // next test.
    engine::Clock::install(nullptr);
}

} // namespace tests
