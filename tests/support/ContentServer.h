#pragma once

#include <filesystem>
#include <string>

namespace tests {

// A real HTTP server on loopback (tests/support/content_server.py) serving `root`, started for
// one test and stopped when this goes out of scope.
class ContentServer final {
public:
    explicit ContentServer(std::filesystem::path root);
    ~ContentServer();
    ContentServer(const ContentServer&) = delete;
    ContentServer& operator=(const ContentServer&) = delete;

    bool running() const { return port > 0; }
    // "http://127.0.0.1:PORT", the content source base URL.
    std::string baseUrl() const;
    // Makes the next requests for `path` ("/bundles/ui.bundle") fail in the given way.
    void fault(const std::string& path, const std::string& kind);
    void stop();

private:
    std::filesystem::path root;
    int pid = -1;
    int port = 0;
};

} // namespace tests
