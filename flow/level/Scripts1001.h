#pragma once

#include "flow/level/ILevelScripts.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Tween;
}

namespace flow {

// Map 1: the left-hand buttons stay hidden, the third skill button and a sliding hand come with
// the second wave, and the first monster of kind 1023 or 1003 reveals another skill button,
// pulsing. Each reveal happens once per play.
class Scripts1001 final : public ILevelScripts, public std::enable_shared_from_this<Scripts1001> {
public:
    static constexpr int kLightningMonster = 1023;
    static constexpr int kMeteorMonster = 1003;
    static constexpr float kPulseScale = 1.5f;
    static constexpr float kPulseSeconds = 0.5f;
    static constexpr int kPulsePasses = 10;

    ~Scripts1001() override;
    void onStart() override;
    void onStop() override;
    void OnFrameUpdate() override;
    void createMonsterFun(const std::string& eventName, std::any& data);

    bool showSkill1 = false;
    bool showSkill2 = false;
    bool showSkill3 = false;

private:
    void reveal(const std::string& path);
    void unlisten();

    // So the destructor leaves the event hub alone once the listener is gone (it may run at exit).
    bool listening = false;
    struct Pulse {
        std::weak_ptr<engine::Tween> tween;
        std::string path;
    };
    std::vector<Pulse> pulses;
};

} // namespace flow
