/*
 * Plays short generated clips through the sound manager and checks limits, delays, clip counting,
 * volume and mute. Requests look up a row in `SoundTable` by key and take a source from a fixed
 * pool; the source holds its clip until the manager's own step frees it. Tests therefore
 * distinguish sources that hold a clip from those that are playing. `step` moves the engine alone,
 * while `frame` also runs the manager's step. The manager's state is static and is cleared between
 * tests.
 */
#include "library/sound/AudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "library/device/ScalabilityMgr.h"
#include "library/sound/AudioConfigNotSetError.h"
#include "tests/support/BundleFolder.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/WavBytes.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace library {
namespace {

constexpr const char* kClick = "assets/gamelogic/res/audio/click.wav"; // 0.5 s
constexpr const char* kBoom = "assets/gamelogic/res/audio/boom.wav";   // 1 s

class SoundTable final : public IAudioConfig {
public:
    // An unknown key gives null and not an exception; the missing-key test relies on this to tell
    // a missing row from a missing table.
    std::shared_ptr<const AudioClipConfig> getAudioClipConfig(const std::string& key) const override {
        const auto it = rows.find(key);
        return it == rows.end() ? nullptr : it->second;
    }
    std::map<std::string, std::shared_ptr<const AudioClipConfig>> rows;
};

class AudioManagerTest : public tests::EngineFixture {
protected:
    AudioManagerTest() : device(engine::AudioDevice::open(true)) {
        bundles.add("audio",
                    {{kClick, bytesOf(tests::wavBytes(0.5f))}, {kBoom, bytesOf(tests::wavBytes(1.0f))}});
        bundles.install();
        // A fixed, hand-set time makes the interval checks exact. The clock is installed before
        // the manager starts, and rendering frames is kept apart from setting this value.
        clock->realtime = 10;
        engine::Clock::install(clock);
        AudioManager::configs = table;
        restart();
    }
    ~AudioManagerTest() override {
        // The table and the volumes are static settings that tests change, so they are put back
        // here for the tests that follow.
        AudioManager::configs = nullptr;
        AudioManager::soundVolume = 1;
        AudioManager::musicVolume = 1;
        engine::Clock::install(nullptr);
        ScalabilityMgr::reset();
    }
    void TearDown() override {
        // The manager is reset before the engine's own teardown and before `device` is destroyed,
        // so its sources go while the engine is still there.
        AudioManager::reset();
        tests::EngineFixture::TearDown();
    }

    static std::vector<std::uint8_t> bytesOf(const std::string& s) { return {s.begin(), s.end()}; }
    static void restart() {
        AudioManager::reset();
        AudioManager::init();
        // Switching sound and music on has to follow `init`, since before it the call does
        // nothing.
        AudioManager::toggleAudio(true, true);
    }
    // A row playing the 0.5-s clip unless it names its own files.
    void row(AudioClipConfig config) {
        if (config.Files.empty()) {
            config.Files = {kClick};
        }
        // The key is copied first because `config` is moved into the shared row on the next line.
        const std::string key = config.Key;
        table->rows[key] = std::make_shared<const AudioClipConfig>(std::move(config));
    }
    // One rendered frame with the sound manager's step, as the frame pump runs it.
    void frame(float seconds = kFrame) {
        // The engine goes first, so a clip that ends in this frame is already finished when the
        // manager looks for sources to free or start.
        loop.frame(seconds);
        AudioManager::OnUpdate(seconds);
    }
    // Counts sources that have a clip, whether or not it sounds: a delayed source and a finished
    // one that is not yet freed both count, though `playing` leaves them out.
    static int holding() {
        int n = 0;
        for (const auto& source : AudioManager::clips()) {
            n += source->clip() ? 1 : 0;
        }
        return n;
    }
    static int playing() {
        int n = 0;
        for (const auto& source : AudioManager::clips()) {
            n += source->isPlaying() ? 1 : 0;
        }
        return n;
    }

    std::unique_ptr<engine::AudioDevice> device;
    tests::BundleFolder bundles;
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::shared_ptr<SoundTable> table = std::make_shared<SoundTable>();
};

TEST_F(AudioManagerTest, CapIsTheRowLimitPlusTheCallersAndZeroOrLessIsNone) {
    struct Case {
        const char* name;
        int rowLimit;
        int callerLimit;
        int requests;
        int held;
    };
    // The cap is the sum of both limits: 1 + 1 lets two of three requests through. In the last
    // case 1 - 1 = 0, which means no cap, so all four are held.
    const std::vector<Case> cases = {
        {"row limit 1", 1, 0, 3, 1}, {"row limit 2", 2, 0, 3, 2},    {"caller adds one", 1, 1, 3, 2},
        {"no limit", 0, 0, 5, 5},    {"sum below one", 1, -1, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case an empty pool; otherwise sources from the case before would count
        // against its limit.
        restart();
        row({.Key = "dead1", .Limit = c.rowLimit});
        for (int i = 0; i < c.requests; ++i) {
            AudioManager::playEffect("dead1", {}, c.callerLimit);
        }
        EXPECT_EQ(holding(), c.held);
        EXPECT_EQ(playing(), c.held);
    }
}

TEST_F(AudioManagerTest, FinishedSourceCountsAgainstTheCapUntilTheStepFreesIt) {
    row({.Key = "gold1", .Limit = 1});
    AudioManager::playEffect("gold1");
    step(16); // past the clip's 0.5 s, without the sound manager's step
    EXPECT_EQ(playing(), 0);
    // The first source is silent but still holds its clip, so the limit of 1 is used up and this
    // request is dropped.
    AudioManager::playEffect("gold1");
    EXPECT_EQ(holding(), 1);
    AudioManager::OnUpdate(kFrame);
    EXPECT_EQ(holding(), 0);
    AudioManager::playEffect("gold1");
    EXPECT_EQ(playing(), 1);
}

TEST_F(AudioManagerTest, IntervalDropsEarlyRequestsWithoutMovingTheLastStart) {
    row({.Key = "sou", .Interval = 0.5f});
    int completed = 0;
    // Only the clock is moved between requests and no frame runs, so sources never finish and
    // `playing` counts every accepted request.
    auto play = [&](double at) {
        clock->realtime = at;
        AudioManager::playEffect("sou", [&completed] { ++completed; });
        return playing();
    };
    EXPECT_EQ(play(10.0), 1);
    EXPECT_EQ(play(10.4), 1); // dropped
    // Had the dropped request at 10.4 counted as a start, only 0.1 s would have passed and this
    // one would be dropped too. The one at 10.9 is 0.4 s after this start, so it is dropped.
    EXPECT_EQ(play(10.5), 2); // exactly the interval after the first start
    EXPECT_EQ(play(10.9), 2);
    step(30);
    EXPECT_EQ(completed, 2); // a dropped request never completes
}

TEST_F(AudioManagerTest, FullPoolDropsEvenARowThatNoSourceHolds) {
    row({.Key = "baozha"});
    row({.Key = "leiji", .Files = {kBoom}});
    // The row has no limit of its own, so the size of the pool is what stops the last two
    // requests.
    for (std::size_t i = 0; i < AudioManager::kPoolSize + 2; ++i) {
        AudioManager::playEffect("baozha");
    }
    // A full pool does not take a source away from another sound, so the clip names below are
    // still those of the first row.
    AudioManager::playEffect("leiji");
    EXPECT_EQ(holding(), static_cast<int>(AudioManager::kPoolSize));
    for (const auto& source : AudioManager::clips()) {
        EXPECT_EQ(source->clip()->name(), kClick);
    }
}

// One counter per row: a second request sets it back to 0, each waiting source advances it, the
// first to find it due plays, and the other is let go without playing.
TEST_F(AudioManagerTest, DelayedRequestsOfARowShareOneCounter) {
    row({.Key = "feijian", .Delay = 0.5f});
    AudioManager::playEffect("feijian");
    // The counter reaches 0.25 here, and the next request sets it back to 0, so the first source
    // loses the time it has waited.
    frame(0.25f);
    AudioManager::playEffect("feijian");
    EXPECT_EQ(holding(), 2);
    EXPECT_EQ(playing(), 0);
    frame(0.25f); // 0 + 0.25 by the first source, + 0.25 by the second: due after half the delay
    EXPECT_EQ(playing(), 1);
    EXPECT_FALSE(AudioManager::clips()[0]->isPlaying());
    EXPECT_TRUE(AudioManager::clips()[1]->isPlaying());
    frame(0.01f);
    EXPECT_EQ(holding(), 1) << "the first source finds no pending start and is released";
    EXPECT_TRUE(AudioManager::clips()[1]->isPlaying());
}

TEST_F(AudioManagerTest, StopLeavesADelayedStartWaiting) {
    row({.Key = "feijian", .Delay = 0.5f});
    AudioManager::playEffect("feijian");
    // Stopping finds nothing playing yet and does not cancel the pending start: the source keeps
    // its clip and plays after the full 0.5 s.
    AudioManager::stopEffect("feijian");
    frame(0.25f);
    EXPECT_EQ(playing(), 0);
    EXPECT_EQ(holding(), 1);
    frame(0.25f);
    EXPECT_EQ(playing(), 1) << "started when due";
}

TEST_F(AudioManagerTest, ClipIsUnloadedOnlyWhenItsLastSourceLetsGo) {
    row({.Key = "huopao"});
    AudioManager::playEffect("huopao");
    // A weak pointer watches the clip without keeping it alive, so `expired` tells whether the
    // manager and its sources have let go.
    const std::weak_ptr<engine::AudioClip> clip = AudioManager::clips()[0]->clip();
    frame(0.25f);
    AudioManager::playEffect("huopao");
    EXPECT_EQ(AudioManager::clips()[1]->clip(), clip.lock()); // cached, not loaded again
    EXPECT_EQ(AudioManager::useCount(clip.lock()), 2);
    // The first source started 0.25 s before the second, so it ends here at 0.5 s. One more frame
    // lets the manager free it while the second still has 0.25 s to play.
    frame(0.25f);
    frame(kFrame); // the first has ended and is freed
    EXPECT_EQ(holding(), 1);
    EXPECT_EQ(AudioManager::useCount(clip.lock()), 1);
    EXPECT_FALSE(clip.expired());
    frame(0.25f);
    frame(kFrame);
    EXPECT_EQ(holding(), 0);
    EXPECT_TRUE(clip.expired());
    AudioManager::playEffect("huopao"); // loads it afresh
    ASSERT_NE(AudioManager::clips()[0]->clip(), nullptr);
    EXPECT_EQ(AudioManager::useCount(AudioManager::clips()[0]->clip()), 1);
}

TEST_F(AudioManagerTest, MusicCountsItsClipLikeAnEffect) {
    // Both rows use the default clip, so the effect and the music share one clip and its use count
    // is 2.
    row({.Key = "hailangsheng", .Volume = 0.5f, .Loop = true});
    row({.Key = "haiou"});
    AudioManager::musicVolume = 0.8f;
    AudioManager::playEffect("haiou");
    AudioManager::playBg("hailangsheng");
    const auto music = AudioManager::bgMusic();
    EXPECT_TRUE(music->isPlaying());
    // The row's volume times the music factor: 0.5 * 0.8 = 0.4.
    EXPECT_FLOAT_EQ(music->volume(), 0.4f);
    const std::weak_ptr<engine::AudioClip> clip = music->clip();
    EXPECT_EQ(AudioManager::useCount(clip.lock()), 2);
    // Twenty frames outlast the effect's 0.5 s, and the `frame` after them frees its source; the
    // looping music is then the only user of the clip.
    step(20);
    frame();
    EXPECT_EQ(holding(), 0);
    EXPECT_FALSE(clip.expired()); // the music still plays it
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(AudioManagerTest, VolumeFactorsAndMuteReachTheSources) {
    row({.Key = "gatling", .Volume = 0.5f});
    AudioManager::soundVolume = 0.8f;
    AudioManager::playEffect("gatling");
    const auto first = AudioManager::clips()[0];
    EXPECT_FLOAT_EQ(first->volume(), 0.4f);

    AudioManager::soundVolume = 0.3f;
    AudioManager::updateSoundVolume();
    AudioManager::musicVolume = 0.6f;
    AudioManager::updateMusicVolume();
    for (const auto& source : AudioManager::clips()) {
        // An update sets the factor itself on each source and leaves out the row's volume: 0.3,
        // not 0.5 * 0.3 = 0.15. Only the start of a sound multiplies the two.
        EXPECT_FLOAT_EQ(source->volume(), 0.3f);
    }
    EXPECT_FLOAT_EQ(AudioManager::bgMusic()->volume(), 0.6f);

    AudioManager::toggleAudio(false, false);
    EXPECT_TRUE(first->mute());
    EXPECT_TRUE(AudioManager::bgMusic()->mute());
    // This request takes no source while sound is off, so the one counted below is the first. Its
    // clip has run out, but it is freed only after sound is switched on again.
    AudioManager::playEffect("gatling");
    step(20);
    frame();
    EXPECT_EQ(holding(), 1); // kept while sound is off
    AudioManager::toggleAudio(true, true);
    EXPECT_FALSE(first->mute());
    frame();
    EXPECT_EQ(holding(), 0);
}

TEST_F(AudioManagerTest, VolumeAndMuteBeforeInitDoNothing) {
    AudioManager::reset();
    tests::LogCapture log;
    AudioManager::toggleAudio(false, false);
    AudioManager::updateSoundVolume();
    AudioManager::updateMusicVolume();
    // The switches still read true after the attempt to turn them off, so an early call is not
    // remembered for later; it only leaves a log line, one for each of the three calls.
    EXPECT_TRUE(AudioManager::enableSound());
    EXPECT_TRUE(AudioManager::enableMusic());
    EXPECT_EQ(log.count("before init does nothing"), 3u);
    AudioManager::playEffect("openUI"); // not initialised: no lookup, no error
    EXPECT_TRUE(AudioManager::clips().empty());
}

TEST_F(AudioManagerTest, MissingKeyIsLoggedOnceAndAMissingTableThrows) {
    tests::LogCapture log;
    AudioManager::playEffect("nosuchsound");
    AudioManager::playEffect("nosuchsound");
    AudioManager::playBg("nosuchsound");
    // The three requests, two for an effect and one for music, share one log line, so a key
    // missing from the table does not flood the log.
    EXPECT_EQ(log.count("nosuchsound"), 1u);
    EXPECT_EQ(holding(), 0);
    AudioManager::configs = nullptr;
    EXPECT_THROW(AudioManager::playEffect("openUI"), AudioConfigNotSetError);
}

TEST_F(AudioManagerTest, CompletionRunsOnceAfterTheClipsLength) {
    row({.Key = "upgrade"});
    int completed = 0;
    AudioManager::playEffect("upgrade", [&completed] { ++completed; });
    // Fifteen frames do not complete the 0.5-s clip and two more do. The manager's step is not run
    // here, so the completion does not depend on a source being freed.
    step(15);
    EXPECT_EQ(completed, 0);
    step(2);
    EXPECT_EQ(completed, 1);
    step(30);
    EXPECT_EQ(completed, 1);
}

TEST_F(AudioManagerTest, LowMemoryDeviceGetsTheSmallPool) {
    SystemInfo info;
    info.systemMemorySize = 900;
    info.processorCount = 4;
    ScalabilityMgr::Init(0, 0, info);
    // The pool gets its size when the manager starts, so the restart must come after the device
    // data is set; the pool built in the fixture's constructor would keep its old size.
    restart();
    EXPECT_EQ(AudioManager::clips().size(), AudioManager::kSmallPoolSize);
}

} // namespace
} // namespace library
