#pragma once

#include "engine/scene/Component.h"
#include "library/screens/TemplateLinks.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
}

namespace flow {

class LevelBtn;

// An older level selector that lays its buttons out in rows of five under five parents and plays
// the sea now and then. Nothing in the game creates or looks for it; a template may carry it.
class GameMap final : public engine::Component {
public:
    static constexpr const char* kButtonTemplate = "assets/gamelogic/res/prefab/map/levelBtn.prefab";
    static constexpr const char* kSeaSound = "hailangsheng";
    static constexpr float kSeaInterval = 32.0f;

    void updateMapList();

    // The five parents of the button rows.
    std::vector<std::shared_ptr<engine::GameObject>> BtnTransforms;
    std::vector<std::shared_ptr<LevelBtn>> btns;
    // Seconds of rendered time towards the next sea sound; the first comes a second after showing.
    float _delay = 31;
    library::TemplateLinks links;

protected:
    void awake() override { BtnTransforms = links.findObjects(*this, "BtnTransforms"); }
    void onEnable() override { updateMapList(); }
    void update() override;
    void onDisable() override;

private:
    // Button `index`, made from the template when there is none yet; null (logged) when it cannot be.
    std::shared_ptr<LevelBtn> buttonAt(std::size_t index);
};

} // namespace flow
