/*
 * Runs a python3 socket peer as a child process and exchanges data with it through its command
 * line and two files in the test's folder. The bytes to send go out as hex arguments, the port
 * comes back in peer.port, and the bytes the peer read come back as hex in peer.received. The
 * destructor terminates and reaps the child.
 */
#include "tests/support/FramePeer.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

namespace tests {
namespace {

std::string toHex(const std::vector<std::uint8_t>& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const std::uint8_t byte : bytes) {
        // High half first: 0xA3 becomes "a3", the order received() reads back.
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xF];
    }
    return hex;
}

// Polls for a file another process writes by renaming it into place.
template <class Read>
bool awaitFile(const std::filesystem::path& path, Read read) {
    // At most 400 * 25 ms = 10 s of waiting. A file that opens but that `read` refuses is tried
    // again.
    for (int i = 0; i < 400; ++i) {
        std::ifstream in(path);
        if (in && read(in)) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return false;
}

} // namespace

FramePeer::FramePeer(const std::filesystem::path& folder, int expect,
                     const std::vector<std::vector<std::uint8_t>>& chunks, bool hold)
    : receivedFile(folder / "peer.received") {
    const std::filesystem::path portFile = folder / "peer.port";
    std::vector<std::string> args = {"python3",  TALLOWFEN_FRAME_PEER,  "--port-file",
                                     portFile,   "--received",          receivedFile,
                                     "--expect", std::to_string(expect)};
    for (const auto& chunk : chunks) {
        args.push_back("--chunk");
        args.push_back(toHex(chunk));
    }
    if (hold) {
        args.push_back("--hold");
    }
    // The pointers refer to the strings in `args`, so they are taken only once `args` is complete:
    // another push_back could move the strings.
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    pid = fork();
    if (pid == 0) {
        // A test that dies must not leave its peer holding CTest's pipes.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execvp("python3", argv.data());
        _exit(127);
    }
    // After a timeout `listening` is 0, which port() reports.
    awaitFile(portFile, [&](std::ifstream& in) { return static_cast<bool>(in >> listening); });
}

FramePeer::~FramePeer() {
    if (pid > 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
}

std::vector<std::uint8_t> FramePeer::received() const {
    std::string hex;
    // The peer renames the file into place, so once it opens it is complete.
    if (!awaitFile(receivedFile, [&](std::ifstream& in) {
            hex.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            return true;
        })) {
        return {};
    }
    std::vector<std::uint8_t> bytes;
    // Two digits make a byte: "0aff" gives 10 and 255. A lone last digit is dropped.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

} // namespace tests
