#pragma once

#include "flow/level/ILevelScripts.h"

namespace flow {

// Map 2: the left-hand buttons are hidden until the second wave, then come with a tapping hand.
class Scripts1002 final : public ILevelScripts {
public:
    void onStart() override;
    void onStop() override;
    void OnFrameUpdate() override;

    bool showLeftIcon = false;
};

} // namespace flow
