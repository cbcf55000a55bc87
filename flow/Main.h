#pragma once

#include "engine/scene/Component.h"

namespace flow {

// The start-up component on the first scene's one object: starts the game library with its two
// callbacks and, once the content is ready, pumps every rendered frame into it.
class Main final : public engine::Component {
public:
    // True once start-up has completed and frames are pumped.
    bool isInit = false;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onApplicationQuit() override;

private:
    void onContentUpdated();
    void onStarted();
};

} // namespace flow
