/*
 * Checks ObjectPool's counts, callbacks, release rules and handles. The fixture's callbacks count
 * each get and release and mark the element, so a test can tell whether the pool ran them.
 */
#include "library/pools/ObjectPool.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace library {
namespace {

struct Bullet {
    int uses = 0;
    bool pooled = false;
};

class ObjectPoolTest : public ::testing::Test {
protected:
    int gets = 0;
    int releases = 0;
    ObjectPool<Bullet> pool{[this](Bullet& b) {
                                ++gets;
                                ++b.uses;
                                b.pooled = false;
                            },
                            [this](Bullet& b) {
                                ++releases;
                                b.pooled = true;
                            }};
};

TEST_F(ObjectPoolTest, CountsAndCallbacksFollowEachElement) {
    const auto bullet = pool.Get();
    EXPECT_EQ(pool.countAll(), 1);
    EXPECT_EQ(pool.countActive(), 1);
    EXPECT_EQ(pool.countInactive(), 0);
    // The get callback runs for a newly made element as well as for a reused one.
    EXPECT_EQ(gets, 1);

    pool.Release(bullet);
    EXPECT_EQ(releases, 1);
    EXPECT_TRUE(bullet->pooled);
    EXPECT_EQ(pool.countActive(), 0);
    EXPECT_EQ(pool.countInactive(), 1);

    EXPECT_EQ(pool.Get(), bullet);
    EXPECT_EQ(bullet->uses, 2);
    EXPECT_EQ(pool.countAll(), 1);
}

TEST_F(ObjectPoolTest, SecondReleaseIsRefusedAndOnlyTheTopOneIsLogged) {
    tests::LogCapture log;
    const auto first = pool.Get();
    const auto second = pool.Get();
    pool.Release(first);
    pool.Release(second);
    // second is on top of the stack, so releasing it again is refused and logged. first lies
    // beneath it and is refused silently, which leaves one log line and two counted releases.
    pool.Release(second);
    pool.Release(first);
    EXPECT_EQ(log.count("Internal error. Trying to destroy object that is already released to pool."), 1u);
    EXPECT_EQ(releases, 2);
    EXPECT_EQ(pool.countInactive(), 2);
    EXPECT_EQ(pool.Get(), second);
    EXPECT_EQ(pool.Get(), first);
}

TEST_F(ObjectPoolTest, ForeignElementsAndClear) {
    pool.Release(std::make_shared<Bullet>());
    // The pool made nothing but holds one element, so active is 0 - 1 = -1. The null release that
    // follows adds nothing.
    EXPECT_EQ(pool.countActive(), -1);
    pool.Release(nullptr);
    EXPECT_EQ(pool.countInactive(), 1);

    pool.clear();
    EXPECT_EQ(pool.countInactive(), 0);
    EXPECT_EQ(pool.countAll(), 0);
    const auto made = pool.Get();
    // clear() also drops both callbacks: this get is not counted, and the release below leaves the
    // total at the one from before the clear.
    EXPECT_EQ(gets, 0);
    pool.Release(made);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(pool.countAll(), 1);
}

TEST_F(ObjectPoolTest, AHandleReadsAbsentOnceItsElementIsBackInThePool) {
    const auto bullet = pool.Get();
    const PooledRef<Bullet> held = pool.ref(bullet);
    EXPECT_EQ(held.get(), bullet);
    pool.Release(bullet);
    EXPECT_FALSE(held.alive());
    ASSERT_EQ(pool.Get(), bullet);
    // A handle belongs to one use of the element, so it stays dead even when the same object is
    // handed out again.
    EXPECT_FALSE(held.alive()) << "the element's next use";
    EXPECT_TRUE(pool.ref(bullet).alive());
}

} // namespace
} // namespace library
