#pragma once

#include "engine/scene/Component.h"
#include "library/framework/TaskRoutine.h"

namespace flow {

// The start-up component on the first scene's one object: starts the game library with its two
// callbacks, starts the game controller once the content is ready and the advert and store
// services a little later, then pumps every rendered frame into the library and the controller.
class Main final : public engine::Component {
public:
    // True once the game controller has started; until then frames are not pumped.
    bool isInit = false;
    // Focus changes pause the logic steps only when this is set (the first scene sets it).
    bool isWatchFocus = false;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onApplicationFocus(bool focused) override;
    void onApplicationQuit() override;

private:
    void onContentUpdated();
    void onStarted();
    static library::TaskRoutine initThirdSDK();

    // Real seconds since start-up when focus was lost.
    double time = 0;
};

} // namespace flow
