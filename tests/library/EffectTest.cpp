/*
 * Checks how an effect takes its object from the pool, counts its life and gives the object back.
 * init() fetches by path, activates the object and then calls setEffect(); update() adds elapsed
 * time until the lifetime is reached; release() deactivates and returns the object. The fixture
 * installs a source that creates inactive objects, so activation must come from init().
 */
#include "library/framework/Effect.h"

#include "library/pools/EffectPool.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace library {
namespace {

class Spark final : public Effect {
public:
    void setEffect() override { activeWhenSet = gameObject->activeSelf(); }
    bool activeWhenSet = false;
};

class EffectTest : public tests::EngineFixture {
protected:
    void SetUp() override {
        EffectPool::clear();
        EffectPool::setTemplateSource(
            [](const std::string& path) { return engine::GameObject::create(path, false); });
    }
    void TearDown() override {
        EffectPool::clear();
        EffectPool::setTemplateSource({});
        tests::EngineFixture::TearDown();
    }
};

TEST_F(EffectTest, LifeTimeEndsTheEffect) {
    struct Case {
        float lifeTime;
        int updates;
        bool over;
    };
    // Steps are 0.5 long, so a lifetime of 1 is over at the second update (0.5 + 0.5), reaching it
    // being enough. Zero and -1 mean no end.
    for (const Case c : {Case{0, 1000, false}, Case{1, 1, false}, Case{1, 2, true}, Case{-1, 10, false}}) {
        SCOPED_TRACE(testing::Message() << c.lifeTime << " after " << c.updates);
        Spark spark;
        spark.path = "spark";
        spark.lifeTime = c.lifeTime;
        spark.init();
        for (int i = 0; i < c.updates; ++i) {
            spark.update(0.5f);
        }
        EXPECT_EQ(spark.getIsOver(), c.over);
    }
}

TEST_F(EffectTest, InitActivatesBeforeSetupAndReleaseReturnsToThePool) {
    Spark spark;
    spark.path = "spark";
    spark.init();
    EXPECT_TRUE(spark.activeWhenSet);
    ASSERT_NE(spark.transform(), nullptr);
    const auto object = spark.gameObject;
    spark.release();
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(EffectPool::getEffect("spark"), object);
}

TEST_F(EffectTest, GoneObjectStopsTheClock) {
    Spark spark;
    spark.lifeTime = 1;
    // Without init() there is no object, so an update of 2 against a lifetime of 1 is not counted.
    spark.update(2);
    EXPECT_FALSE(spark.getIsOver());
    EXPECT_EQ(spark.transform(), nullptr);
    spark.release();

    spark.path = "spark";
    spark.init();
    engine::GameObject::destroy(spark.gameObject);
    spark.update(2);
    EXPECT_FALSE(spark.getIsOver());
    EXPECT_FLOAT_EQ(spark.currentTime, 0);
}

} // namespace
} // namespace library
