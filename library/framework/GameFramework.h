#pragma once

#include "library/framework/FrameworkServices.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace library {

// The library's entry point. The start-up object calls init once, then update every rendered
// frame and quit at the end. Only when the content update completes are the managers started and
// the frame pump switched on; until then update does nothing.
class GameFramework final {
public:
    enum class State { Idle, Starting, Running, Failed };

    // Sets the managers the framework drives and starts afresh (idle, no time counted).
    static void install(std::shared_ptr<FrameworkServices> services);

    // Loads the data, fixes the content source and starts the content update; returns once that
    // has started. On completion: `updateAssetsCallback`, the managers' init, the pump on, then
    // `initCallBack`. A step that throws is logged with its name and start-up stops there in
    // State::Failed, so the application can say so instead of showing nothing.
    static void init(std::function<void()> initCallBack, std::function<void()> updateAssetsCallback);
    // `deltaTime` in seconds. Sweeps unused asset bundles once more than 10 s have passed.
    static void update(float deltaTime);
    // Cancels the content update's transfers and waits (bounded) for every worker thread, then
    // closes the network; the application calls it before it tears anything down.
    static void quit();
    // Stops the pump and resets every manager; nothing restarts it but a new init.
    static void reset();

    static bool isUpdate();
    // Rendered seconds since the last bundle sweep.
    static double time();
    static State state();
    // The failed step and its error; empty unless state() is Failed.
    static const std::string& failure();

private:
    struct Fields;
    static Fields& fields();
    // Runs one named start-up step; false (logged, State::Failed) when it throws.
    static bool runStep(const char* name, const std::function<void()>& step);
    static void complete(std::uint64_t generation, const std::function<void()>& initCallBack,
                         const std::function<void()>& updateAssetsCallback);
};

} // namespace library
