#pragma once

#include "battle/units/EntityInfoData.h"
#include "engine/scene/Component.h"
#include "library/screens/TemplateLinks.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace library {
class TextureAtals;
}

namespace screens {

// The selected-unit panel of the battle screen: the tapped unit's picture, name and the rows
// that fit its kind (a tower shows attack, interval and range; a soldier no speed, range or
// life; a monster all but range). A snapshot of the record it is given.
class SelectEntityInfo final : public engine::Component {
public:
    // A record of another type is logged and shows its texts over the previous picture.
    void setData(const battle::EntityInfoData& d);

    std::shared_ptr<engine::Image> icon;
    std::shared_ptr<engine::Text> nameText;
    std::shared_ptr<engine::Text> hpText;
    std::shared_ptr<engine::Text> atkText;
    std::shared_ptr<engine::Text> atkSpeedText;
    std::shared_ptr<engine::Text> atkRangeText;
    std::shared_ptr<engine::Text> speedText;
    std::shared_ptr<engine::Text> defText;
    std::shared_ptr<engine::Text> magicDefText;
    std::shared_ptr<engine::Text> lifeText;
    std::shared_ptr<engine::GameObject> hpGO;
    std::shared_ptr<engine::GameObject> atkGO;
    std::shared_ptr<engine::GameObject> atkSpeedGO;
    std::shared_ptr<engine::GameObject> atkRangeGO;
    std::shared_ptr<engine::GameObject> speedGO;
    std::shared_ptr<engine::GameObject> defGO;
    std::shared_ptr<engine::GameObject> magicDefGO;
    std::shared_ptr<engine::GameObject> lifeGO;
    std::shared_ptr<library::TextureAtals> _textureAtals;
    library::TemplateLinks links;

protected:
    void awake() override;
    void onDestroy() override { _textureAtals.reset(); }

private:
    void useAtlas(const std::string& path);

    std::string _atlasPath;
};

} // namespace screens
