#pragma once

#include "engine/platform/Display.h"
#include "engine/platform/SdlHandles.h"

namespace engine {

// A resizable desktop window with a vsynced renderer, hardware-accelerated where the system has
// it; the software fallback has no vsync, and the main loop paces its frames instead.
class WindowDisplay final : public Display {
public:
    // Null with `error` naming --headless when there is no display to open a window on.
    static std::unique_ptr<Display> create(const DisplayOptions& options, std::string& error);
    ~WindowDisplay() override;

    Renderer& renderer() override { return *frame; }
    void present() override;
    int width() const override;
    int height() const override;
    bool headless() const override { return false; }
    bool vsync() const override;

private:
    WindowDisplay(std::unique_ptr<SdlContext> sdl, WindowHandle window, std::unique_ptr<Renderer> frame);

    WindowHandle window;
    std::unique_ptr<Renderer> frame; // declared after the window it draws into
};

} // namespace engine
