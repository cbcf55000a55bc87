#pragma once

#include "engine/math/Vector2.h"
#include "engine/platform/PlatformEvent.h"

#include <string>
#include <vector>

namespace engine {

class MainLoop;

// Platform events scheduled by frame, for tests and headless demos: the same path into Input as
// a real display's. Built with chained calls at a cursor that wait() and the multi-frame
// helpers move on; frame 0 is the first frame fed:
//   script.press({100, 200}).wait(2).move({150, 200}).wait(1).release({150, 200});
//   script.run(loop);
// Pointer 0 is the mouse (buttons in SDL numbering, 1 left), pointers 1 and up are fingers.
class InputScript final {
public:
    static constexpr int kLeft = 1;

    InputScript& wait(int frames);
    InputScript& press(Vector2 point, int pointerId = 0, int button = kLeft);
    InputScript& move(Vector2 point, int pointerId = 0);
    InputScript& release(Vector2 point, int pointerId = 0, int button = kLeft);
    // Press now, release on the next frame, where the cursor stays.
    InputScript& tap(Vector2 point, int pointerId = 0);
    // Press at `from`, then one move a frame along the straight line, reaching `to` after
    // `frames` frames, and release there in that frame; the cursor stays on the release.
    InputScript& drag(Vector2 from, Vector2 to, int frames, int pointerId = 0);
    InputScript& keyDown(int key);
    InputScript& keyUp(int key);
    // Down now, up on the next frame, where the cursor stays.
    InputScript& key(int key);
    InputScript& wheel(Vector2 steps);
    InputScript& back();
    // Typed characters, as the keyboard and input method report them, in one frame.
    InputScript& text(const std::string& typed);

    // Injects the events of the next frame into `loop`; call once before each loop.frame().
    void feed(MainLoop& loop);
    // Feeds and runs frames until the last scheduled event has been handled.
    void run(MainLoop& loop, float delta);
    bool finished() const { return next == events.size(); }

private:
    struct Scheduled {
        int frame;
        PlatformEvent event;
    };
    InputScript& schedule(int frame, PlatformEvent event);
    static PlatformEvent pointer(PlatformEvent::Kind kind, Vector2 point, int pointerId, int button);

    std::vector<Scheduled> events; // by frame, then in the order they were added
    int cursor = 0;
    int fed = 0;
    std::size_t next = 0;
};

} // namespace engine
