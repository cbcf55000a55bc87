#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "library/screens/ScreenBindings.h"
#include "library/screens/TemplateLinks.h"

#include <memory>
#include <optional>
#include <vector>

namespace ConfigProtobuf {
class MapData;
}
namespace engine {
class Button;
class Image;
class InputField;
class Toggle;
} // namespace engine

namespace editor {

class ColorPickUI;
class MapAttrTowerIcon;
class MapPlane;
class RoadUI;
class WaveMonsterAttr;

// The attributes panel: a map's starting gold, its highest tower level, the towers and active
// skills it withholds, its background and its ground and road colours. Every showing and every
// Open loads them from the opened map; OK writes them all into that same map and the file.
class MapAttrUI final : public engine::Component {
public:
    static constexpr int kLife = 20;
    static constexpr int kDefaultImageId = 1001;
    // Towers above this id get no toggle.
    static constexpr int kLastToggledTower = 10055;
    static constexpr int kFirstActiveSkill = 10000;

    std::shared_ptr<engine::Image> mapImage;
    std::shared_ptr<engine::InputField> mapIDText;
    std::shared_ptr<engine::Image> roadImage;
    std::shared_ptr<engine::Button> roadColorBtn;
    std::shared_ptr<engine::Button> okBtn;
    std::shared_ptr<WaveMonsterAttr> goldAttr;
    std::shared_ptr<WaveMonsterAttr> limitTowerLv;
    std::shared_ptr<MapAttrTowerIcon> temp;
    std::shared_ptr<ColorPickUI> cpUI;
    // Given by the editor.
    std::shared_ptr<MapPlane> mp;
    std::shared_ptr<RoadUI> roadUI;
    std::vector<std::shared_ptr<MapAttrTowerIcon>> _icons;
    // Toggle i stands for active skill 10000 + i.
    std::vector<std::shared_ptr<engine::Toggle>> ASTs;
    library::TemplateLinks links;

    void loadAttr();
    void okFun();
    void limitTowerLvChangeFun();
    void roadColorFun();
    void setRoadColor(engine::Color c);

    // The map the panel was last loaded from; none before the first load.
    std::optional<int> loadedMapId() const { return loadedId; }

protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    void onDestroy() override;

private:
    void buildIcons();
    void showBackground(int imageId);

    library::ScreenBindings bindings;
    std::optional<int> loadedId;
    engine::Color templateGround = engine::Color::white();
    engine::Color templateRoad = engine::Color::white();
    bool started = false;
};

} // namespace editor
