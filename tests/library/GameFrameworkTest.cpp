/*
 * Runs the static game framework against recording services and checks its life cycle: start-up,
 * content update, per-frame pump, failure, reset and quit. Starting reads the configuration and
 * hands the services a completion callback, which the tests hold and fire themselves to bring up
 * the managers. Services and game callbacks write into one trace, so a single comparison checks
 * both which calls were made and their order. The framework, the asset settings and the entity
 * manager are shared by the whole process, so tests set or clean up what they touch.
 */
#include "library/framework/GameFramework.h"

#include "library/assets/AssetBundleConst.h"
#include "library/framework/EntityManager.h"
#include "library/pools/EffectPool.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace library {
namespace {

// Records every call in order; throws from the step named in `failAt`.
class RecordingServices final : public FrameworkServices {
public:
    std::vector<std::string> trace;
    std::map<std::string, std::string> config{{"cdnPath", "local"}};
    // Compared with the whole recorded text, so a configuration read would be named "config
    // cdnPath". Empty means that no step fails, as no call is recorded under an empty name.
    std::string failAt;
    // Stays empty until startContentUpdate hands over the completion, so a test may call it only
    // after a start that got that far.
    std::function<void()> updateComplete;
    std::string packaged;

    void initData() override { record("initData"); }
    std::optional<std::string> getDefaultConfigValueByKey(const std::string& key) override {
        record("config " + key);
        const auto found = config.find(key);
        return found == config.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    void clearData() override { record("clearData"); }
    // Not recorded, so reading the packaged path does not show up in the expected traces.
    std::string packagedAssetsPath() override { return packaged; }
    void startContentUpdate(std::function<void()> complete) override {
        record("startContentUpdate");
        updateComplete = std::move(complete);
    }
    void resetContentUpdate() override { record("resetContentUpdate"); }
    void quitContentUpdate() override { record("quitContentUpdate"); }
    void clearAssetCache() override { record("clearAssetCache"); }
    void initAudio() override { record("initAudio"); }
    void updateAudio(float) override { record("updateAudio"); }
    void resetAudio() override { record("resetAudio"); }
    void initUI() override { record("initUI"); }
    void resetUI() override { record("resetUI"); }
    void initNet() override { record("initNet"); }
    void quitNet() override { record("quitNet"); }
    void resetNet() override { record("resetNet"); }
    void initInput() override { record("initInput"); }
    void updateInput() override { record("updateInput"); }
    void resetInput() override { record("resetInput"); }

    // The call is stored before the throw, so a failing step is the last entry of its trace.
    void record(const std::string& call) {
        trace.push_back(call);
        if (call == failAt) {
            throw std::runtime_error(call + " broke");
        }
    }
    // Returns the calls so far and leaves the trace empty, so the next check sees only what
    // happens afterwards.
    std::vector<std::string> takeTrace() { return std::exchange(trace, {}); }
    std::size_t calls(const std::string& call) const { return std::count(trace.begin(), trace.end(), call); }
};

class GameFrameworkTest : public tests::EngineFixture {
protected:
    void SetUp() override {
        services->packaged = assets.path().string();
        GameFramework::install(services);
        // These settings are static and would otherwise carry over from an earlier test.
        AssetBundleConst::cdnPath.clear();
        AssetBundleConst::editorLoadAssetBundle = false;
    }
    void TearDown() override {
        // The framework outlives the fixture, so the recording services are taken out here instead
        // of being left for the next test.
        GameFramework::install(nullptr);
        tests::EngineFixture::TearDown();
    }
    void start() {
        // Both callbacks go through record, so failAt can make them throw like any service call.
        // The start callback also writes the pump's state into its text, which lets a trace show
        // that the pump was already on.
        GameFramework::init(
            [this] { services->record(GameFramework::isUpdate() ? "start (pump on)" : "start"); },
            [this] { services->record("updateAssets"); });
    }
    void startAndComplete() {
        start();
        services->updateComplete();
        // Drops the start-up calls so that later counts and traces cover the running phase alone.
        services->trace.clear();
    }
    tests::TempDir assets;
    std::shared_ptr<RecordingServices> services = std::make_shared<RecordingServices>();
};

TEST_F(GameFrameworkTest, InitStartsTheContentUpdateAndUpdateWaitsForIt) {
    start();
    EXPECT_EQ(services->takeTrace(),
              (std::vector<std::string>{"initData", "config cdnPath", "config editorLoadCND",
                                        "startContentUpdate"}));
    EXPECT_EQ(GameFramework::state(), GameFramework::State::Starting);
    // Three updates of 5 make 15 seconds, more than the sweep interval, yet before completion they
    // add no time and make no calls.
    for (int i = 0; i < 3; ++i) {
        GameFramework::update(5);
    }
    EXPECT_TRUE(services->trace.empty());
    EXPECT_EQ(GameFramework::time(), 0);
    EXPECT_FALSE(GameFramework::isUpdate());
}

TEST_F(GameFrameworkTest, CompletionStartsTheManagersInOrderWithThePumpOnBeforeTheGame) {
    start();
    services->trace.clear();
    services->updateComplete();
    EXPECT_EQ(services->takeTrace(), (std::vector<std::string>{"updateAssets", "initAudio", "initUI",
                                                               "initNet", "initInput", "start (pump on)"}));
    EXPECT_EQ(GameFramework::state(), GameFramework::State::Running);

    tests::LogCapture log;
    // A second completion must not initialise the managers again; it leaves a log line and no
    // calls.
    services->updateComplete();
    EXPECT_TRUE(services->trace.empty());
    EXPECT_TRUE(log.contains("ignored"));
}

TEST_F(GameFrameworkTest, ContentSourceComesFromTheDefaultConfiguration) {
    struct Case {
        const char* name;
        std::optional<std::string> cdnPath;
        std::optional<std::string> editorLoad;
        std::string source;
        bool editorFlag;
    };
    const std::string folder = (assets.path() / "mirror").string();
    std::filesystem::create_directories(folder);
    // "local" stands for the packaged folder, while a remote address or an existing folder is used
    // as written, minus a trailing slash. An upper-case scheme is accepted and kept. The editor
    // flag is set by exactly "true", so "TRUE" and a missing key both give false.
    const Case cases[] = {
        {"packaged folder", "local", "true", assets.path().string(), true},
        {"remote source", "https://cdn.example/tallowfen/", "TRUE", "https://cdn.example/tallowfen", false},
        {"upper-case scheme", "HTTP://127.0.0.1:8000", std::nullopt, "HTTP://127.0.0.1:8000", false},
        {"existing folder", folder + "/", std::nullopt, folder, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services->config.clear();
        if (c.cdnPath) {
            services->config["cdnPath"] = *c.cdnPath;
        }
        if (c.editorLoad) {
            services->config["editorLoadCND"] = *c.editorLoad;
        }
        // A wrong value is planted first, so a start that failed to write the path would be
        // noticed. The flag gets the same check from the second case, which must turn the first
        // case's true back to false.
        AssetBundleConst::cdnPath = "stale";
        start();
        EXPECT_EQ(GameFramework::state(), GameFramework::State::Starting) << GameFramework::failure();
        EXPECT_EQ(AssetBundleConst::cdnPath, c.source);
        EXPECT_EQ(AssetBundleConst::editorLoadAssetBundle, c.editorFlag);
    }
}

TEST_F(GameFrameworkTest, AnUnusableContentSourceStopsStartUpNamingTheKey) {
    struct Case {
        const char* name;
        std::optional<std::string> cdnPath;
        const char* says;
    };
    // Covers a missing key, an empty value, an unsupported scheme, an address without a host and a
    // folder that does not exist. "Local" fails because the keyword is case-sensitive and is then
    // looked up as a folder.
    const Case cases[] = {
        {"missing", std::nullopt, "lacks the key \"cdnPath\""},
        {"empty", "", "\"cdnPath\" is empty"},
        {"another scheme", "ftp://cdn.example", "neither"},
        {"no host", "https:///bundles", "neither"},
        {"a folder that does not exist", "/no/such/tallowfen/folder", "neither"},
        {"exact match only", "Local", "neither"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services->config.clear();
        if (c.cdnPath) {
            services->config["cdnPath"] = *c.cdnPath;
        }
        // Without this, the count of startContentUpdate below would include calls from earlier
        // cases.
        services->trace.clear();
        tests::LogCapture log;
        start();
        EXPECT_EQ(GameFramework::state(), GameFramework::State::Failed);
        EXPECT_NE(GameFramework::failure().find(c.says), std::string::npos) << GameFramework::failure();
        EXPECT_NE(GameFramework::failure().find("cdnPath"), std::string::npos);
        EXPECT_EQ(services->calls("startContentUpdate"), 0u);
        EXPECT_EQ(log.count("start-up failed"), 1u);
    }

    // "local" needs the packaged folder itself.
    services->config = {{"cdnPath", "local"}};
    // This subfolder of the temporary directory is not created, so the keyword is valid but its
    // target is missing.
    services->packaged = (assets.path() / "gone").string();
    start();
    EXPECT_EQ(GameFramework::state(), GameFramework::State::Failed);
    EXPECT_NE(GameFramework::failure().find("does not exist"), std::string::npos) << GameFramework::failure();
}

TEST_F(GameFrameworkTest, BundleSweepRunsOnceMoreThanTenSecondsHavePassed) {
    startAndComplete();
    // As a float, 1/30 rounds up slightly, so 300 frames come to about 10.0000005 seconds and 299
    // to about 9.97. The sweep is therefore due on frame 300.
    const float frame = 1.0f / 30.0f;
    for (int i = 1; i < 300; ++i) {
        GameFramework::update(frame);
    }
    EXPECT_EQ(services->calls("clearAssetCache"), 0u);
    services->trace.clear();
    GameFramework::update(frame);
    // The sweep sits between the audio and input updates of the same frame.
    EXPECT_EQ(services->takeTrace(),
              (std::vector<std::string>{"updateAudio", "clearAssetCache", "updateInput"}));
    EXPECT_EQ(GameFramework::time(), 0);
    for (int i = 0; i < 300; ++i) {
        GameFramework::update(frame);
    }
    // The trace was emptied by takeTrace, so this counts the second run of 300 frames alone: one
    // sweep again, which shows that the timer restarted from zero.
    EXPECT_EQ(services->calls("clearAssetCache"), 1u);

    // One long frame sweeps at once and drops its excess.
    GameFramework::update(12.5f);
    EXPECT_EQ(services->calls("clearAssetCache"), 2u);
    EXPECT_EQ(GameFramework::time(), 0);
    // Exactly 10 seconds do not sweep, as the limit has to be exceeded. Had the 2.5 seconds left
    // over from the 12.5 been kept, this frame would have reached 12.5 and swept.
    GameFramework::update(10.0f);
    EXPECT_EQ(services->calls("clearAssetCache"), 2u);
}

TEST_F(GameFrameworkTest, PumpTicksTheEntities) {
    struct Counted final : Entity {
        using Entity::Entity;
        void OnUpdate(float deltaTime) override { seconds += deltaTime; }
        float seconds = 0;
    };
    const auto entity = std::make_shared<Counted>(4242);
    // Added before start-up, so the entity is present for all three updates. The one before
    // completion does not reach it, which leaves 2 * 0.25 = 0.5 seconds.
    EntityManager::Instance().addEntity(entity);
    start();
    GameFramework::update(0.25f);
    services->updateComplete();
    GameFramework::update(0.25f);
    GameFramework::update(0.25f);
    // The manager is a singleton and would keep ticking this entity in later tests. The local
    // pointer keeps it alive for the check below.
    EntityManager::Instance().removeEntity(4242);
    EXPECT_FLOAT_EQ(entity->seconds, 0.5f);
}

TEST_F(GameFrameworkTest, AFailingStepIsNamedAndStopsStartUp) {
    struct Case {
        const char* failAt;
        const char* stepName;
        std::vector<std::string> trace;
        bool pumpOn;
    };
    // Each trace ends with the failing step, showing that nothing after it runs. The pump is
    // switched on between initInput and the start callback, so a failure in that callback is the
    // one case that leaves it on.
    const Case cases[] = {
        {"updateAssets", "the content-update callback", {"updateAssets"}, false},
        {"initAudio", "AudioManager.init", {"updateAssets", "initAudio"}, false},
        {"initUI", "UIManager.init", {"updateAssets", "initAudio", "initUI"}, false},
        {"initInput",
         "InputControl.init",
         {"updateAssets", "initAudio", "initUI", "initNet", "initInput"},
         false},
        {"start (pump on)",
         "the start callback",
         {"updateAssets", "initAudio", "initUI", "initNet", "initInput", "start (pump on)"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failAt);
        tests::LogCapture log;
        services->failAt = c.failAt;
        start();
        // Removes the calls made by start, so the expected traces begin with the completion's
        // first step.
        services->trace.clear();
        // The exception stays inside the framework, which turns it into the Failed state, a
        // message holding the step's name and the original text, and a log entry.
        EXPECT_NO_THROW(services->updateComplete());
        EXPECT_EQ(services->takeTrace(), c.trace);
        EXPECT_EQ(GameFramework::state(), GameFramework::State::Failed);
        EXPECT_EQ(GameFramework::isUpdate(), c.pumpOn);
        EXPECT_NE(GameFramework::failure().find(c.stepName), std::string::npos);
        EXPECT_NE(GameFramework::failure().find("broke"), std::string::npos);
        EXPECT_TRUE(log.contains(c.stepName));
    }
}

TEST_F(GameFrameworkTest, FailureBeforeTheContentUpdateLeavesItUnstarted) {
    tests::LogCapture log;
    services->failAt = "initData";
    start();
    EXPECT_EQ(services->calls("startContentUpdate"), 0u);
    EXPECT_EQ(GameFramework::state(), GameFramework::State::Failed);
    EXPECT_TRUE(log.contains("DataManager.init"));

    // With no services installed, start-up has to end in Failed with a message rather than call
    // through a null pointer.
    GameFramework::install(nullptr);
    start();
    EXPECT_EQ(GameFramework::state(), GameFramework::State::Failed);
    EXPECT_FALSE(GameFramework::failure().empty());
}

TEST_F(GameFrameworkTest, ResetStopsThePumpAndResetsEveryManagerInOrder) {
    startAndComplete();
    GameFramework::update(3);
    const auto effect = engine::GameObject::create("pooled", false);
    // Puts an object into the effect pool so that the test can see reset destroy it, which the
    // service trace would not show.
    EffectPool::release("effect.prefab", effect);

    // Keeps a copy of the completion to play the part of a content update that finishes after the
    // reset.
    const auto staleCompletion = services->updateComplete;
    services->trace.clear();
    GameFramework::reset();
    EXPECT_EQ(services->takeTrace(),
              (std::vector<std::string>{"resetInput", "resetNet", "resetUI", "resetContentUpdate",
                                        "clearData", "resetAudio", "clearAssetCache"}));
    EXPECT_FALSE(effect->alive());
    EXPECT_FALSE(GameFramework::isUpdate());
    // The sweep timer keeps its 3 seconds through a reset, and with the pump off the next update
    // makes no calls.
    EXPECT_DOUBLE_EQ(GameFramework::time(), 3);
    GameFramework::update(1);
    EXPECT_TRUE(services->trace.empty());

    // A completion from before the reset must neither start the managers nor switch the pump back
    // on.
    staleCompletion();
    EXPECT_TRUE(services->trace.empty());
    EXPECT_FALSE(GameFramework::isUpdate());

    GameFramework::quit();
    // Quitting after a reset still shuts down the content update and the network, in that order,
    // without repeating the reset calls.
    EXPECT_EQ(services->takeTrace(), (std::vector<std::string>{"quitContentUpdate", "quitNet"}));
}

} // namespace
} // namespace library
