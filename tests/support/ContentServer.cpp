/*
 * Forks a python3 child for the test's HTTP server and learns its port from a file the child
 * writes. The constructor waits for that port, baseUrl() builds on it, and stop(), which the
 * destructor calls too, ends and reaps the child. Faults travel through .faults.json in the served
 * folder.
 */
#include "tests/support/ContentServer.h"

#include <nlohmann/json.hpp>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace tests {

ContentServer::ContentServer(std::filesystem::path rootFolder) : root(std::move(rootFolder)) {
    const std::filesystem::path portFile = root.parent_path() / (root.filename().string() + ".port");
    // A port file left by an earlier run would be read by the loop below as this server's port.
    std::filesystem::remove(portFile);
    pid = fork();
    if (pid == 0) {
        // A test that dies (a sanitizer abort) must not leave its server holding CTest's pipes.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execlp("python3", "python3", TALLOWFEN_CONTENT_SERVER, "--root", root.c_str(), "--port-file",
               portFile.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    // Waits up to 200 * 25 ms = 5 s; after that the port stays 0 and running() is false.
    for (int i = 0; i < 200 && port == 0; ++i) {
        std::ifstream in(portFile);
        if (!(in >> port)) {
            port = 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
    }
}

ContentServer::~ContentServer() {
    stop();
}

void ContentServer::stop() {
    if (pid > 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        pid = -1;
    }
}

std::string ContentServer::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port);
}

void ContentServer::fault(const std::string& path, const std::string& kind) {
    nlohmann::json faults = nlohmann::json::object();
    std::ifstream in(root / ".faults.json");
    if (in) {
        // With exceptions off, broken JSON gives a discarded value, which is no object, so the
        // faults start empty again.
        faults = nlohmann::json::parse(in, nullptr, false);
        if (!faults.is_object()) {
            faults = nlohmann::json::object();
        }
    }
    faults[path] = kind;
    std::ofstream(root / ".faults.json") << faults.dump();
}

} // namespace tests
