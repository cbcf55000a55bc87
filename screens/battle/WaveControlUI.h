#pragma once

#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "engine/scene/Component.h"
#include "library/screens/ScreenBindings.h"

#include <any>
#include <map>
#include <memory>
#include <string>

namespace engine {
class ObjectTemplate;
}

namespace screens {

// Makes the early-wave buttons on every "waveChange": one per spawn root of the coming waves.
// A wave that no button can be made for (no groups, no roots, or roots leading nowhere) starts
// at once, as if tapped, so the battle never waits on a button that is not there.
class WaveControlUI final : public engine::Component {
public:
    static constexpr const char* kButtonName = "waveStartBtn";

    void waveFun(const std::string& eventName, std::any& data);

    // The button template (an inactive WaveStartBtn object), loaded when the control is created
    // from the path the screen's template gives; each button is an instance of it.
    std::shared_ptr<engine::ObjectTemplate> tmp;
    std::string tmpPath;
    // Spawn root to the group its button shows: the first group met, in wave and group order,
    // that enters at that root.
    std::map<int, ConfigProtobuf::WaveMonster> dic;

protected:
    void awake() override;
    void onDestroy() override;

private:
    void makeButton(const ConfigProtobuf::WaveMonster& wm, int root);

    library::ScreenBindings bindings;
};

} // namespace screens
