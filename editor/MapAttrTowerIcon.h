#pragma once

#include "engine/scene/Component.h"
#include "library/screens/TemplateLinks.h"

#include <memory>

namespace ConfigProtobuf {
class TowerConfig;
}
namespace engine {
class Image;
class Toggle;
} // namespace engine
namespace library {
class TextureAtals;
}

namespace editor {

// One tower of the attribute panel: its picture and a toggle that is on when the map withholds it.
class MapAttrTowerIcon final : public engine::Component {
public:
    std::shared_ptr<engine::Image> icon;
    std::shared_ptr<engine::Toggle> t;
    int id = 0;
    int level = 0;
    std::shared_ptr<library::TextureAtals> ta;
    library::TemplateLinks links;

    void setData(const ConfigProtobuf::TowerConfig& tc);
    void selectT(bool b);
    bool isOn() const;
    // A copy of this cell as the last sibling, shown, with its own toggle; the picture is
    // the child "Icon", the toggle's mark the child "Mark".
    std::shared_ptr<MapAttrTowerIcon> copyAsSibling() const;

private:
    void markToggle();

protected:
    void awake() override;
    void onDestroy() override;
};

} // namespace editor
