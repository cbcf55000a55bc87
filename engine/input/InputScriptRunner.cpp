/*
 * Steps through a parsed input script from the frame callback, holding one current step and its
 * wait counters between calls. Each check ends as waiting, done or failed: waiting returns to the
 * loop until the next frame, done moves on within the same frame, and failed stops the script and
 * asks the loop to quit. Pointer and key steps build a gesture and feed it to the loop over later
 * frames, while waits and expectations look at the scene again at each check. Failures meet in one
 * stored message, which also decides the result reported once the loop has stopped.
 */
#include "engine/input/InputScriptRunner.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Display.h"
#include "engine/platform/MainLoop.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <charconv>

namespace engine {
namespace {

using Kind = InputScriptStep::Kind;

// Frame deltas are floats: 30 deltas of 1/30 s may add up to a hair under a second.
constexpr double kSecondsSlack = 1e-6;

std::string describe(const InputScriptDuration& duration) {
    return duration.seconds ? fmt::format("{}s", duration.value) : fmt::format("{} frames", duration.value);
}

// A counter's label, such as the gold, read as a number; anything else is not at least anything.
bool readsAtLeast(const std::string& text, double least) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size() && value >= least;
}

// The index-th living object named `name` among `count` objects given by `at`.
template <class At>
std::shared_ptr<GameObject> nthNamed(std::size_t count, At at, std::string_view name, std::size_t index) {
    // The index drops only on a living object of the right name, because && evaluates it last. For
    // index 1 among A, B, A, the first A takes it to 0 and the second A is returned. Null and dead
    // entries are not counted.
    for (std::size_t i = 0; i < count; ++i) {
        auto object = at(i);
        if (object && object->alive() && object->name() == name && index-- == 0) {
            return object;
        }
    }
    return nullptr;
}

std::shared_ptr<GameObject> nthChild(const Transform& parent, std::string_view name, std::size_t index) {
    return nthNamed(
        parent.childCount(), [&](std::size_t i) { return parent.childObject(i); }, name, index);
}

} // namespace

InputScriptRunner::InputScriptRunner(std::vector<InputScriptStep> steps) : steps(std::move(steps)) {}

// Several steps can finish in one frame: an expectation that holds at once is followed directly by
// the next step. The loop leaves on the first step that has to wait.
void InputScriptRunner::afterFrame(MainLoop& loop, Display* display) {
    if (ended) {
        return;
    }
    while (current < steps.size()) {
        const InputScriptStep& step = steps[current];
        // A step's first check counts no time, since the frame just drawn passed before the step
        // began. A wait of 30 frames first checked in frame 100 therefore ends in frame 130.
        if (started) {
            ++framesWaited;
            secondsWaited += Time::unscaledDeltaTime();
        }
        started = true;
        const Progress progress = advance(step, loop, display);
        if (progress == Progress::Waiting) {
            return;
        }
        // Quit counts as a normal end even with steps left after it. Setting ended here keeps
        // finish() from reporting those as unfinished.
        if (progress == Progress::Failed || step.kind == Kind::Quit) {
            ended = true;
            loop.requestQuit();
            return;
        }
        // The counters and the gesture belong to one step. A finished gesture left here would make
        // a following click count as done without sending any input.
        ++current;
        started = false;
        framesWaited = 0;
        secondsWaited = 0;
        gesture.reset();
    }
    ended = true;
    loop.requestQuit();
}

bool InputScriptRunner::finish() {
    // Catches a loop that stopped for another reason, such as a closed window in the middle of a
    // wait. After a failed step ended is already set, so the first failure message is kept.
    if (!ended && current < steps.size()) {
        fail(steps[current], "the run stopped before this step was done");
    }
    ended = true;
    return !failed();
}

std::shared_ptr<GameObject> InputScriptRunner::findPath(const std::string& path) {
    if (!Scene::hasCurrent()) {
        return nullptr;
    }
    std::string_view rest = path;
    std::shared_ptr<GameObject> at;
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const auto name = InputScriptPathName::split(rest.substr(0, slash));
        // The last name needs its own case: npos + 1 wraps to 0, which would leave the rest
        // unchanged and the loop endless.
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        // Empty names are skipped, so "/A//B" resolves like "A/B". A path without names gives
        // null.
        if (name.name.empty()) {
            continue;
        }
        if (!at) {
            // The first name anywhere; its numbered siblings are those under the same parent.
            at = Scene::current().find(name.name, true);
            // Without a number the first object found is kept. With one, the count restarts among
            // the siblings of that object, or among the root objects when it has no parent, so the
            // result can be a different object.
            if (at && name.index) {
                const Transform* parent = at->transform().parent();
                const auto& roots = Scene::current().rootObjects();
                at = parent != nullptr
                         ? nthChild(*parent, name.name, *name.index)
                         : nthNamed(
                               roots.size(), [&](std::size_t i) { return roots[i]; }, name.name, *name.index);
            }
        } else {
            at = nthChild(at->transform(), name.name, name.index.value_or(0));
        }
        if (!at) {
            return nullptr;
        }
    }
    return at;
}

InputScriptRunner::Progress InputScriptRunner::advance(const InputScriptStep& step, MainLoop& loop,
                                                       Display* display) {
    switch (step.kind) {
    case Kind::Wait:
        return elapsed(step.duration) ? Progress::Done : Progress::Waiting;
    case Kind::WaitExists:
    case Kind::WaitActive:
        return waitFor(step);
    case Kind::Click:
    case Kind::Drag:
    case Kind::Key:
    case Kind::Type:
        // A gesture takes several checks: the first builds it and feeds its first input, later
        // ones feed the rest, and the last only sees that it has finished. A step after a click
        // thus sees the scene after the click was handled.
        if (!gesture) {
            return startGesture(step, loop);
        }
        // Done once the frame that handled the last event has run.
        if (gesture->finished()) {
            return Progress::Done;
        }
        gesture->feed(loop);
        return Progress::Waiting;
    case Kind::Screenshot:
        return screenshot(step, display);
    case Kind::ExpectText:
    case Kind::ExpectAtLeast:
        return expectText(step);
    case Kind::Remember:
        return remember(step);
    case Kind::ExpectStill:
    case Kind::ExpectMoved:
        return expectPlace(step);
    case Kind::Quit:
        return Progress::Done;
    }
    return Progress::Done;
}

InputScriptRunner::Progress InputScriptRunner::waitFor(const InputScriptStep& step) {
    const auto object = findPath(step.path);
    // The path is resolved anew at each check, so an object created during the wait is found. The
    // condition is tested before the timeout, so success on the last allowed frame still counts.
    if (object && (step.kind == Kind::WaitExists || object->activeInHierarchy())) {
        return Progress::Done;
    }
    if (!elapsed(step.duration)) {
        return Progress::Waiting;
    }
    fail(step, fmt::format("{} {} within {}", step.path, !object ? "did not appear" : "did not become active",
                           describe(step.duration)));
    return Progress::Failed;
}

InputScriptRunner::Progress InputScriptRunner::startGesture(const InputScriptStep& step, MainLoop& loop) {
    InputScript script;
    if (step.kind == Kind::Type) {
        script.text(step.text);
    } else if (step.kind == Kind::Key) {
        if (step.back) {
            script.back();
        } else {
            script.key(step.key);
        }
    } else {
        std::string why;
        // Both ends of a drag are resolved before any input is queued, so a missing target sends
        // nothing. The points stay fixed afterwards, even if the objects move. There is no waiting
        // here: a target that is absent or inactive now fails the step.
        const auto from = aim(step.from, why);
        const auto to = step.kind == Kind::Drag ? aim(step.to, why) : from;
        if (!from || !to) {
            fail(step, why);
            return Progress::Failed;
        }
        // The pointer comes to the point first, as a real mouse does.
        script.move(*from);
        if (step.kind == Kind::Click) {
            script.tap(*from);
        } else {
            script.drag(*from, *to, static_cast<int>(step.duration.value));
        }
    }
    gesture = std::move(script);
    gesture->feed(loop);
    return Progress::Waiting;
}

InputScriptRunner::Progress InputScriptRunner::expectText(const InputScriptStep& step) {
    const auto object = findPath(step.path);
    const auto label = object ? object->getComponent<Text>() : nullptr;
    if (label &&
        (step.kind == Kind::ExpectText ? label->text == step.text : readsAtLeast(label->text, step.number))) {
        return Progress::Done;
    }
    // With a duration of 0 frames this is already elapsed on the first check, so a mismatch fails
    // at once.
    if (!elapsed(step.duration)) {
        return Progress::Waiting;
    }
    if (!label) {
        fail(step, object ? step.path + " has no Text" : step.path + " does not exist");
    } else {
        fail(step, fmt::format("{} shows \"{}\"", step.path, label->text));
    }
    return Progress::Failed;
}

InputScriptRunner::Progress InputScriptRunner::remember(const InputScriptStep& step) {
    const auto object = findPath(step.path);
    if (!object) {
        fail(step, step.path + " does not exist");
        return Progress::Failed;
    }
    // Keyed by the path as written, so the later expectation must spell it the same way.
    // Remembering a path again replaces the earlier place. The stored pointer is weak and does not
    // keep the object alive.
    remembered[step.path] = {object, object->transform().position(), step.line};
    return Progress::Done;
}

InputScriptRunner::Progress InputScriptRunner::expectPlace(const InputScriptStep& step) {
    const auto found = remembered.find(step.path);
    if (found == remembered.end()) {
        fail(step, step.path + " was not remembered");
        return Progress::Failed;
    }
    const Remembered& noted = found->second;
    // Uses the noted object rather than looking up the path again, so a new object under the same
    // path does not stand in for one that is gone.
    const auto object = noted.object.lock();
    if (!object || !object->alive()) {
        fail(step, fmt::format("{}, remembered at line {}, is gone", step.path, noted.line));
        return Progress::Failed;
    }
    const Vector3 now = object->transform().position();
    const bool still = Vector3::Distance(now, noted.position) < kStillDistance;
    // Both kinds share this test: still and ExpectStill match, and so do moved and ExpectMoved. A
    // shift of 0.00005 counts as still, one of 0.5 as moved. Only ExpectMoved may wait for a
    // change.
    if (still == (step.kind == Kind::ExpectStill)) {
        return Progress::Done;
    }
    if (step.kind == Kind::ExpectMoved && !elapsed(step.duration)) {
        return Progress::Waiting;
    }
    fail(step, fmt::format("{} {} ({}, {}, {}) since line {}", step.path,
                           still ? "still stands at" : "moved to", now.x, now.y, now.z, noted.line));
    return Progress::Failed;
}

InputScriptRunner::Progress InputScriptRunner::screenshot(const InputScriptStep& step, Display* display) {
    if (display == nullptr) {
        fail(step, "no display to take a screenshot of");
        return Progress::Failed;
    }
    if (!display->saveScreenshot(step.path)) {
        fail(step, "the screenshot was not written");
        return Progress::Failed;
    }
    spdlog::info("screenshot written: {}", step.path);
    return Progress::Done;
}

std::optional<Vector2> InputScriptRunner::aim(const InputScriptTarget& target, std::string& why) const {
    if (target.isPoint) {
        return target.point;
    }
    const auto object = findPath(target.path);
    if (!object) {
        why = target.path + " does not exist";
        return std::nullopt;
    }
    if (!object->activeInHierarchy()) {
        why = target.path + " is not active";
        return std::nullopt;
    }
    if (const auto rect = object->getComponent<RectTransform>()) {
        // Corners 0 and 2 lie opposite each other, so their average is the centre: (100, 200) and
        // (300, 260) give (200, 230).
        const auto corners = rect->getWorldCorners();
        return (corners[0] + corners[2]) * 0.5f;
    }
    const auto camera = Camera::main();
    if (!camera) {
        why = "no camera shows " + target.path;
        return std::nullopt;
    }
    // A unit stands on its feet at the edge of its pick shape: aim at the shape's middle.
    const auto collider = object->getComponentInChildren<Collider>();
    const Vector3 world = collider ? collider->worldCenter() : object->transform().position();
    const Vector3 screen = camera->WorldToScreenPoint(world);
    // The depth test also rejects points behind the camera, which could otherwise project to a
    // position inside the window. The right and bottom limits are exclusive: with a width of 1280,
    // x = 1279.5 is in view and 1280 is not.
    const bool inView = screen.z >= camera->nearClipPlane && screen.z <= camera->farClipPlane &&
                        screen.x >= 0 && screen.y >= 0 &&
                        screen.x < static_cast<float>(camera->pixelWidth()) &&
                        screen.y < static_cast<float>(camera->pixelHeight());
    if (!inView) {
        why = fmt::format("{} is off screen, at ({}, {})", target.path, screen.x, screen.y);
        return std::nullopt;
    }
    return screen.xy();
}

// A zero duration has elapsed on the first check. The slack lets a wait of 1 s end on a sum such
// as 0.9999999 instead of taking one more frame.
bool InputScriptRunner::elapsed(const InputScriptDuration& duration) const {
    return duration.seconds ? secondsWaited + kSecondsSlack >= duration.value
                            : framesWaited >= duration.value;
}

// Only records and logs; the caller must return Failed to stop the run. The fixed prefix keeps the
// message non-empty, which failed() relies on.
void InputScriptRunner::fail(const InputScriptStep& step, const std::string& why) {
    failure = fmt::format("input script line {} ({}): {}", step.line, step.source, why);
    spdlog::error("{}", failure);
}

} // namespace engine
