/*
 * Runs an endless counting routine on the ThreadManager and checks that it lives through a scene
 * unload and ends only at stopThread.
 */
#include "library/framework/ThreadManager.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace library {
namespace {

class ThreadManagerTest : public tests::EngineFixture {};

// The loop has no exit of its own, and frames is held by reference, so the test must stop it
// before its local counter goes away.
engine::Routine countFrames(int& frames) {
    while (true) {
        ++frames;
        co_await engine::Wait::nextFrame();
    }
}

TEST_F(ThreadManagerTest, RunsUntilStoppedAndSurvivesASceneChange) {
    int frames = 0;
    ThreadManager& manager = ThreadManager::current();
    EXPECT_EQ(manager.gameObject().name(), "ThreadManager");
    const engine::RoutineHandle handle = manager.runThread(countFrames(frames));
    // runThread runs the routine up to its first wait at once, so the count is 1 before any frame
    // has passed.
    EXPECT_EQ(frames, 1);
    scene.unloadNonPersistent();
    step(2);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(&ThreadManager::current(), &manager);
    manager.stopThread(handle);
    step(2);
    EXPECT_EQ(frames, 3);
    EXPECT_FALSE(handle.running());
}

} // namespace
} // namespace library
