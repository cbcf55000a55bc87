/*
 * Exercises a static table that maps event names to ordered lists of handlers. addListener
 * appends, removeListener takes out the latest equal handler, and dispatchEvent calls a snapshot
 * of the list in order with one payload passed by reference. Handlers compare by target and
 * operation, not by identity, so code can unregister with a freshly built one. Destroyed
 * components are skipped at call time but stay listed. The tests record calls in traces or
 * counters, so order and repeats are visible.
 */
#include "library/events/EventCenter.h"

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace library {
namespace {

class EventCenterTest : public ::testing::Test {
protected:
    // The table outlives each test and its handlers point at locals of a test, so it is emptied on
    // both sides.
    void SetUp() override { EventCenter::clearup(); }
    void TearDown() override { EventCenter::clearup(); }
};

// Records every call in one shared trace, so tests can check order across handlers.
struct Recorder {
    std::string label;
    std::vector<std::string>* trace;
    void on(const std::string& eventName, std::any&) { trace->push_back(label + ":" + eventName); }
    void other(const std::string&, std::any&) {}
    // Builds a new handler on each call; equality by object and method makes any of them usable
    // for removal.
    EventHandler handler() { return EventHandler::member(this, &Recorder::on); }
};

struct Screen {
    virtual ~Screen() = default;
    // Writes a different word from the override, so a test can see whether the virtual call
    // reached the derived class.
    virtual void langChangeFun(const std::string&, std::any&) { relabelled = "base"; }
    std::string relabelled;
};

struct ShopScreen final : Screen {
    void langChangeFun(const std::string&, std::any&) override { relabelled = "shop"; }
};

// Comes first among the bases of MixedScreen and has data and a virtual destructor, so the Screen
// part lies at a different address from the whole object.
struct Mixin {
    virtual ~Mixin() = default;
    int padding = 0;
};

struct MixedScreen final : Mixin, Screen {};

void freeHandler(const std::string&, std::any&) {}
void otherFreeHandler(const std::string&, std::any&) {}

TEST_F(EventCenterTest, DuplicatesRunTwiceAndRemovalTakesTheLatestEqualOne) {
    std::vector<std::string> trace;
    Recorder a{"a", &trace};
    Recorder b{"b", &trace};
    EventCenter::addListener("goldChange", a.handler());
    EventCenter::addListener("goldChange", b.handler());
    EventCenter::addListener("goldChange", a.handler());

    EventCenter::dispatchEvent("goldChange");
    EXPECT_EQ(trace, (std::vector<std::string>{"a:goldChange", "b:goldChange", "a:goldChange"}));

    trace.clear();
    // The list is a, b, a; removal takes the last a, which leaves a, b. Taking the first would
    // leave b, a.
    EventCenter::removeListener("goldChange", a.handler());
    EventCenter::dispatchEvent("goldChange");
    EXPECT_EQ(trace, (std::vector<std::string>{"a:goldChange", "b:goldChange"}));

    EventCenter::removeListener("goldChange", a.handler());
    EventCenter::removeListener("goldChange", b.handler());
    EXPECT_EQ(EventCenter::listenerCount("goldChange"), 0u);
    trace.clear();
    EventCenter::dispatchEvent("goldChange");
    EXPECT_TRUE(trace.empty());
}

TEST_F(EventCenterTest, RemovingWhatWasNeverAddedChangesNothing) {
    std::vector<std::string> trace;
    Recorder a{"a", &trace};
    Recorder b{"b", &trace};
    // Each removal misses for a different reason: unknown event, other object, other method, and
    // an event name that differs only in case.
    EventCenter::removeListener("never", a.handler());
    EventCenter::addListener("life_change", a.handler());
    EventCenter::removeListener("life_change", b.handler());
    EventCenter::removeListener("life_change", EventHandler::member(&a, &Recorder::other));
    EventCenter::removeListener("Life_change", a.handler());
    EventCenter::dispatchEvent("life_change");
    EXPECT_EQ(trace, (std::vector<std::string>{"a:life_change"}));
    EXPECT_EQ(EventCenter::listenerCount("never"), 0u);
}

TEST_F(EventCenterTest, PayloadIsSharedAndChangesReachLaterHandlers) {
    std::vector<int> seen;
    bool sawEmpty = false;
    EventCenter::addListener("empty",
                             EventHandler::keyed(this, "empty", [&](const std::string&, std::any& data) {
                                 sawEmpty = !data.has_value();
                             }));
    // The owner is the same for both count listeners, so their keys keep them distinct.
    EventCenter::addListener("count",
                             EventHandler::keyed(this, "first", [&](const std::string&, std::any& data) {
                                 seen.push_back(std::any_cast<int>(data));
                                 // The payload is a reference, so the next handler reads 42 where
                                 // this one read 41.
                                 data = std::any_cast<int>(data) + 1;
                             }));
    EventCenter::addListener("count",
                             EventHandler::keyed(this, "second", [&](const std::string&, std::any& data) {
                                 seen.push_back(std::any_cast<int>(data));
                             }));
    EventCenter::dispatchEvent("empty");
    EventCenter::dispatchEvent("count", 41);
    EventCenter::dispatchEvent("nobody listens", std::string("ignored"));
    EXPECT_TRUE(sawEmpty);
    EXPECT_EQ(seen, (std::vector<int>{41, 42}));
}

TEST_F(EventCenterTest, DispatchRunsTheListAsItWasWhenItBegan) {
    std::vector<std::string> trace;
    Recorder late{"late", &trace};
    Recorder removed{"removed", &trace};
    const EventHandler self = EventHandler::keyed(&trace, "self", [&](const std::string&, std::any&) {
        trace.push_back("self");
        // Equality looks at owner and key only, so an empty callable is enough to remove the
        // running handler.
        EventCenter::removeListener("waveChange", EventHandler::keyed(&trace, "self", {}));
        EventCenter::removeListener("waveChange", removed.handler());
        EventCenter::addListener("waveChange", late.handler());
    });
    EventCenter::addListener("waveChange", self);
    EventCenter::addListener("waveChange", removed.handler());

    EventCenter::dispatchEvent("waveChange");
    // The handler labelled "removed" still runs because the running dispatch keeps its list, and
    // "late" has to wait for the next one.
    EXPECT_EQ(trace, (std::vector<std::string>{"self", "removed:waveChange"}));

    trace.clear();
    EventCenter::dispatchEvent("waveChange");
    EXPECT_EQ(trace, (std::vector<std::string>{"late:waveChange"}));
}

TEST_F(EventCenterTest, NestedDispatchFinishesBeforeTheOuterOneGoesOn) {
    std::vector<std::string> trace;
    Recorder inner{"inner", &trace};
    Recorder after{"after", &trace};
    int depth = 0;
    EventCenter::addListener("levelChange",
                             EventHandler::keyed(this, "outer", [&](const std::string&, std::any&) {
                                 trace.push_back("outer");
                                 // Only the first run dispatches again; the inner levelChange sees
                                 // depth 1 and goes on, which stops endless recursion.
                                 if (depth++ == 0) {
                                     EventCenter::dispatchEvent("star_change");
                                     EventCenter::dispatchEvent("levelChange");
                                 }
                             }));
    EventCenter::addListener("levelChange", after.handler());
    EventCenter::addListener("star_change", inner.handler());
    EventCenter::dispatchEvent("levelChange");
    // The first "after" comes from the inner levelChange, the second from the outer one resuming.
    EXPECT_EQ(trace, (std::vector<std::string>{"outer", "inner:star_change", "outer", "after:levelChange",
                                               "after:levelChange"}));
}

TEST_F(EventCenterTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    tests::LogCapture log;
    std::vector<std::string> trace;
    Recorder before{"before", &trace};
    Recorder after{"after", &trace};
    EventCenter::addListener("goldChange", before.handler());
    EventCenter::addListener("goldChange",
                             EventHandler::keyed(this, "broken", [](const std::string&, std::any&) {
                                 throw std::runtime_error("label missing");
                             }));
    EventCenter::addListener("goldChange", after.handler());

    EventCenter::dispatchEvent("goldChange");
    EventCenter::dispatchEvent("goldChange");
    EXPECT_EQ(trace, (std::vector<std::string>{"before:goldChange", "after:goldChange", "before:goldChange",
                                               "after:goldChange"}));
    // One log entry per dispatch, two in all, and the throwing handler stays registered, so it
    // fails again each time.
    EXPECT_EQ(log.count("goldChange"), 2u);
    EXPECT_TRUE(log.contains("label missing"));
    EXPECT_EQ(EventCenter::listenerCount("goldChange"), 3u);
}

TEST_F(EventCenterTest, HandlersAreEqualForTheSameTargetAndOperation) {
    std::vector<std::string> trace;
    Recorder a{"a", &trace};
    Recorder b{"b", &trace};
    ShopScreen shop;
    ShopScreen otherShop;
    MixedScreen mixed;
    // The conversion shifts the pointer to the Screen part; equality still has to hold although
    // the two raw addresses differ.
    Screen* mixedAsScreen = &mixed;
    int ownerA = 0;
    int ownerB = 0;
    struct Case {
        const char* name;
        EventHandler left;
        EventHandler right;
        bool equal;
    };
    // Unequal pairs differ in one thing at a time: object, method, function, owner or key. The
    // last pair is the exception: it sets a function against a key with a null owner, so handlers
    // of different kinds must not match by chance.
    const Case cases[] = {
        {"same object and method", a.handler(), a.handler(), true},
        {"same object, other method", a.handler(), EventHandler::member(&a, &Recorder::other), false},
        {"other object, same method", a.handler(), b.handler(), false},
        {"virtual operation made twice", EventHandler::member(&shop, &Screen::langChangeFun),
         EventHandler::member(&shop, &Screen::langChangeFun), true},
        {"virtual operation, other object", EventHandler::member(&shop, &Screen::langChangeFun),
         EventHandler::member(&otherShop, &Screen::langChangeFun), false},
        {"base and derived pointer to one object", EventHandler::member(&mixed, &Screen::langChangeFun),
         EventHandler::member(mixedAsScreen, &Screen::langChangeFun), true},
        {"same free function", EventHandler::function(&freeHandler), EventHandler::function(&freeHandler),
         true},
        {"other free function", EventHandler::function(&freeHandler),
         EventHandler::function(&otherFreeHandler), false},
        {"same owner and key", EventHandler::keyed(&ownerA, "k", {}), EventHandler::keyed(&ownerA, "k", {}),
         true},
        {"same owner, other key", EventHandler::keyed(&ownerA, "k", {}),
         EventHandler::keyed(&ownerA, "j", {}), false},
        {"other owner, same key", EventHandler::keyed(&ownerA, "k", {}),
         EventHandler::keyed(&ownerB, "k", {}), false},
        {"function and key", EventHandler::function(&freeHandler), EventHandler::keyed(nullptr, "k", {}),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.left == c.right, c.equal);
        // Compared both ways round, since equality has to be symmetric.
        EXPECT_EQ(c.right == c.left, c.equal);
    }
}

TEST_F(EventCenterTest, VirtualHandlerRunsTheOverrideAndRemovesWithAFreshHandler) {
    ShopScreen shop;
    // Registered through the base method pointer, but the call is virtual and runs ShopScreen's
    // override.
    EventCenter::addListener("languageChangeEvent", EventHandler::member(&shop, &Screen::langChangeFun));
    EventCenter::dispatchEvent("languageChangeEvent");
    EXPECT_EQ(shop.relabelled, "shop");
    EventCenter::removeListener("languageChangeEvent", EventHandler::member(&shop, &Screen::langChangeFun));
    EXPECT_EQ(EventCenter::listenerCount("languageChangeEvent"), 0u);
}

TEST_F(EventCenterTest, HandlerOfASharedTargetThatIsGoneIsSkipped) {
    // The handler is made from a raw pointer, so shared ownership has to be discoverable from the
    // object itself.
    struct Listener : std::enable_shared_from_this<Listener> {
        int calls = 0;
        void on(const std::string&, std::any&) { ++calls; }
    };
    auto listener = std::make_shared<Listener>();
    std::weak_ptr<Listener> watch = listener;
    EventCenter::addListener("towerNum_change", EventHandler::member(listener.get(), &Listener::on));
    EventCenter::dispatchEvent("towerNum_change");
    EXPECT_EQ(listener->calls, 1);
    listener.reset();
    // Proves that the registered handler does not keep its target alive.
    EXPECT_TRUE(watch.expired());
    // There is nothing left to count, so the check is that this dispatch does not touch the freed
    // listener.
    EventCenter::dispatchEvent("towerNum_change");
}

// A unit killed during a dispatch, or earlier while lists still hold it, hears nothing more.
TEST_F(EventCenterTest, HandlerOfADestroyedComponentIsNotCalled) {
    struct Unit : engine::Component {
        int calls = 0;
        std::shared_ptr<engine::GameObject> victim;
        void on(const std::string&, std::any&) {
            ++calls;
            // Only killer is given a victim; tower passes a null pointer here.
            engine::GameObject::destroy(victim);
        }
    };
    engine::Scene scene;
    auto killer = engine::GameObject::create("killer")->addComponent<Unit>();
    auto victim = engine::GameObject::create("victim")->addComponent<Unit>();
    auto tower = engine::GameObject::create("tower")->addComponent<Unit>();
    killer->victim = victim->gameObjectPtr();
    // Order matters: killer runs first and destroys victim before its turn comes in the same
    // dispatch.
    for (const auto& unit : {killer, victim, tower}) {
        EventCenter::addListener("statusChange", EventHandler::member(unit.get(), &Unit::on));
    }
    EventCenter::dispatchEvent("statusChange");
    EXPECT_EQ(killer->calls, 1);
    EXPECT_EQ(victim->calls, 0) << "destroyed earlier in the same dispatch";
    EXPECT_EQ(tower->calls, 1);

    // The game object is not destroyed here, so the handler has to check the component's own
    // state, not just its object's.
    engine::Component::destroy(tower);
    EventCenter::dispatchEvent("statusChange");
    EXPECT_EQ(tower->calls, 1) << "the component alone was destroyed";
    // Carries out the pending teardown while the test's pointers still hold the components, which
    // is why calls can still be read.
    scene.endOfFrame();
    EventCenter::dispatchEvent("statusChange");
    EXPECT_EQ(victim->calls + tower->calls, 1) << "torn down and still held";
    EXPECT_EQ(killer->calls, 3);
    // Skipping does not unregister: the handlers of victim and tower are still counted.
    EXPECT_EQ(EventCenter::listenerCount("statusChange"), 3u);
}

TEST_F(EventCenterTest, ClearupEmptiesTheTable) {
    std::vector<std::string> trace;
    Recorder a{"a", &trace};
    EventCenter::addListener("x", a.handler());
    EventCenter::addListener("y", a.handler());
    EventCenter::clearup();
    EventCenter::dispatchEvent("x");
    EXPECT_EQ(EventCenter::listenerCount("y"), 0u);
    EventCenter::addListener("x", a.handler());
    EventCenter::dispatchEvent("x");
    // One entry shows that the first registration was gone and that the table works again after
    // clearing.
    EXPECT_EQ(trace, (std::vector<std::string>{"a:x"}));
}

} // namespace
} // namespace library
