/*
 * Exercises a static pool of game objects kept in one stack per path. getEffect pops the last
 * released object or asks the template source for a new one; release pushes it back unless it is
 * already pooled or destroyed. Handles from ref() are tied to one use of an object, so they die on
 * release and stay dead when the object is handed out again. The pool is shared by the whole
 * program, so the fixture empties it around each test.
 */
#include "library/pools/EffectPool.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace library {
namespace {

constexpr const char* kBaoji = "assets/gamelogic/res/prefab/effect/baoji.prefab";
constexpr const char* kLiuxing = "assets/gamelogic/res/prefab/effect/liuxing.prefab";

class EffectPoolTest : public tests::EngineFixture {
protected:
    void SetUp() override {
        EffectPool::clear();
        EffectPool::setTemplateSource([this](const std::string& path) {
            if (path.find("missing") != std::string::npos) {
                throw std::runtime_error("no template at " + path);
            }
            // Counts only objects built by the source, so a test can tell a reused object from a
            // new one.
            ++made;
            return engine::GameObject::create(path, false);
        });
    }
    void TearDown() override {
        EffectPool::clear();
        // The source captures this fixture, so it must be dropped before the fixture goes away.
        EffectPool::setTemplateSource({});
        tests::EngineFixture::TearDown();
    }
    int made = 0;
};

TEST_F(EffectPoolTest, ReleasedObjectsComeBackLastFirstAndOnlyOnce) {
    const auto a = EffectPool::getEffect(kBaoji);
    const auto b = EffectPool::getEffect(kBaoji);
    EXPECT_EQ(made, 2);
    EffectPool::release(kBaoji, a);
    EffectPool::release(kBaoji, b);
    // a is already waiting, so this release is ignored; a second entry would hand one object to
    // two users.
    EffectPool::release(kBaoji, a);
    EXPECT_EQ(EffectPool::pooledCount(kBaoji), 2u);
    EXPECT_EQ(EffectPool::getEffect(kBaoji), b);
    EXPECT_EQ(EffectPool::getEffect(kBaoji), a);
    EXPECT_NE(EffectPool::getEffect(kBaoji), a);
    EXPECT_EQ(made, 3);
}

// A wave's worth of shots ends in one step: each comes back exactly once, last released first,
// however often or under whatever path it is released again while it waits.
TEST_F(EffectPoolTest, ACrowdReleasedTwiceComesBackWholeAndOnlyOnce) {
    constexpr int kCrowd = 3000;
    std::vector<std::shared_ptr<engine::GameObject>> shots;
    for (int i = 0; i < kCrowd; ++i) {
        shots.push_back(EffectPool::getEffect(kBaoji));
    }
    const auto stray = engine::GameObject::create("stray", false);
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& shot : shots) {
            EffectPool::release(kBaoji, shot);
            // The shot already waits under the other path, so this is refused and that stack stays
            // empty.
            EffectPool::release(kLiuxing, shot);
        }
        EffectPool::release(kBaoji, stray);
    }
    // 3000 shots plus the stray, which was released last in the first pass and therefore comes out
    // first.
    EXPECT_EQ(EffectPool::pooledCount(kBaoji), static_cast<std::size_t>(kCrowd) + 1);
    EXPECT_EQ(EffectPool::pooledCount(kLiuxing), 0u);

    EXPECT_EQ(EffectPool::getEffect(kBaoji), stray);
    for (int i = kCrowd - 1; i >= 0; --i) {
        ASSERT_EQ(EffectPool::getEffect(kBaoji), shots[i]) << i;
    }
    EXPECT_EQ(made, kCrowd);
    EXPECT_NE(EffectPool::getEffect(kBaoji), shots.front());
    EXPECT_EQ(made, kCrowd + 1);
}

TEST_F(EffectPoolTest, EachPathSpellingHasItsOwnStack) {
    auto stray = engine::GameObject::create("stray", false);
    EffectPool::release(kLiuxing, stray);
    // Paths are compared as written: the upper-case prefix misses the stray and builds a new
    // object, which is the one counted in made.
    EXPECT_EQ(EffectPool::getEffect("ASSETS/gamelogic/res/prefab/effect/liuxing.prefab")->name(),
              "ASSETS/gamelogic/res/prefab/effect/liuxing.prefab");
    EXPECT_EQ(EffectPool::getEffect(kLiuxing), stray);
    EXPECT_EQ(made, 1);
}

TEST_F(EffectPoolTest, PooledObjectComesBackAsItWasLeft) {
    auto parent = engine::GameObject::create("unit");
    const auto effect = EffectPool::getEffect(kBaoji);
    effect->setActive(true);
    effect->transform().setParent(&parent->transform());
    effect->transform().setLocalPosition({1, 2, 3});
    effect->setActive(false);
    EffectPool::release(kBaoji, effect);

    const auto again = EffectPool::getEffect(kBaoji);
    ASSERT_EQ(again, effect);
    // The pool does not reset anything here, so callers must set activity, parent and position
    // themselves on reuse.
    EXPECT_FALSE(again->activeSelf());
    EXPECT_EQ(again->transform().parent(), &parent->transform());
    EXPECT_EQ(again->transform().localPosition(), engine::Vector3(1, 2, 3));
}

TEST_F(EffectPoolTest, ObjectDestroyedWhilePooledIsNeverHandedOut) {
    auto unit = engine::GameObject::create("unit");
    const auto effect = EffectPool::getEffect(kBaoji);
    effect->transform().setParent(&unit->transform());
    EffectPool::release(kBaoji, effect);
    // The pooled effect is a child of unit and is destroyed with it while it waits in the pool.
    engine::GameObject::destroy(unit);
    step();
    const auto next = EffectPool::getEffect(kBaoji);
    EXPECT_NE(next, effect);
    EXPECT_TRUE(next->alive());

    EffectPool::release(kBaoji, effect);
    EXPECT_EQ(EffectPool::pooledCount(kBaoji), 0u);
}

// A shot aimed at an effect object must lose it when the effect ends, and not pick it up
// again when the pool hands the same object to the next effect.
TEST_F(EffectPoolTest, AHandleNeverFollowsItsObjectIntoTheNextUse) {
    const auto effect = EffectPool::getEffect(kBaoji);
    const PooledRef<engine::GameObject> aimed = EffectPool::ref(effect);
    EXPECT_EQ(aimed.get(), effect);
    EffectPool::release(kBaoji, effect);
    EXPECT_FALSE(aimed.alive()) << "pooled";
    EXPECT_FALSE(EffectPool::ref(effect).alive()) << "a handle made while pooled";

    ASSERT_EQ(EffectPool::getEffect(kBaoji), effect);
    EXPECT_FALSE(aimed.alive()) << "the object's next use";
    const auto second = EffectPool::ref(effect);
    EXPECT_TRUE(second.alive());
    // Both handles name the same object but different uses, so they compare unequal.
    EXPECT_FALSE(second == aimed);
    EXPECT_TRUE(second == EffectPool::ref(effect));

    engine::GameObject::destroy(effect);
    // No step ran since destroy, so a handle fails as soon as destruction is requested.
    EXPECT_FALSE(second.alive()) << "destroyed";
    EXPECT_EQ(second.get(), nullptr);
    EXPECT_FALSE(PooledRef<engine::GameObject>().alive());
}

TEST_F(EffectPoolTest, AHandleToAnObjectThePoolNeverHadLivesWithIt) {
    auto monster = engine::GameObject::create("monster");
    const auto target = EffectPool::ref(monster);
    step();
    EXPECT_TRUE(target.alive());
    engine::GameObject::destroy(monster);
    EXPECT_FALSE(target.alive());
    // Dropping the test's own pointer checks that the handle does not need the object to exist in
    // order to answer.
    monster.reset();
    step();
    EXPECT_EQ(target.get(), nullptr);
}

TEST_F(EffectPoolTest, FailuresReachTheCaller) {
    EXPECT_THROW(EffectPool::getEffect("effect/missing.prefab"), std::runtime_error);
    EffectPool::setTemplateSource({});
    tests::LogCapture log;
    // With no source set, the result is null plus a log naming the path, whereas an exception from
    // the source passes straight through.
    EXPECT_EQ(EffectPool::getEffect(kBaoji), nullptr);
    EXPECT_TRUE(log.contains(kBaoji));
}

TEST_F(EffectPoolTest, ClearDestroysWhatIsPooled) {
    const auto effect = EffectPool::getEffect(kBaoji);
    EffectPool::release(kBaoji, effect);
    EffectPool::clear();
    EXPECT_FALSE(effect->alive());
    EXPECT_EQ(EffectPool::pooledCount(kBaoji), 0u);
}

} // namespace
} // namespace library
