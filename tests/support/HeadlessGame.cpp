/*
 * Starts the game without a display and drives it frame by frame. The constructor sets the paths
 * and services, builds the first scene and runs frames until the controller has started.
 * enterMap() then switches to a map under a seed and a manual clock, which frame() moves on. The
 * destructor clears the scene before the static managers are reset, as resetGame() requires.
 */
#include "tests/support/HeadlessGame.h"

#include "app/FirstScene.h"
#include "engine/core/Time.h"
#include "engine/platform/Paths.h"
#include "flow/GameControl.h"
#include "flow/GameServices.h"
#include "flow/Level.h"
#include "library/framework/GameFramework.h"
#include "tests/support/GameReset.h"

#include <chrono>
#include <thread>

namespace tests {
namespace {

// Frames the start-up may take, each with a little real time for the worker threads.
constexpr int kStartFrames = 3000;
// 3000 frames with 2 ms each give the workers at least 6 s in all.
constexpr auto kStartPause = std::chrono::milliseconds(2);

} // namespace

HeadlessGame::HeadlessGame(const std::filesystem::path& packagedAssets) {
    engine::Time::reset();
    engine::AppPaths::set(dataDir.path(), packagedAssets);
    library::GameFramework::install(std::make_shared<flow::GameServices>("en"));
    app::buildFirstScene();
    for (int i = 0; i < kStartFrames && !flow::GameControl::started(); ++i) {
        frame();
        std::this_thread::sleep_for(kStartPause);
    }
}

HeadlessGame::~HeadlessGame() {
    scene.clear();
    resetGame();
}

bool HeadlessGame::started() const {
    return flow::GameControl::started();
}

void HeadlessGame::frame(float seconds) {
    loop.frame(seconds);
    if (clock) {
        clock->realtime += seconds;
    }
}

std::shared_ptr<flow::Level> HeadlessGame::enterMap(int id, std::uint32_t seed) {
    // Only the first map takes over the system time; later maps go on with the same manual clock,
    // so time does not jump back.
    if (!clock) {
        const engine::Clock& system = engine::Clock::current();
        clock = std::make_shared<engine::ManualClock>();
        clock->local = system.localNow();
        clock->utc = system.utcSeconds();
        clock->realtime = system.realtimeSinceStartup();
        engine::Clock::install(clock);
    }
    // Set before the switch, so that the level is made under this seed.
    flow::GameControl::setBattleSeed(seed);
    flow::GameControl::SwitchMap(id);
    const auto level = flow::GameControl::currentLevel;
    if (!level || !level->alive() || level->id() != id) {
        return nullptr;
    }
    // The level's and the sites' start hooks run in the next frame, as after a tap.
    frame();
    return level;
}

} // namespace tests
