#pragma once

#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "engine/scene/Component.h"
#include "library/screens/ScreenBindings.h"
#include "library/screens/TemplateLinks.h"

#include <any>
#include <memory>
#include <string>

namespace engine {
class Button;
class Canvas;
class Image;
} // namespace engine

namespace flow {
class Level;
}

namespace library {
class TextureAtals;
}

namespace screens {

// One early-wave button at a road's entry: the coming monster's picture, an arrow along the
// road and a bar that fills over 15 s of battle time (the level's wave director counts the
// steps). A tap starts the wave and pays more gold the emptier the bar; a full bar starts it by
// itself, except on the battle's first wave, which waits for the tap and pays nothing.
class WaveStartBtn final : public engine::Component {
public:
    static constexpr float kCountdownSeconds = 15.0f;
    static constexpr float kMaxBonus = 50.0f;
    static constexpr const char* kAtlasPath = "assets/gamelogic/res/image/monsterIconAtlas.asset";

    // Shows `wm`'s monster at the entry of the graph's root `root`, which the caller has checked
    // with entryNode.
    void setData(const ConfigProtobuf::WaveMonster& wm, int root);
    void clickFun();
    void waveBtnDestroyFun(const std::string& eventName, std::any& data);

    // The node a button of root `root` stands on (the root's first child), or null when the root
    // or that child is not in the graph.
    static const ConfigProtobuf::WaypointNode* entryNode(const ConfigProtobuf::WaypointGraph& graph,
                                                         int root);
    // The gold a tap pays with the bar at `fill`: (1 - fill) x 50 in single precision, rounded up.
    static int tapBonus(float fill);
    // Lets the level's released waves run and removes every wave button.
    static void startWave(flow::Level& level);

    std::shared_ptr<engine::Button> btn;
    std::shared_ptr<engine::Image> arrow;
    std::shared_ptr<engine::Image> bar;
    std::shared_ptr<engine::Image> icon;
    std::shared_ptr<library::TextureAtals> _ta;
    // Seconds of battle time since the button appeared, at most 15.
    float _delay = 0;
    library::TemplateLinks links;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void destroySelf();

    std::shared_ptr<engine::Canvas> _canvas;
    library::ScreenBindings bindings;
};

} // namespace screens
