#pragma once

#include <memory>
#include <string>

namespace engine {
class GameObject;
}

namespace flow {

// What the level scripts touch on the battle screen, looked up afresh each time: a restart
// replaces the screen. Paths are below the screen's root object.
struct BattleScreenObjects final {
    static constexpr const char* kScreen = "battlemainui";
    static constexpr const char* leftIcon = "LeftBtns";
    static constexpr const char* skill10000 = "ActiveSkills/skill10000";
    static constexpr const char* skill10001 = "ActiveSkills/skill10001";
    static constexpr const char* skill10002 = "ActiveSkills/skill10002";
    static constexpr const char* finger = "finger";
    static constexpr const char* fingerClick = "fingerClick";

    // Null when the screen is not open or lacks the object.
    static std::shared_ptr<engine::GameObject> find(const std::string& path);
    // A missing object is skipped.
    static void setShown(const std::string& path, bool shown);
    // The running level's wave number; 0 without a live level.
    static int currentWaveNum();
};

} // namespace flow
