#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tests {

// A socket peer on loopback (tests/support/frame_peer.py) for one connection: it reads
// `expect` bytes from the client, sends `chunks` one by one and closes, when `hold` only after
// the client has. Stopped when this goes out of scope; it also ends by itself within seconds.
class FramePeer final {
public:
    FramePeer(const std::filesystem::path& folder, int expect,
              const std::vector<std::vector<std::uint8_t>>& chunks, bool hold = false);
    ~FramePeer();
    FramePeer(const FramePeer&) = delete;
    FramePeer& operator=(const FramePeer&) = delete;

    // 0 when the peer did not start.
    int port() const { return listening; }
    // What the client sent, once the peer has read `expect` bytes or the connection ended;
    // waits a bounded while for that, empty after it.
    std::vector<std::uint8_t> received() const;

private:
    std::filesystem::path receivedFile;
    int pid = -1;
    int listening = 0;
};

} // namespace tests
