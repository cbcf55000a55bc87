#pragma once

namespace flow {

// A script that runs beside one map while it is played: started when its level is built,
// stepped at the end of each of the level's logic steps, stopped when the level is unloaded.
class ILevelScripts {
public:
    virtual ~ILevelScripts() = default;
    virtual void onStart() = 0;
    virtual void onStop() = 0;
    virtual void OnFrameUpdate() = 0;
};

} // namespace flow
