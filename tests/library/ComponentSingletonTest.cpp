/*
 * Checks a component type that keeps one live instance. Instance() returns the one already known,
 * else one found in the scene, else makes one on a new persistent object. The engine fixture
 * supplies the scene, and step() moves it on.
 */
#include "library/pools/ComponentSingleton.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace library {
namespace {

class PluginManager final : public ComponentSingleton<PluginManager> {
public:
    int wakes = 0;

protected:
    void awake() override {
        // An override has to forward to the base, or the singleton's own wake-up handling would
        // not run.
        ComponentSingleton<PluginManager>::awake();
        ++wakes;
    }
};

class ComponentSingletonTest : public tests::EngineFixture {};

TEST_F(ComponentSingletonTest, MadeOnAPersistentObjectWhenNoneExists) {
    PluginManager& made = PluginManager::Instance();
    EXPECT_EQ(&PluginManager::Instance(), &made);
    EXPECT_TRUE(made.gameObject().persistent());
    EXPECT_EQ(made.gameObject().name(), "");
    EXPECT_EQ(scene.rootObjects().size(), 1u);
    scene.unloadNonPersistent();
    step();
    EXPECT_TRUE(made.alive());
}

TEST_F(ComponentSingletonTest, ALaterSecondRemovesItsOwnObject) {
    PluginManager& first = PluginManager::Instance();
    auto intruder = engine::GameObject::create("intruder");
    intruder->addComponent<PluginManager>();
    // The duplicate is gone at once, with no step, and takes its whole object with it.
    EXPECT_FALSE(intruder->alive());
    EXPECT_EQ(&PluginManager::Instance(), &first);
}

TEST_F(ComponentSingletonTest, FindsOneInTheSceneAndReplacesADestroyedOne) {
    auto holder = engine::GameObject::create("holder");
    const auto placed = holder->addComponent<PluginManager>();
    EXPECT_EQ(&PluginManager::Instance(), placed.get());

    engine::GameObject::destroy(holder);
    step();
    PluginManager& replacement = PluginManager::Instance();
    EXPECT_NE(&replacement, placed.get());
    EXPECT_TRUE(replacement.alive());
    EXPECT_EQ(replacement.wakes, 1);
}

} // namespace
} // namespace library
