#pragma once

#include "engine/input/InputScript.h"
#include "engine/input/InputScriptStep.h"
#include "engine/math/Vector3.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Display;
class GameObject;
class MainLoop;

// Runs the steps of a test script against the running game, one check per rendered frame.
// Pointer and key input goes in through the main loop as the platform's would: a click on a
// world object presses where the main camera shows it, so picking decides what is hit, as for
// a real pointer; a UI object is pressed at its rect's centre. A step that fails (a wait timed
// out, an expectation not met, an object missing) logs one line naming the step and quits the
// run; the end of the script quits it too.
class InputScriptRunner final {
public:
    explicit InputScriptRunner(std::vector<InputScriptStep> steps);

    // Call once per rendered frame, after it is drawn and before it is presented (screenshots
    // take the frame as drawn); queues input for the next frame.
    void afterFrame(MainLoop& loop, Display* display);
    // Call once the loop has stopped. False when the script failed, or stopped before its end.
    bool finish();

    bool failed() const { return !failure.empty(); }
    // The failing step and why, as logged.
    const std::string& failureMessage() const { return failure; }

    // The object at a scene path: the first name is looked up anywhere in the current scene
    // (inactive objects included), the rest as children under it; NAME#k takes the k-th of the
    // siblings so named (for the first name: of the first one found). Null when there is none.
    static std::shared_ptr<GameObject> findPath(const std::string& path);

private:
    enum class Progress { Waiting, Done, Failed };

    Progress advance(const InputScriptStep& step, MainLoop& loop, Display* display);
    Progress waitFor(const InputScriptStep& step);
    Progress startGesture(const InputScriptStep& step, MainLoop& loop);
    Progress expectText(const InputScriptStep& step);
    Progress remember(const InputScriptStep& step);
    Progress expectPlace(const InputScriptStep& step);
    Progress screenshot(const InputScriptStep& step, Display* display);
    // The window point a pointer aims at, or nullopt with `why` set.
    std::optional<Vector2> aim(const InputScriptTarget& target, std::string& why) const;
    bool elapsed(const InputScriptDuration& duration) const;
    void fail(const InputScriptStep& step, const std::string& why);

    // An object a `remember` step noted, and where it stood then.
    struct Remembered {
        std::weak_ptr<GameObject> object;
        Vector3 position;
        int line = 0;
    };
    // Closer than this counts as the same place.
    static constexpr float kStillDistance = 1e-4f;

    std::vector<InputScriptStep> steps;
    std::map<std::string, Remembered> remembered;
    std::size_t current = 0;
    bool ended = false;
    std::string failure;

    // The current step's progress.
    bool started = false;
    int framesWaited = 0;
    double secondsWaited = 0;
    std::optional<InputScript> gesture;
};

} // namespace engine
