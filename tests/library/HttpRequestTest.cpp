#include "library/net/HttpRequest.h"

#include "tests/support/ContentServer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

namespace library {
namespace {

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
    options.onProgress = [&lastSeen](std::uint64_t now, std::uint64_t) {
        lastSeen = now;
    };
    const auto bundle = wait(HttpRequest::get(server.baseUrl() + "/bundles/ui.bundle", options));
    EXPECT_TRUE(bundle.ok);
    EXPECT_EQ(bundle.body.size(), 100000u);
    EXPECT_EQ(lastSeen, 100000u);
}

TEST_F(HttpRequestTest, FailuresNeverCountAsABody) {
    tests::ContentServer server(dir.path() / "site");
    ASSERT_TRUE(server.running());
    server.fault("/bundles/ui.bundle", "truncate");
    server.fault("/remoteFileListConfig.bytes", "500");
    struct Case {
        const char* what;
        std::string url;
    };
    const Case cases[] = {
        {"short body", server.baseUrl() + "/bundles/ui.bundle"},
        {"error status", server.baseUrl() + "/remoteFileListConfig.bytes"},
        {"missing file", server.baseUrl() + "/nothing.bundle"},
        {"not a web protocol", "file:///etc/hostname"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto response = wait(HttpRequest::get(c.url, {}));
        EXPECT_FALSE(response.ok);
        EXPECT_TRUE(response.body.empty());
        EXPECT_FALSE(response.error.empty());
    }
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

} // namespace
} // namespace library
