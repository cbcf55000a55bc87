/*
 * Plays generated sounds on a silent audio device and checks the clock, state and clip ownership
 * of AudioSource. The fixture opens the device first because clips cannot be decoded without one,
 * then tests move time forward with step() and read back isPlaying() and time(). No real time
 * passes, so the end of a sound is found by counting steps. The final test manages the device
 * itself.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/WavBytes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace engine {
namespace {

class AudioSourceTest : public tests::EngineFixture {
protected:
    AudioSourceTest() : device(AudioDevice::open(true)) {}

    std::shared_ptr<AudioClip> clip(float seconds) {
        const auto bytes = tests::wavBytes(seconds);
        return AudioClip::fromBytes(bytes.data(), bytes.size(), "test.wav");
    }
    std::shared_ptr<AudioSource> source(std::shared_ptr<AudioClip> c) {
        auto s = GameObject::create("AudioClips")->addComponent<AudioSource>();
        s->setClip(std::move(c));
        return s;
    }

    // Only one device may be open at a time, so it must be released with the fixture before the
    // next test opens its own.
    std::unique_ptr<AudioDevice> device;
};

TEST_F(AudioSourceTest, ClipLoadsFromBytesAndFilesWithItsLength) {
    ASSERT_TRUE(device && device->decodes() && device->silent());
    auto fromBytes = clip(0.25f);
    ASSERT_NE(fromBytes, nullptr);
    EXPECT_NEAR(fromBytes->length(), 0.25f, 0.001f);

    tests::TempDir dir;
    const auto bytes = tests::wavBytes(0.5f, 11025);
    // The unnamed stream is flushed and closed at the end of this statement, before the file is
    // loaded.
    std::ofstream(dir.path() / "openUI.wav", std::ios::binary) << bytes;
    auto fromFile = AudioClip::load(dir.path() / "openUI.wav");
    ASSERT_NE(fromFile, nullptr);
    EXPECT_NEAR(fromFile->length(), 0.5f, 0.001f);

    tests::LogCapture log;
    // Begins like a WAV file but has no valid content, so checking the first four bytes alone
    // would not reject it.
    const char junk[] = "RIFF not really a sound";
    EXPECT_EQ(AudioClip::fromBytes(junk, sizeof junk, "junk.wav"), nullptr);
    EXPECT_EQ(AudioClip::load(dir.path() / "absent.ogg"), nullptr);
    EXPECT_TRUE(log.contains("junk.wav"));
    EXPECT_TRUE(log.contains("absent.ogg"));
}

TEST_F(AudioSourceTest, SilentPlayEndsAfterTheClipLengthEvenWhilePaused) {
    auto s = source(clip(0.25f));
    Time::setTimeScale(0); // the battle's pause does not hold sounds
    s->play();
    // One step is 1/30 s, so a clip of 0.25 s is still running after 7 steps and over after 8.
    step(7); // 0.233 s
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 7.0f / 30.0f, 1e-4f);
    step(); // 0.267 s
    EXPECT_FALSE(s->isPlaying());
    // The time stops at the clip's length instead of running on to 0.267.
    EXPECT_NEAR(s->time(), 0.25f, 0.001f);
    s->play(); // again from the start
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);
}

TEST_F(AudioSourceTest, LoopKeepsPlayingAndWrapsItsTime) {
    auto s = source(clip(0.25f));
    s->setLoop(true);
    s->play();
    // 30 steps make 1 s, four rounds of the clip. Only the upper bound is checked, as rounding may
    // put the time on either side of a wrap.
    step(30);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_LT(s->time(), 0.25f);
    s->stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);
}

TEST_F(AudioSourceTest, PauseHoldsTheClock) {
    auto s = source(clip(0.25f));
    s->play();
    step(3);
    s->pause();
    // A whole second goes by, far longer than the clip, yet the time stays at the 3 steps played,
    // 0.1 s.
    step(30);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.1f, 1e-4f);
    s->unPause();
    // 3 steps before the pause and 4 after it make 7; the eighth ends the clip.
    step(4); // 0.233 s played
    EXPECT_TRUE(s->isPlaying());
    step();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, VolumeMuteAndPitchAreStored) {
    auto s = source(clip(0.25f));
    // Volume is clamped to the range 0 to 1.
    s->setVolume(1.5f);
    EXPECT_EQ(s->volume(), 1.0f);
    s->setVolume(-1.0f);
    EXPECT_EQ(s->volume(), 0.0f);
    s->setVolume(0.4f);
    // Muting leaves the stored volume alone, so it is still there when the mute is lifted.
    s->setMute(true);
    EXPECT_TRUE(s->mute());
    EXPECT_EQ(s->volume(), 0.4f);
    s->setPitch(1.2f);
    EXPECT_EQ(s->pitch(), 1.2f);
}

TEST_F(AudioSourceTest, SourcesCountTheirClipAndKeepItAlive) {
    auto shared = clip(0.25f);
    std::weak_ptr<AudioClip> watch = shared;
    auto a = source(shared);
    auto b = source(shared);
    // users() counts the sources that hold the clip, not its shared pointers: the local variable
    // "shared" adds nothing.
    EXPECT_EQ(shared->users(), 2);
    a->setClip(clip(0.5f));
    EXPECT_EQ(shared->users(), 1);
    b->play();
    shared.reset();
    ASSERT_FALSE(watch.expired()); // b still plays it
    EXPECT_TRUE(b->isPlaying());
    GameObject::destroy(b->gameObjectPtr());
    step();
    // The local pointer b still holds the component, so the clip must be let go by the destruction
    // of its object, not by freeing the source.
    EXPECT_EQ(b->clip(), nullptr);
    EXPECT_TRUE(watch.expired());
}

// Uses no fixture, since that would already hold the one device. The inner block closes the first
// device before the checks that need none.
TEST(AudioDeviceTest, OneDeviceAtATimeAndSourcesWorkWithout) {
    {
        auto first = AudioDevice::open(true);
        tests::LogCapture log;
        EXPECT_EQ(AudioDevice::open(true), nullptr);
        EXPECT_TRUE(log.contains("open already"));
    }
    EXPECT_EQ(AudioDevice::current(), nullptr);
    tests::LogCapture log;
    const auto bytes = tests::wavBytes(0.1f);
    EXPECT_EQ(AudioClip::fromBytes(bytes.data(), bytes.size(), "early.wav"), nullptr);
    EXPECT_TRUE(log.contains("early.wav"));
}

} // namespace
} // namespace engine
