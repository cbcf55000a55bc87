/*
 * Exercises HttpRequest end to end against a ContentServer that serves a temporary folder and can
 * be told to misbehave per path. The fixture writes the folder before a test starts its server, so
 * the same two files can be reached both by URL and by plain path. Requests run in the background,
 * so the tests go through wait(), which polls for the end and hands over the response. Faults are
 * set on the running server before the request that should meet them.
 */
#include "library/net/HttpRequest.h"

#include "tests/support/ContentServer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <thread>

namespace library {
namespace {

// Polls every 10 ms for at most 1000 rounds, so a stuck request fails the test after about ten
// seconds. The expectation is non-fatal: the response is read even when the request never
// finished, and the caller's own checks then run on it.
HttpResponse wait(const std::shared_ptr<HttpRequest>& request) {
    for (int i = 0; i < 1000 && !request->isDone(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(request->isDone());
    return request->response();
}

class HttpRequestTest : public ::testing::Test {
protected:
    HttpRequestTest() {
        std::filesystem::create_directories(dir.path() / "site" / "bundles");
        std::ofstream(dir.path() / "site" / "remoteFileListConfig.bytes") << "ui,bundles/ui.bundle,h\n";
        // 100000 bytes lies between the two bounds used below: over 4096, so it can be refused by
        // size, and under 1 << 20, so it can pass. The temporary stream closes at the end of the
        // statement, which puts the whole file on disk before a server reads it.
        std::ofstream(dir.path() / "site" / "bundles" / "ui.bundle") << std::string(100000, 'u');
    }
    tests::TempDir dir;
};

TEST_F(HttpRequestTest, FetchesFromALoopbackServer) {
    tests::ContentServer server(dir.path() / "site");
    ASSERT_TRUE(server.running());
    const auto list = wait(HttpRequest::get(server.baseUrl() + "/remoteFileListConfig.bytes", {}));
    EXPECT_TRUE(list.ok) << list.error;
    EXPECT_EQ(list.text(), "ui,bundles/ui.bundle,h\n");

    std::uint64_t lastSeen = 0;
    HttpRequest::Options options;
    options.timeout = std::chrono::seconds(5);
    // Keeps just the latest count, so the check after the transfer proves that the final report
    // covers the whole body.
    options.onProgress = [&lastSeen](std::uint64_t now, std::uint64_t) {
        lastSeen = now;
    };
    const auto bundle = wait(HttpRequest::get(server.baseUrl() + "/bundles/ui.bundle", options));
    EXPECT_TRUE(bundle.ok);
    EXPECT_EQ(bundle.body.size(), 100000u);
    EXPECT_EQ(lastSeen, 100000u);
}

TEST_F(HttpRequestTest, FailuresNeverCountAsABody) {
    // Faults are keyed by path, so each broken transfer gets its own copy. The original ui.bundle
    // stays without a fault for the case that is refused purely for its announced size.
    for (const char* copy : {"short.bundle", "longer.bundle", "endless.bundle"}) {
        std::filesystem::copy_file(dir.path() / "site" / "bundles" / "ui.bundle", dir.path() / "site" / copy);
    }
    tests::ContentServer server(dir.path() / "site");
    ASSERT_TRUE(server.running());
    server.fault("/short.bundle", "truncate");
    server.fault("/longer.bundle", "longer");
    server.fault("/endless.bundle", "endless");
    server.fault("/remoteFileListConfig.bytes", "500");
    struct Case {
        const char* what;
        std::string url;
        std::uint64_t maxBytes;
        const char* says;
    };
    const std::string site = server.baseUrl();
    const std::string local = (dir.path() / "site").string();
    // The bounds separate two refusals. With 4096 the announced 100000 bytes are already too many,
    // while the endless body is stopped only when the data itself passes 1 << 20 = 1048576 bytes.
    // The last case leaves its text empty because its wording is not pinned.
    const Case cases[] = {
        {"short body", site + "/short.bundle", 1 << 20, "ended after 50000 of the 100000 bytes announced"},
        {"longer body", site + "/longer.bundle", 1 << 20, "runs past the 100000 bytes announced"},
        {"announced beyond the bound", site + "/bundles/ui.bundle", 4096, "more than the 4096 allowed"},
        {"endless body", site + "/endless.bundle", 1 << 20, "runs past the 1048576 bytes allowed"},
        {"local file beyond the bound", local + "/bundles/ui.bundle", 4096, "more than the 4096 allowed"},
        {"local folder", local + "/bundles", 4096, "no file"},
        {"error status", site + "/remoteFileListConfig.bytes", 1 << 20, "HTTP status 500"},
        {"missing file", site + "/nothing.bundle", 1 << 20, "HTTP status 404"},
        {"not a web protocol", "file:///etc/hostname", 1 << 20, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HttpRequest::Options options;
        options.maxBytes = c.maxBytes;
        const auto response = wait(HttpRequest::get(c.url, options));
        EXPECT_FALSE(response.ok);
        EXPECT_TRUE(response.body.empty());
        EXPECT_FALSE(response.error.empty());
        // An empty text is found at position 0, so for the last case this holds for whatever
        // message came back, and the line above is what demands one.
        EXPECT_NE(response.error.find(c.says), std::string::npos) << response.error;
        // Even a body that overruns must not be counted past the bound.
        EXPECT_LE(response.received, c.maxBytes);
    }
    // The server goes down while its address is still known, so the next request meets a port
    // where nobody answers.
    server.stop();
    const auto down = wait(HttpRequest::get(server.baseUrl() + "/remoteFileListConfig.bytes", {}));
    EXPECT_FALSE(down.ok);
}

TEST_F(HttpRequestTest, APlainPathReadsTheLocalFile) {
    const auto found =
        wait(HttpRequest::get((dir.path() / "site" / "remoteFileListConfig.bytes").string(), {}));
    EXPECT_TRUE(found.ok);
    EXPECT_EQ(found.text(), "ui,bundles/ui.bundle,h\n");
    const auto missing = wait(HttpRequest::get((dir.path() / "site" / "none").string(), {}));
    EXPECT_FALSE(missing.ok);
}

TEST_F(HttpRequestTest, ABodyStreamsToItsSinkPieceByPiece) {
    tests::ContentServer server(dir.path() / "site");
    ASSERT_TRUE(server.running());
    for (const std::string& url : {server.baseUrl() + "/bundles/ui.bundle",
                                   (dir.path() / "site" / "bundles" / "ui.bundle").string()}) {
        SCOPED_TRACE(url);
        std::vector<std::uint8_t> taken;
        HttpRequest::Options options;
        // Exactly the size of the file: the bound is inclusive, and a body that just reaches it
        // still succeeds.
        options.maxBytes = 100000;
        options.onData = [&taken](std::span<const std::uint8_t> piece) {
            taken.insert(taken.end(), piece.begin(), piece.end());
            return true;
        };
        const auto response = wait(HttpRequest::get(url, options));
        EXPECT_TRUE(response.ok) << response.error;
        // With a sink the bytes go there instead of into the body, while received still counts
        // them.
        EXPECT_TRUE(response.body.empty());
        EXPECT_EQ(response.received, 100000u);
        EXPECT_EQ(taken, std::vector<std::uint8_t>(100000, 'u'));

        // A sink that refuses stops the transfer as failed.
        options.onData = [](std::span<const std::uint8_t>) {
            return false;
        };
        const auto refused = wait(HttpRequest::get(url, options));
        EXPECT_FALSE(refused.ok);
        EXPECT_NE(refused.error.find("could not be stored"), std::string::npos) << refused.error;
    }
}

TEST_F(HttpRequestTest, CancelStopsATransferThatReceivesNothing) {
    tests::ContentServer server(dir.path() / "site");
    ASSERT_TRUE(server.running());
    server.fault("/bundles/ui.bundle", "hang");
    const auto request = HttpRequest::get(server.baseUrl() + "/bundles/ui.bundle", {});
    // Gives the transfer time to get under way, so the cancel meets a request that is waiting for
    // data rather than one that has not begun.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(request->isDone());
    const auto cancelledAt = std::chrono::steady_clock::now();
    request->cancel();
    const auto response = wait(request);
    // A cancel has to break the wait for data itself, because the hanging server never sends
    // anything that would wake the transfer.
    EXPECT_LT(std::chrono::steady_clock::now() - cancelledAt, std::chrono::seconds(1));
    EXPECT_FALSE(response.ok);
    EXPECT_EQ(response.error, "cancelled");
}

// Quit: every transfer in flight stops, its thread is joined, and none calls back any more.
TEST_F(HttpRequestTest, CancelAllJoinsEveryRequestThreadAndSilencesTheirCallbacks) {
    tests::ContentServer server(dir.path() / "site");
    ASSERT_TRUE(server.running());
    server.fault("/remoteFileListConfig.bytes", "hang");
    server.fault("/bundles/ui.bundle", "slow");
    // Atomic because a completion callback may arrive on a request's thread while the test thread
    // reads the count.
    std::atomic<int> callbacks{0};
    HttpRequest::Options options;
    options.onComplete = [&callbacks](const HttpResponse&) {
        ++callbacks;
    };
    options.onData = [](std::span<const std::uint8_t>) {
        return true;
    };
    // One request waits without data and the other is receiving slowly, so cancelAll has to end
    // both kinds.
    const auto hanging = HttpRequest::get(server.baseUrl() + "/remoteFileListConfig.bytes", options);
    const auto slow = HttpRequest::get(server.baseUrl() + "/bundles/ui.bundle", options);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto quitAt = std::chrono::steady_clock::now();
    EXPECT_TRUE(HttpRequest::cancelAll(std::chrono::milliseconds(2000)));
    EXPECT_LT(std::chrono::steady_clock::now() - quitAt, std::chrono::seconds(1));
    // Checked without wait(): when cancelAll has returned true, both requests must already be
    // done.
    EXPECT_TRUE(hanging->isDone());
    EXPECT_TRUE(slow->isDone());
    EXPECT_EQ(callbacks.load(), 0);

    // Requests made after a quit work as usual.
    const auto later =
        wait(HttpRequest::get((dir.path() / "site" / "remoteFileListConfig.bytes").string(), {}));
    EXPECT_TRUE(later.ok);
}

} // namespace
} // namespace library
