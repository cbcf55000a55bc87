/*
 * Pins down the life cycle of GameObjects and their components: which hook runs when, and what is
 * still visible after a destroy. Most tests attach a Recorder, which writes its hooks to a shared
 * journal, then call step to run frames and compare the journal. Destruction comes in two stages
 * that many tests rely on: the object counts as gone at once, but its teardown hooks wait for the
 * frame to end. Reparenting, lookup, exceptions and scene unloading are checked against the same
 * rules.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Scene.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Records every hook into a shared journal as "name:hook".
class Recorder : public Component {
public:
    // Keeps a reference to the journal, not a copy, so several Recorders can write to one list in
    // the order their hooks ran.
    Recorder(std::vector<std::string>& journal, std::string name) : journal(journal), name(std::move(name)) {}
    // Counts update calls apart from the journal, so a test can check them after clearing or
    // ignoring the rest.
    int updates = 0;
    // A plain field with a known value, read after destruction to show that the memory is still
    // valid.
    int value = 42;

protected:
    void awake() override { log("awake"); }
    void onEnable() override { log("enable"); }
    void start() override { log("start"); }
    void update() override {
        ++updates;
        log("update");
    }
    void onDisable() override { log("disable"); }
    void onDestroy() override { log("destroy"); }

private:
    void log(const char* hook) { journal.push_back(name + ":" + hook); }
    std::vector<std::string>& journal;
    std::string name;
};

class GameObjectTest : public tests::EngineFixture {
protected:
    std::vector<std::string> journal;
};

TEST_F(GameObjectTest, CreationAndEnableRunInsideAddComponentStartBeforeFirstUpdate) {
    auto object = GameObject::create("unit");
    object->addComponent<Recorder>(journal, "a");
    // No frame has run yet, so awake and onEnable must have happened inside addComponent itself.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:awake", "a:enable"}));
    step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a:awake", "a:enable", "a:start", "a:update"}));
}

TEST_F(GameObjectTest, InactiveObjectWakesAndStartsOnFirstActivation) {
    auto object = GameObject::create("hidden", false);
    auto recorder = object->addComponent<Recorder>(journal, "a");
    // Three frames pass without a single hook, not even awake: an inactive object delays
    // everything until it is activated.
    step(3);
    EXPECT_TRUE(journal.empty());
    object->setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:awake", "a:enable"}));
    step();
    EXPECT_EQ(journal.back(), "a:update");
    // Entries 0 and 1 are awake and enable from setActive, so index 2 is the first hook of the
    // following frame.
    EXPECT_EQ(journal[2], "a:start");
    object->setActive(false);
    EXPECT_EQ(journal.back(), "a:disable");
    step(2);
    // One frame ran while active and two after deactivation, so the count must stay at 1.
    EXPECT_EQ(recorder->updates, 1);
}

TEST_F(GameObjectTest, ChildUnderInactiveParentWaitsForParent) {
    auto parent = GameObject::create("parent", false);
    auto child = GameObject::create("child");
    child->transform().setParent(&parent->transform());
    child->addComponent<Recorder>(journal, "c");
    // The child's own flag is still on; it is the parent that keeps it from being active in the
    // hierarchy.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(journal.empty());
    parent->setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c:awake", "c:enable"}));
}

TEST_F(GameObjectTest, DestroyIsDeferredButAbsentAtOnceAndFieldsStayReadable) {
    auto object = GameObject::create("monster");
    auto recorder = object->addComponent<Recorder>(journal, "m");
    // A second owner, like a game list that still holds a dead monster. Destroying must not pull
    // the object out from under it.
    std::vector<std::shared_ptr<Recorder>> list{recorder};
    step();
    GameObject::destroy(object);
    EXPECT_FALSE(recorder->alive());
    EXPECT_FALSE(object->alive());
    // Lookup already hides the component, although its onDestroy has not run.
    EXPECT_EQ(object->getComponent<Recorder>(), nullptr);
    EXPECT_EQ(journal.back(), "m:update"); // teardown waits for the end of the frame
    step();
    // The update from the first frame is the only one: a destroyed component is skipped in the
    // frame that tears it down.
    EXPECT_EQ(recorder->updates, 1);
    EXPECT_EQ(journal.back(), "m:destroy");
    EXPECT_EQ(scene.find("monster"), nullptr);
    // The list still holds it: its fields and its object's name stay readable.
    EXPECT_EQ(list[0]->value, 42);
    EXPECT_EQ(list[0]->gameObject().name(), "monster");
}

TEST_F(GameObjectTest, DestroyingParentTakesChildren) {
    auto parent = GameObject::create("parent");
    auto child = GameObject::create("child");
    child->transform().setParent(&parent->transform());
    auto recorder = child->addComponent<Recorder>(journal, "c");
    GameObject::destroy(parent);
    // Destroying the parent marks the child and its component dead at once, before any frame has
    // run.
    EXPECT_FALSE(child->alive());
    EXPECT_FALSE(recorder->alive());
    step();
    EXPECT_EQ(journal.back(), "c:destroy");
    // Teardown cuts the links in both directions, so a kept pointer to either object does not lead
    // to the other.
    EXPECT_EQ(child->transform().parent(), nullptr);
    EXPECT_EQ(parent->transform().childCount(), 0u);
}

TEST_F(GameObjectTest, KillDuringUpdateKeepsTheLoopValid) {
    // One component destroys another object, and its own, in the middle of a frame.
    struct Killer : Component {
        std::shared_ptr<GameObject> victim;
        void update() override {
            GameObject::destroy(victim);
            // The component destroys its own object while its update is still on the stack, which
            // is only sound because teardown is deferred.
            GameObject::destroy(gameObjectPtr());
        }
    };
    auto victim = GameObject::create("victim");
    auto victimRecorder = victim->addComponent<Recorder>(journal, "v");
    // Only the component is kept in a variable here; the scene keeps the object alive until it is
    // destroyed.
    auto killer = GameObject::create("killer")->addComponent<Killer>();
    killer->victim = victim;
    step(3);
    EXPECT_FALSE(victimRecorder->alive());
    // Either 0 or 1 is fine: the victim may update before the killer in the first frame, but must
    // not update after it.
    EXPECT_LE(victimRecorder->updates, 1);
    EXPECT_EQ(scene.rootObjects().size(), 0u);
}

TEST_F(GameObjectTest, DestroyedComponentIsAbsentButObjectLives) {
    auto object = GameObject::create("tower");
    auto recorder = object->addComponent<Recorder>(journal, "t");
    Component::destroy(recorder);
    EXPECT_EQ(object->getComponent<Recorder>(), nullptr);
    EXPECT_TRUE(object->alive());
    step();
    // The component leaves the object's list during the frame, and never having reached an update
    // it leaves the count at 0.
    EXPECT_EQ(object->components().size(), 0u);
    EXPECT_EQ(recorder->updates, 0);
}

// An effect reaching a monster that died, in the same frame or an earlier one, is neither
// attached to it nor left hanging under it.
TEST_F(GameObjectTest, DestroyedObjectTakesNoComponentAndNoChild) {
    // Both stages of death are tried, because an object waiting for teardown and one already torn
    // down are in different states.
    for (const bool tornDown : {false, true}) {
        SCOPED_TRACE(tornDown ? "destroyed in an earlier frame" : "destroyed this frame");
        journal.clear();
        auto monster = GameObject::create("monster");
        GameObject::destroy(monster);
        if (tornDown) {
            step();
        }
        // Taken after the destroy, and compared later, so the test does not depend on what
        // teardown itself leaves in the lists.
        const std::size_t listed = monster->components().size();
        const std::size_t registered = scene.componentCount();
        tests::LogCapture log;
        auto late = monster->addComponent<Recorder>(journal, "late");
        // The caller gets a real but dead component instead of null, so code that fills in fields
        // right after adding needs no check. It still names the monster as its object, although
        // the monster does not list it.
        ASSERT_NE(late, nullptr);
        EXPECT_FALSE(late->alive());
        EXPECT_EQ(&late->gameObject(), monster.get());
        late->value = 7; // a caller filling it in needs no test
        EXPECT_EQ(monster->components().size(), listed);
        EXPECT_EQ(scene.componentCount(), registered);
        EXPECT_TRUE(log.contains("takes no new component"));

        auto effect = GameObject::create("effect");
        effect->transform().setParent(&monster->transform());
        // The refused effect stays at the root, alive and findable, instead of vanishing with the
        // dead monster.
        EXPECT_EQ(effect->transform().parent(), nullptr);
        EXPECT_EQ(monster->transform().childCount(), 0u);
        EXPECT_TRUE(log.contains("which was destroyed"));
        step(2);
        EXPECT_TRUE(journal.empty()) << "no hook of the refused component ran";
        EXPECT_EQ(late->updates, 0);
        EXPECT_TRUE(effect->alive());
        EXPECT_EQ(scene.find("effect"), effect);
        // Clears away the effect, so the second pass does not find the one left by the first.
        GameObject::destroy(effect);
        step();
    }
}

TEST_F(GameObjectTest, DestroyedChildStaysWhereItsTeardownExpectsIt) {
    auto monster = GameObject::create("monster");
    auto buff = GameObject::create("buff");
    buff->transform().setParent(&monster->transform());
    auto other = GameObject::create("other");
    // Takes buff with it as a child, so both moves below are attempted on an object that is
    // already destroyed.
    GameObject::destroy(monster);
    tests::LogCapture log;
    buff->transform().setParent(&other->transform());
    buff->transform().setParent(nullptr);
    // Teardown still has to reach buff through its parent, so neither a new parent nor a move to
    // the root may take effect.
    EXPECT_EQ(buff->transform().parent(), &monster->transform());
    EXPECT_TRUE(log.contains("takes no new parent"));
    step();
    EXPECT_EQ(other->transform().childCount(), 0u);
    // Monster and buff are gone together, which leaves only other.
    EXPECT_EQ(scene.rootObjects().size(), 1u);
}

TEST_F(GameObjectTest, ComponentLookupByInterfaceAndInChildrenAndParent) {
    // Not derived from Component, so the lookup has to test the object's dynamic type and cannot
    // rely on the component class alone.
    struct IDamageable {
        virtual ~IDamageable() = default;
        virtual int hp() const = 0;
    };
    struct Body : Component, IDamageable {
        int hp() const override { return 7; }
    };
    auto root = GameObject::create("root");
    auto child = GameObject::create("child");
    child->transform().setParent(&root->transform());
    child->addComponent<Body>();
    auto viaInterface = root->getComponentInChildren<IDamageable>();
    ASSERT_NE(viaInterface, nullptr);
    EXPECT_EQ(viaInterface->hp(), 7);
    EXPECT_NE(child->getComponentInParent<Body>(), nullptr);
    // getComponent looks at the object alone; the Body on the child is reached only through the
    // InChildren variant.
    EXPECT_EQ(root->getComponent<Body>(), nullptr);
    child->setActive(false);
    // An inactive child is left out of the search unless the caller passes true.
    EXPECT_EQ(root->getComponentInChildren<Body>(), nullptr);
    EXPECT_NE(root->getComponentInChildren<Body>(true), nullptr);
}

TEST_F(GameObjectTest, ThrowingHookIsLoggedAndOthersStillRun) {
    struct Faulty : Component {
        void update() override { throw std::runtime_error("boom"); }
    };
    tests::LogCapture log;
    GameObject::create("faulty")->addComponent<Faulty>();
    auto fine = GameObject::create("fine")->addComponent<Recorder>(journal, "f");
    // The faulty component throws in the middle of the frame, yet the healthy one must reach two
    // updates in two frames.
    step(2);
    EXPECT_EQ(fine->updates, 2);
    EXPECT_TRUE(log.contains("boom"));
}

TEST_F(GameObjectTest, PersistentObjectsSurviveSceneUnload) {
    auto keep = GameObject::create("GameFramework");
    keep->setPersistent(true);
    auto drop = GameObject::create("level");
    scene.unloadNonPersistent();
    step();
    EXPECT_TRUE(keep->alive());
    // Checked after a step, when any deferred teardown from the unload has been carried out.
    EXPECT_FALSE(drop->alive());
    EXPECT_EQ(scene.find("GameFramework"), keep);
}

TEST_F(GameObjectTest, FindSkipsInactiveUnlessAsked) {
    auto ui = GameObject::create("Canvas");
    auto hidden = GameObject::create("UIRoot", false);
    hidden->transform().setParent(&ui->transform());
    // The search goes below the root objects, so UIRoot is missed here because it is inactive, not
    // because it is a child.
    EXPECT_EQ(scene.find("UIRoot"), nullptr);
    EXPECT_EQ(scene.find("UIRoot", true), hidden);
}

} // namespace
} // namespace engine
