/*
 * Runs particle systems frame by frame and checks how many particles live, when emission starts
 * and stops, and what the drawn frame looks like. Settings are assigned after the component is
 * added and before the first step, and the system emits as frames advance. A frame lasts 1/30 s,
 * so the expected counts follow from rate times time, limited by lifetime and cap. Drawing tests
 * step first and draw afterwards, since draw shows the state the last step left. The fixture's
 * mapping is ten pixels per unit with the origin at pixel (50, 50).
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "tests/engine/WorldFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class ParticleSystemTest : public tests::WorldFixture {
protected:
    std::shared_ptr<ParticleSystem> particles() {
        return GameObject::create("particles")->addComponent<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, LiveCountFollowsRateBurstLifetimeAndCap) {
    struct Case {
        const char* name;
        float rate;
        int burst;
        float lifetime;
        int cap;
        int frames; // at 1/30 s
        int expected;
    };
    // Burst and rate add up: 5 at once plus 10 a second for half a second make 10. When old ones
    // die, the births at frames 15, 18, 21, 24, 27 and 30 remain, which is six. The capped case
    // would reach 120 without its limit.
    const Case cases[] = {
        {"ten a second for a second", 10, 0, 5, 1000, 30, 10},
        {"a burst then nothing", 0, 7, 5, 1000, 10, 7},
        {"burst and rate", 10, 5, 5, 1000, 15, 10},
        // Born every third frame; at frame 30 those born from frame 15 on are younger than 0.55 s.
        {"old ones die", 10, 0, 0.55f, 1000, 30, 6},
        {"the burst dies out", 0, 4, 0.25f, 1000, 10, 0},
        {"capped", 100, 20, 5, 25, 30, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto system = particles();
        system->emissionRate = c.rate;
        system->burstCount = c.burst;
        system->lifetime = c.lifetime;
        system->maxParticles = c.cap;
        step(c.frames);
        EXPECT_EQ(system->particleCount(), c.expected);
        GameObject::destroy(system->gameObjectPtr());
    }
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndPlayAgainRestartsIt) {
    auto system = particles();
    system->emissionRate = 30;
    system->lifetime = 0.5f;
    step(30);
    // Births and deaths balance at rate times lifetime: 30 x 0.5 = 15.
    EXPECT_EQ(system->particleCount(), 15);
    system->stop();
    // One particle was born per frame, so five frames take away the five oldest.
    step(5);
    EXPECT_EQ(system->particleCount(), 10) << "the living age out, no new ones come";
    step(20);
    EXPECT_EQ(system->particleCount(), 0);
    system->burstCount = 3;
    system->play();
    // The burst comes out inside play() itself, before any step.
    EXPECT_EQ(system->particleCount(), 3);
    system->play();
    EXPECT_EQ(system->particleCount(), 3) << "play while playing adds no burst";
}

TEST_F(ParticleSystemTest, WithoutLoopingEmissionStopsAfterTheDurationAndPlayStartsItAgain) {
    auto system = particles();
    system->emissionRate = 30;
    system->lifetime = 5;
    system->loop = false;
    // Emission covers 0.5 s of the one second stepped; the rest of the frames add nothing.
    system->duration = 0.5f;
    step(30);
    EXPECT_EQ(system->particleCount(), 15) << "half a second of thirty a second";
    EXPECT_FALSE(system->isPlaying());
    // The lifetime of 5 s outlasts the whole test, so each run adds to the count: 15, then 15
    // more, then 30 from a full second with looping on.
    system->play();
    step(30);
    EXPECT_EQ(system->particleCount(), 30);
    system->loop = true;
    // Setting loop does not restart a system that has already ended; play() does.
    system->play();
    step(30);
    EXPECT_TRUE(system->isPlaying());
    EXPECT_EQ(system->particleCount(), 60);
}

TEST_F(ParticleSystemTest, SeededRunsDrawTheSameFrame) {
    auto frameOfSeed = [this](std::uint32_t seed) {
        // Seeded before the system exists, so the random draws of its particles start from the
        // same state in each run.
        Random::seed(seed);
        auto system = particles();
        system->emissionRate = 0;
        system->burstCount = 40;
        system->startSpeed = 20;
        system->startSize = 0.5f;
        system->endSize = 0.5f;
        step(3);
        draw();
        std::vector<Color32> pixels;
        // Every second pixel of every second row is sampled, a quarter of the frame.
        for (int y = 0; y < kSize; y += 2) {
            for (int x = 0; x < kSize; x += 2) {
                pixels.push_back(pixel(x, y));
            }
        }
        GameObject::destroy(system->gameObjectPtr());
        // Lets the destroyed system leave before another run draws, or its particles could show up
        // in the next frame compared.
        step();
        return pixels;
    };
    const auto first = frameOfSeed(7);
    EXPECT_EQ(frameOfSeed(7), first);
    // Guards against passing for the wrong reason: blank or fixed frames would satisfy the
    // equality above.
    EXPECT_NE(frameOfSeed(8), first);
}

TEST_F(ParticleSystemTest, SizeAndColourChangeOverLife) {
    auto system = particles();
    system->emissionRate = 0;
    system->burstCount = 1;
    system->startSpeed = 0;
    system->lifetime = 2;
    system->startSize = 1; // 10 pixels
    system->endSize = 3;
    system->startColor = Color(1, 0, 0);
    system->endColor = Color(0, 0, 1);
    step();
    draw();
    EXPECT_GT(pixel(50, 50).r, 240);
    // At size 1 the particle reaches 5 pixels from its centre, so a point 7 away is still clear.
    // Near size 2 it reaches about 10 and covers that point, which is why the later colour is read
    // there.
    EXPECT_EQ(pixel(50, 57), kBackground);
    step(30); // about half its life
    draw();
    const Color32 middle = pixel(50, 57);
    EXPECT_NEAR(middle.r, 128, 8);
    EXPECT_NEAR(middle.b, 128, 8);
}

TEST_F(ParticleSystemTest, ShrinkingTexturedParticlesShareAFewScaledCopies) {
    auto system = particles();
    system->texture = std::make_shared<Texture2D>(16, 16);
    // One colour for each of the 16 x 16 texels.
    system->texture->setPixels32(std::vector<Color32>(256, Color32(255, 200, 0)));
    system->emissionRate = 30;
    system->lifetime = 1;
    system->startSpeed = 0.5f;
    system->startSize = 4; // 40 pixels
    system->endSize = 1;   // 10 pixels
    // The counter keeps running, so only the difference belongs to this test.
    const std::size_t before = renderer().cacheStats().scaledCopiesMade;
    // Three seconds are three lifetimes, so particles of all ages are drawn together and sizes
    // come round again; a copy made once has to serve later particles too.
    for (int frame = 0; frame < 90; ++frame) {
        step();
        draw();
    }
    // From 40 to 10 pixels in steps about 9% apart: some 18 sizes, against 31 whole ones.
    EXPECT_LE(renderer().cacheStats().scaledCopiesMade - before, 20u);
}

TEST_F(ParticleSystemTest, AForwardSpeedCarriesLiveParticlesAlongTheObjectsForwardAxis) {
    auto system = particles();
    system->emissionRate = 0;
    system->burstCount = 1;
    system->startSpeed = 0;
    system->startSize = 1;
    system->lifetime = 10;
    // Facing +x on the ground, the world point (x, 0, z) on pixel (50 + 10 x, 50 - 10 z).
    system->transform().setEulerAngles({0, 90, 0});
    step(1);
    // Set after the particle was born, so the speed must act on living particles and not only be
    // taken at birth. Over 30 frames it adds 3 x 1 = 3 units, from pixel 50 to pixel 80.
    system->forwardSpeed = 3;
    step(30);
    draw();
    EXPECT_EQ(pixel(50, 50), kBackground) << "gone from where it was born";
    EXPECT_NE(pixel(80, 50), kBackground) << "3 units along in a second";
}

} // namespace
} // namespace engine
