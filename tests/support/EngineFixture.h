#pragma once

#include "engine/core/Time.h"
#include "engine/platform/MainLoop.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace tests {

// A fresh scene and clock per test, stepped like the headless driver: 1/30 s per frame.
class EngineFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 30.0f;

    EngineFixture() { engine::Time::reset(); }
    ~EngineFixture() override { engine::Time::reset(); }
    // Tears the objects down while the test's own members, which their hooks may use, still live.
    void TearDown() override { scene.clear(); }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            loop.frame(kFrame);
        }
    }

    engine::Scene scene;
    engine::MainLoop loop{scene, nullptr};
};

} // namespace tests
