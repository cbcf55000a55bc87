#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/core/Clock.h"
#include "engine/platform/MainLoop.h"
#include "engine/scene/Scene.h"
#include "tests/support/TempDir.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace flow {
class Level;
}

namespace tests {

// The whole game in this process, as the executable starts it over the build's packaged assets
// and a fresh data folder, but with no display and no renderer: frames run every update and the
// logic steps, and draw nothing; sounds go to the silent audio backend. For the balance tests and the battle
// benchmark. One at a time: the game's managers are static.
class HeadlessGame final {
public:
    // Builds the first scene and runs frames until the controller has started (the content
    // update copies the bundles on worker threads, so frames get real time in between).
    explicit HeadlessGame(const std::filesystem::path& packagedAssets);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Whether the controller came up; nothing else works without it.
    bool started() const;
    // One rendered frame of `seconds` (1/30 s runs one logic step once the game has started);
    // the battle clock moves on with it.
    void frame(float seconds = engine::MainLoop::kHeadlessDelta);
    // Opens the battle of map `id` under the battle seed `seed`, as a tap on its medallion does; the running
    // level, null when it could not be made. Its start hooks have run when this returns. From here on the
    // wall clock is the battle clock: it stands where the system clock stood and moves 1/30 s a frame,
    // because some sounds are refused by real time and a refused sound draws no random clip variant, so a
    // seed replays a battle exactly only on a clock that keeps pace with the frames.
    std::shared_ptr<flow::Level> enterMap(int id, std::uint32_t seed);

private:
    TempDir dataDir;
    std::shared_ptr<engine::ManualClock> clock;
    std::unique_ptr<engine::AudioDevice> audio = engine::AudioDevice::open(true);
    engine::Scene scene;
    engine::MainLoop loop{scene, nullptr};
};

} // namespace tests
