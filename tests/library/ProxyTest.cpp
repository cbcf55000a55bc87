/*
 * Checks which events reach a proxy and for how long. Each test builds a RecordingProxy through
 * Proxy::create, which registers it for the names from getEventTypes, sends events, and compares
 * the strings that receive stored or the listener counts in EventCenter. That registry is static,
 * so the fixture clears it after each test to keep one test's listeners out of the next.
 */
#include "library/net/Proxy.h"

#include "library/events/EventCenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace library {
namespace {

class RecordingProxy final : public Proxy {
public:
    explicit RecordingProxy(std::vector<std::string> names) : names(std::move(names)) {}
    std::vector<std::string> getEventTypes() const override { return names; }
    void receive(const std::string& eventName, std::any& data) override {
        // The cast throws std::bad_any_cast unless the payload is exactly a std::string, which is
        // why the tests wrap each literal before dispatching it.
        received->push_back(eventName + "=" + std::any_cast<std::string>(data));
    }
    std::vector<std::string> names;
    // Outlives the proxy, so a test can see it was not called after its end.
    std::shared_ptr<std::vector<std::string>> received = std::make_shared<std::vector<std::string>>();
};

class ProxyTest : public ::testing::Test {
protected:
    void TearDown() override { EventCenter::clearup(); }
};

TEST_F(ProxyTest, ReceivesExactlyItsEvents) {
    struct Case {
        const char* name;
        std::vector<std::string> types;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"no names", {}, {}},
        {"one name", {"a"}, {"a=a"}},
        {"two names", {"c", "a"}, {"a=a", "c=c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto proxy = Proxy::create<RecordingProxy>(c.types);
        for (const char* event : {"a", "b", "c"}) {
            EventCenter::dispatchEvent(event, std::string(event));
        }
        // The order comes from the dispatches, not from the names: {"c", "a"} still records "a=a"
        // before "c=c".
        EXPECT_EQ(*proxy->received, c.expected);
        // This drops the last reference, so the zero counts below show that destruction alone
        // unregisters the proxy.
        proxy.reset();
        for (const char* event : {"a", "b", "c"}) {
            EXPECT_EQ(EventCenter::listenerCount(event), 0u) << event;
        }
    }
}

TEST_F(ProxyTest, InitAgainRegistersOnceAndClearRemoves) {
    auto proxy = Proxy::create<RecordingProxy>(std::vector<std::string>{"a"});
    // create has already registered the handler, so a count of 2 here would mean that a repeated
    // init adds a second one.
    proxy->init();
    EXPECT_EQ(EventCenter::listenerCount("a"), 1u);
    proxy->clear();
    EXPECT_EQ(EventCenter::listenerCount("a"), 0u);
}

TEST_F(ProxyTest, ADestroyedProxyIsNotCalledByTheDispatchUnderWay) {
    std::shared_ptr<RecordingProxy> proxy;
    // Runs before the proxy's handler, which the dispatch's list still holds.
    EventCenter::addListener(
        "a", EventHandler::keyed(this, "kill", [&](const std::string&, std::any&) { proxy.reset(); }));
    proxy = Proxy::create<RecordingProxy>(std::vector<std::string>{"a"});
    // Sharing the list keeps it readable after the kill listener has destroyed the proxy during
    // the dispatch.
    const auto received = proxy->received;
    EventCenter::dispatchEvent("a", std::string("a"));
    EXPECT_TRUE(received->empty());
    // The one listener left is the keyed "kill" handler; the proxy's own is gone.
    EXPECT_EQ(EventCenter::listenerCount("a"), 1u);
}

TEST_F(ProxyTest, DispatchesThroughTheEventCentre) {
    auto proxy = Proxy::create<RecordingProxy>(std::vector<std::string>{"a"});
    proxy->dispatchEvent("a", std::string("x"));
    EXPECT_EQ(*proxy->received, (std::vector<std::string>{"a=x"}));
}

} // namespace
} // namespace library
