/*
 * Moves gulls, a whale, a ship and the sky through an engine scene and checks where they stand,
 * which way they face and which sounds they ask for. The fixture supplies its own sound rows,
 * clips and hand-set clock. Time passes through frame(), which sets the frame length, runs the
 * scene's phases and then steps the sound manager, so a test can name exact seconds. Sounds are
 * checked in two ways: count() tells how often a row was asked for, and playing() how many sources
 * are sounding now. The rows and the clock are held in statics, so the fixture sets them before
 * the sound manager starts and clears them afterwards.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/math/Quaternion.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "flow/GameControl.h"
#include "flow/Seagull.h"
#include "flow/Ship.h"
#include "flow/Sky.h"
#include "flow/Whale.h"
#include "library/sound/AudioManager.h"
#include "library/sound/IAudioConfig.h"
#include "tests/support/BundleFolder.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/WavBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace flow {
namespace {

// Each row's clip is named after its key.
std::string clipOf(const std::string& key) {
    // The rows and the audio bundle both build their paths here, so a row's file is found in the
    // bundle under the same name.
    return "assets/gamelogic/res/audio/" + key + ".wav";
}

// Looping rows for the creatures' sounds, writing down every play asked for.
class SeaSounds final : public library::IAudioConfig {
public:
    SeaSounds() {
        for (const char* key : {"haiou", "jingyujiaosheng"}) {
            library::AudioClipConfig row;
            row.Key = key;
            // A looping source does not run out by itself, so a later count of zero playing
            // sources means that something stopped it.
            row.Loop = true;
            row.Files = {clipOf(key)};
            rows[key] = std::make_shared<const library::AudioClipConfig>(std::move(row));
        }
    }
    std::shared_ptr<const library::AudioClipConfig>
    getAudioClipConfig(const std::string& key) const override {
        // Written down before the lookup, so a key without a row is counted too. The list is
        // mutable because the interface makes this method const.
        asked.push_back(key);
        const auto it = rows.find(key);
        return it == rows.end() ? nullptr : it->second;
    }
    int count(const std::string& key) const {
        int n = 0;
        for (const auto& k : asked) {
            n += k == key ? 1 : 0;
        }
        return n;
    }
    std::map<std::string, std::shared_ptr<const library::AudioClipConfig>> rows;
    mutable std::vector<std::string> asked;
};

// Member order matters: the device is declared first and so is destroyed after the bundles, clock
// and rows. The members are all built before the constructor's body hands them to the engine's
// statics.
class SeaLifeTest : public tests::EngineFixture {
protected:
    SeaLifeTest() : device(engine::AudioDevice::open(true)) {
        const auto clip = tests::BundleFolder::bytes(tests::wavBytes(0.5f));
        bundles.add("audio", {{clipOf("haiou"), clip}, {clipOf("jingyujiaosheng"), clip}});
        bundles.install();
        clock->realtime = 10;
        engine::Clock::install(clock);
        // The rows go in before init() and the clips are already installed, so the manager starts
        // with both in place.
        library::AudioManager::configs = sounds;
        library::AudioManager::reset();
        library::AudioManager::init();
        library::AudioManager::toggleAudio(true, true);
    }
    ~SeaLifeTest() override {
        // The statics would otherwise keep this test's rows and clock alive into the next test.
        library::AudioManager::configs = nullptr;
        engine::Clock::install(nullptr);
        GameControl::Pause();
    }
    void TearDown() override {
        // The base fixture is taken down before the manager is reset, so whatever it tears down
        // still finds the manager as the test left it.
        tests::EngineFixture::TearDown();
        library::AudioManager::reset();
    }

    // One rendered frame of exactly `seconds` (the main loop would cap a long one), with the sound
    // manager's step as the frame pump runs it.
    void frame(float seconds) {
        engine::Time::beginFrame(seconds);
        scene.update();
        scene.lateUpdate();
        scene.endOfFrame();
        library::AudioManager::OnUpdate(seconds);
    }
    // The position is set before the component is added, so the component's start-up code already
    // sees the object in its place.
    template <class T>
    std::shared_ptr<T> make(const std::string& name, engine::Vector3 at) {
        auto object = engine::GameObject::create(name);
        object->transform().setLocalPosition(at);
        return object->addComponent<T>();
    }
    static int playing(const std::string& key) {
        int n = 0;
        for (const auto& source : library::AudioManager::clips()) {
            // The clip is tested for null before its name is read. The key is searched for inside
            // the name because a clip's name is a whole path.
            n += source->isPlaying() && source->clip() &&
                 source->clip()->name().find(key) != std::string::npos;
        }
        return n;
    }

    std::unique_ptr<engine::AudioDevice> device;
    tests::BundleFolder bundles;
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::shared_ptr<SeaSounds> sounds = std::make_shared<SeaSounds>();
};

TEST_F(SeaLifeTest, AGullPastTheEdgeComesBackFromASidePickedAtRandomPausedOrNot) {
    struct Case {
        const char* name;
        float startX;
        // Below one half the gull comes back on the left flying right; from one half up it comes
        // back on the right flying left. The row with exactly 0.5 pins the boundary.
        float draw;
        bool paused;
        // The return and the flight fall in the same frame: from 150 with a draw of 0.2 the gull
        // is put at -99 and moves 0.1, ending at -98.9.
        float x;
        float dirX;
    };
    const Case cases[] = {
        {"far right, heads", 150, 0.2f, false, -99 + 0.1f, 1},
        {"far right, tails", 150, 0.7f, true, 99 - 0.1f, -1},
        {"far left, tails", -101, 0.5f, true, 99 - 0.1f, -1},
        {"inside the lanes it flies on", 40, 0.2f, true, 40 - 0.1f, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.paused ? GameControl::Pause() : GameControl::UnPause();
        const auto gull = make<Seagull>("gull", {c.startX, 2, -7});
        int draws = 0;
        // The captures are references to this row's locals, so the gull must be destroyed before
        // the row ends.
        gull->chance = [&draws, &c] {
            ++draws;
            return c.draw;
        };
        frame(kFrame);
        const engine::Transform& t = gull->transform();
        EXPECT_FLOAT_EQ(t.localPosition().x, c.x);
        EXPECT_EQ(t.localPosition().y, 2);
        EXPECT_EQ(t.localPosition().z, -7);
        EXPECT_EQ(gull->dir, engine::Vector3(c.dirX, 0, 0));
        // A gull inside the lanes must not draw at all; one past the edge draws exactly once.
        EXPECT_EQ(draws, std::abs(c.startX) > Seagull::kEdge ? 1 : 0);
        EXPECT_NEAR(t.forward().x, c.dirX, 1e-5f) << "it looks where it flies";
        engine::GameObject::destroy(gull->gameObjectPtr());
        // Gives the scene the end of a frame after the destroy, before the next row makes its own
        // gull.
        frame(kFrame);
    }
}

TEST_F(SeaLifeTest, AGullCriesWhenShownOnItsFirstFrameAndEveryThirtySecondsAndHushesWhenHidden) {
    const auto gull = make<Seagull>("gull", {});
    // Adding the component to an active object already asks for one cry, before a frame has run.
    EXPECT_EQ(sounds->count("haiou"), 1) << "shown";
    frame(kFrame);
    EXPECT_EQ(sounds->count("haiou"), 2) << "first frame";
    EXPECT_EQ(playing("haiou"), 1) << "a gull's cry holds one source";
    frame(29.9f);
    EXPECT_EQ(sounds->count("haiou"), 2);
    // The two long frames add up to 30.1 seconds, just past the interval, while 29.9 alone was
    // still short of it.
    frame(0.2f);
    EXPECT_EQ(sounds->count("haiou"), 3);
    gull->gameObject().setActive(false);
    EXPECT_EQ(playing("haiou"), 0);
}

TEST_F(SeaLifeTest, AWhaleDivesRisesCallsOnceAfterADiveAndSpoutsAsItsLoopEnds) {
    struct Case {
        const char* name;
        // Frame lengths in seconds, run in order. Their sum is the whale's timer until the loop
        // ends at thirty seconds.
        std::vector<float> frames;
        float y;
        int calls;
        bool spouted;
        float delay;
    };
    // The heights move 0.03 a frame, not by seconds: frames ending at 12 and 12.5 take the whale
    // down to -0.06, and the one ending at 22 lifts it to -0.03 although it lasts 9.5 seconds.
    // When the timer passes 30 it goes back to 0 and drops the remainder, so 30.1 leaves 0 and not
    // 0.1.
    const Case cases[] = {
        {"still before the dive", {5}, 0, 0, false, 5},
        {"diving", {12, 0.5f}, -0.06f, 0, false, 12.5f},
        {"rising", {12, 0.5f, 9.5f}, -0.03f, 0, false, 22},
        {"no higher than where it dived", {12, 10, 0.1f}, 0, 0, false, 22.1f},
        {"one call after a dive", {12, 14, 0.5f, 0.5f}, -0.03f, 1, false, 27},
        {"no call without a dive", {26}, 0, 0, false, 26},
        {"a jump from 24.9 s to 30.1 s skips the call and spouts", {12, 12.9f, 5.2f}, 0, 0, true, 0},
        {"a rise cut short ends on the surface at the spout", {12, 0.5f, 0.5f, 17.1f}, 0, 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto whale = make<Whale>("whale", {});
        auto spoutObject = engine::GameObject::create("Spout");
        spoutObject->transform().setParent(&whale->transform());
        const auto spout = spoutObject->addComponent<engine::ParticleSystem>();
        // With this off, a spout found playing at the end was started by the whale.
        spout->playOnAwake = false;
        whale->ps = spout;
        // The list of asked keys grows through all rows of the table, so each row compares against
        // its own starting count.
        const int before = sounds->count("jingyujiaosheng");
        for (const float seconds : c.frames) {
            frame(seconds);
        }
        EXPECT_NEAR(whale->transform().localPosition().y, c.y, 1e-6f);
        EXPECT_EQ(sounds->count("jingyujiaosheng") - before, c.calls);
        EXPECT_EQ(spout->isPlaying(), c.spouted);
        EXPECT_NEAR(whale->delay(), c.delay, 1e-4f);
        if (c.calls > 0) {
            whale->gameObject().setActive(false);
            EXPECT_EQ(playing("jingyujiaosheng"), 0) << "hushed when hidden";
        }
        engine::GameObject::destroy(whale->gameObjectPtr());
        frame(kFrame);
    }
}

// Twice the signed area on the ground, x to the right and z up: negative runs clockwise.
float signedArea(const std::vector<engine::Vector3>& points) {
    float sum = 0;
    // No closing term is needed because the path ends on the point it starts from. The first leg,
    // from (0, 64) to (1.8016, 64.336), adds 0 * 64.336 - 1.8016 * 64, about -115.3, which is the
    // clockwise sign.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        sum += points[i].x * points[i + 1].z - points[i + 1].x * points[i].z;
    }
    return sum;
}

TEST_F(SeaLifeTest, SixtySixPointsClockwiseRoundTheMapThroughItsMarks) {
    const auto path = Ship::loop();
    ASSERT_EQ(path.size(), 66u);
    // The marks are keyed by index, so a point added or dropped between them shifts the later ones
    // and fails here, even if the shape still looks right.
    const std::map<std::size_t, engine::Vector3> marks{
        {0, {0, 0, 64}},
        {1, {1.8016f, 0, 64.336f}},
        {2, {4.221f, 0, 64.816f}},
        {9, {37.373f, 0, 69.002f}},
        {21, {82.747f, 0, -29.997f}},
        {42, {-6.291f, 0, -83.597f}},
        {53, {-78.926f, 0, -15.252f}},
        {64, {-8.551f, 0, 64.411f}},
        {65, {0, 0, 64}},
    };
    for (const auto& [index, point] : marks) {
        EXPECT_EQ(path[index], point) << index;
    }
    for (const auto& point : path) {
        EXPECT_EQ(point.y, 0);
    }
    EXPECT_LT(signedArea(path), 0);
    // Smooth: no leg much longer than its neighbours, so the ship never cuts across the map.
    for (std::size_t i = 1; i < path.size(); ++i) {
        EXPECT_LT(engine::Vector3::Distance(path[i - 1], path[i]), 13.0f) << i;
    }
}

TEST_F(SeaLifeTest, AShipStepsEveryThirtyThreeMillisecondsAndTurnsTowardsItsNextPoint) {
    const auto ship = make<Ship>("ship", {0, 0, 64});
    // Three steps in one long frame: it stands on the first point, then sails two steps on.
    frame(0.1f);
    // The index names the point being sailed to, not the one last reached.
    EXPECT_EQ(ship->currentIndex(), 1);
    const engine::Vector3 leg = (ship->path[1] - ship->path[0]).normalized();
    // The first of the three steps only places the ship, so two steps of 0.08 give 0.16.
    EXPECT_NEAR(engine::Vector3::Distance(ship->transform().localPosition(), ship->path[0]), 0.16f, 1e-5f);
    const float bearing = engine::Vector3::Angle(ship->transform().forward(), leg);
    EXPECT_LT(bearing, engine::Vector3::Angle(engine::Vector3::forward(), leg)) << "turning";
    EXPECT_GT(bearing, 70) << "but only a little";
    // The first leg is about 1.83 long, some 23 steps at 0.08, so a hundred is ample and still
    // ends the loop if the ship never arrives.
    for (int i = 0; i < 100 && ship->currentIndex() == 1; ++i) {
        frame(Ship::kStep);
    }
    EXPECT_EQ(ship->currentIndex(), 2);
    // The index moves on in the same step that puts the ship exactly on the point, with no
    // overshoot.
    EXPECT_EQ(ship->transform().localPosition(), ship->path[1]);
}

TEST_F(SeaLifeTest, AShipSailsWholeLapsAndHoldsItsBowWhereThePathRepeatsAPoint) {
    const auto ship = make<Ship>("ship", {0, 0, 64});
    frame(Ship::kStep);
    int laps = 0;
    int lastIndex = ship->currentIndex();
    for (int step = 0; step < 20000 && laps < 2; ++step) {
        const engine::Vector3 before = ship->transform().localPosition();
        const engine::Quaternion heading = ship->transform().localRotation();
        frame(Ship::kStep);
        // Where two path points coincide the leg has no length and so no direction. The bow must
        // then stay as it was instead of turning to a default heading.
        if (ship->transform().localPosition() == before) {
            ASSERT_EQ(ship->transform().localRotation(), heading) << "step " << step;
        }
        // The index rises along the path and drops when it wraps, so each drop is one lap.
        laps += ship->currentIndex() < lastIndex ? 1 : 0;
        lastIndex = ship->currentIndex();
    }
    EXPECT_EQ(laps, 2);
    EXPECT_LT(engine::Vector3::Distance(ship->transform().localPosition(), ship->path[0]), 3.0f);
}

TEST_F(SeaLifeTest, TheSkyTurnsBySpeedEachFrameWhateverTheFrameLasts) {
    struct Case {
        const char* name;
        float speed;
        // The second row mixes long, short and zero-length frames: four frames at -0.03 make -0.12
        // degrees whatever they last.
        std::vector<float> frames;
        float degrees;
    };
    const Case cases[] = {
        {"one frame", -0.03f, {kFrame}, -0.03f},
        {"long and short frames alike", -0.03f, {2, kFrame, 0.5f, 0}, -0.12f},
        {"a template's own speed", 1.5f, {kFrame, kFrame}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto sky = make<Sky>("sky", {});
        sky->speed = c.speed;
        for (const float seconds : c.frames) {
            frame(seconds);
        }
        // The tolerance of 0.01 degrees is smaller than a single turn of 0.03, so one frame missed
        // or counted twice would fail.
        EXPECT_LT(engine::Quaternion::Angle(sky->transform().localRotation(),
                                            engine::Quaternion::AngleAxis(c.degrees, engine::Vector3::up())),
                  1e-2f);
        engine::GameObject::destroy(sky->gameObjectPtr());
        frame(kFrame);
    }
}

} // namespace
} // namespace flow
