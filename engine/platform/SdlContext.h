#pragma once

#include <memory>
#include <string>

namespace engine {

// Brings up SDL (video and events, audio when asked), SDL2_image for PNG and SDL2_ttf for the
// lifetime of one display; everything made with them must be freed before it goes.
class SdlContext final {
public:
    // Null with `error` set when a library fails to start.
    static std::unique_ptr<SdlContext> create(bool audio, std::string& error);
    ~SdlContext();
    SdlContext(const SdlContext&) = delete;
    SdlContext& operator=(const SdlContext&) = delete;

private:
    explicit SdlContext(unsigned subsystems) : subsystems(subsystems) {}

    unsigned subsystems;
    bool image = false;
    bool ttf = false;
};

} // namespace engine
