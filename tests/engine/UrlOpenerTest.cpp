/*
 * Checks which links the opener passes on and what it does with them when no browser is to be
 * used. One test puts a receiver in place to collect the links, the other leaves it out and reads
 * the log.
 */
#include "engine/platform/UrlOpener.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class UrlOpenerTest : public ::testing::Test {
protected:
    // The receiver is static state and refers to a local vector of the test, so it must be removed
    // before the next test opens a link.
    void TearDown() override { UrlOpener::reset(); }
};

TEST_F(UrlOpenerTest, OnlyWebLinksAreHandedOn) {
    struct Case {
        const char* url;
        bool opened;
    };
    for (const Case& c :
         {Case{"https://games.example/one", true}, Case{"http://games.example/two", true},
          Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false}, Case{"https://", false},
          Case{"", false}, Case{" https://games.example", false}, Case{"HTTPS-lookalike://x", false}}) {
        SCOPED_TRACE(c.url);
        std::vector<std::string> received;
        UrlOpener::setReceiver([&received](const std::string& url) { received.push_back(url); });
        EXPECT_EQ(UrlOpener::open(c.url), c.opened);
        // A refused link must not reach the receiver at all, whatever open() returns.
        EXPECT_EQ(received.size(), c.opened ? 1u : 0u);
    }
}

TEST_F(UrlOpenerTest, HeadlessOnlyLogsTheLink) {
    tests::LogCapture log;
    // Still returns true: the link was accepted, though it is only logged.
    EXPECT_TRUE(UrlOpener::open("https://games.example/one"));
    EXPECT_TRUE(log.contains("headless: the link https://games.example/one is not opened in a browser"));
}

} // namespace
} // namespace engine
