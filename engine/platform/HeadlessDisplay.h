#pragma once

#include "engine/platform/Display.h"
#include "engine/platform/SdlHandles.h"

namespace engine {

// Draws in software into an off-screen ARGB surface, for --headless runs and tests: no window,
// no display server, silent audio, and screenshots still work.
class HeadlessDisplay final : public Display {
public:
    static std::unique_ptr<Display> create(const DisplayOptions& options, std::string& error);
    ~HeadlessDisplay() override;

    Renderer& renderer() override { return *frame; }
    void present() override;
    int width() const override;
    int height() const override;
    bool headless() const override { return true; }

private:
    HeadlessDisplay(std::unique_ptr<SdlContext> sdl, SurfaceHandle surface, std::unique_ptr<Renderer> frame);

    SurfaceHandle surface;
    std::unique_ptr<Renderer> frame; // declared after the surface it draws into
};

} // namespace engine
