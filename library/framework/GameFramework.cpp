/*
 * Brings the game up, pumps it frame by frame and takes it down, with its whole state in one
 * static record. init runs the first steps at once and leaves the rest to complete, which the
 * content update calls when it is done. Start-up steps go through runStep, so the first one that
 * throws ends the chain. A generation number, raised by install, init and reset, lets complete
 * refuse a call that belongs to an earlier start.
 */
#include "library/framework/GameFramework.h"

#include "library/assets/AssetBundleConst.h"
#include "library/framework/EntityManager.h"
#include "library/framework/Loom.h"
#include "library/pools/EffectPool.h"

#include <spdlog/spdlog.h>

#include <chrono>
#include <exception>

namespace library {

namespace {

// Compared strictly with the summed frame times in update: at 0.5 s a frame, 20 frames make
// exactly 10.0 and do not sweep, the 21st makes 10.5 and does.
constexpr double kSweepSeconds = 10.0;
// The longest quit waits for worker threads to end.
constexpr auto kQuitBound = std::chrono::milliseconds(2000);

} // namespace

struct GameFramework::Fields {
    std::shared_ptr<FrameworkServices> services;
    double time = 0;
    bool isUpdate = false;
    State state = State::Idle;
    std::string failure;
    // Tells a completion of an earlier init (before a reset) from the current one.
    std::uint64_t generation = 0;
};

GameFramework::Fields& GameFramework::fields() {
    static Fields f;
    return f;
}

// Replaces the whole record but carries the generation on, one higher, so a completion still
// pending from the previous services no longer matches.
void GameFramework::install(std::shared_ptr<FrameworkServices> services) {
    Fields& f = fields();
    f = Fields{std::move(services), 0, false, State::Idle, {}, f.generation + 1};
}

bool GameFramework::runStep(const char* name, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        fields().failure = std::string(name) + ": " + e.what();
    } catch (...) {
        fields().failure = std::string(name) + ": unknown error";
    }
    spdlog::error("start-up failed in {}", fields().failure);
    fields().state = State::Failed;
    return false;
}

void GameFramework::init(std::function<void()> initCallBack, std::function<void()> updateAssetsCallback) {
    Fields& f = fields();
    f.isUpdate = false;
    f.failure.clear();
    f.state = State::Starting;
    const std::uint64_t generation = ++f.generation;
    // A local owner keeps the services alive through the call, even if a step installs others.
    const std::shared_ptr<FrameworkServices> services = f.services;
    if (!services) {
        f.failure = "no framework services installed";
        f.state = State::Failed;
        spdlog::error("start-up failed: {}", f.failure);
        return;
    }
    if (!runStep("DataManager.init", [&] { services->initData(); })) {
        return;
    }
    const bool sourceFixed = runStep("reading the content source", [&] {
        // Both settings are fixed before startContentUpdate runs below. Only the exact text "true"
        // switches the second on; "True" or "1" leaves it false.
        AssetBundleConst::cdnPath = AssetBundleConst::contentSource(
            services->getDefaultConfigValueByKey("cdnPath"), services->packagedAssetsPath());
        AssetBundleConst::editorLoadAssetBundle =
            services->getDefaultConfigValueByKey("editorLoadCND") == "true";
    });
    if (!sourceFixed) {
        return;
    }
    // The callbacks live only in the completion step from here on.
    runStep("AssetBundleUpdate.init", [&] {
        // The generation travels by value, so the completion still knows its own start after the
        // record has moved on.
        services->startContentUpdate([generation, initCallBack = std::move(initCallBack),
                                      updateAssetsCallback = std::move(updateAssetsCallback)] {
            complete(generation, initCallBack, updateAssetsCallback);
        });
    });
}

void GameFramework::complete(std::uint64_t generation, const std::function<void()>& initCallBack,
                             const std::function<void()>& updateAssetsCallback) {
    Fields& f = fields();
    // A second call after a finished one finds Running or Failed instead of Starting. If
    // generation 4 was started and a reset made it 5, the late completion carries 4 and is
    // refused.
    if (generation != f.generation || f.state != State::Starting) {
        spdlog::warn("content update completed again or after a reset; ignored");
        return;
    }
    const std::shared_ptr<FrameworkServices> services = f.services;
    // The chain stops at the first false: if UIManager.init throws, audio has been started, but
    // network and input are not touched.
    const bool started = runStep("the content-update callback",
                                 [&] {
                                     if (updateAssetsCallback) {
                                         updateAssetsCallback();
                                     }
                                 }) &&
                         runStep("AudioManager.init", [&] { services->initAudio(); }) &&
                         runStep("UIManager.init", [&] { services->initUI(); }) &&
                         runStep("NetManager.init", [&] { services->initNet(); }) &&
                         runStep("InputControl.init", [&] { services->initInput(); });
    if (!started) {
        return;
    }
    // On before the start callback: the game starts with the pump already running.
    f.isUpdate = true;
    f.state = State::Running;
    runStep("the start callback", [&] {
        if (initCallBack) {
            initCallBack();
        }
    });
}

void GameFramework::update(float deltaTime) {
    Fields& f = fields();
    if (!f.isUpdate) {
        return;
    }
    f.time += static_cast<double>(deltaTime);
    // No null test here: isUpdate turns true only at the end of a start that init began with
    // services set.
    f.services->updateAudio(deltaTime);
    if (f.time > kSweepSeconds) {
        // The excess is dropped, not carried into the next count.
        f.time = 0;
        f.services->clearAssetCache();
    }
    f.services->updateInput();
    EntityManager::Instance().update(deltaTime);
}

void GameFramework::quit() {
    // Worker threads first: they must be gone before anything they use is destroyed.
    if (fields().services) {
        // Transfers are cancelled before the wait, so a worker busy with one can end within the
        // bound.
        fields().services->quitContentUpdate();
    }
    Loom::joinWorkers(kQuitBound);
    if (fields().services) {
        fields().services->quitNet();
    }
}

void GameFramework::reset() {
    Fields& f = fields();
    // The pump stops and the generation rises before the managers are reset, so a completion
    // arriving in between is refused.
    f.isUpdate = false;
    f.state = State::Idle;
    f.failure.clear();
    ++f.generation;
    if (!f.services) {
        return;
    }
    f.services->resetInput();
    f.services->resetNet();
    f.services->resetUI();
    f.services->resetContentUpdate();
    f.services->clearData();
    f.services->resetAudio();
    EffectPool::clear();
    f.services->clearAssetCache();
}

bool GameFramework::isUpdate() {
    return fields().isUpdate;
}

double GameFramework::time() {
    return fields().time;
}

GameFramework::State GameFramework::state() {
    return fields().state;
}

const std::string& GameFramework::failure() {
    return fields().failure;
}

} // namespace library
