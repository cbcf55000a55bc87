#pragma once

#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "engine/scene/Component.h"
#include "library/screens/ScreenBindings.h"
#include "library/screens/TemplateLinks.h"
#include "screens/books/BookList.h"

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace library {
class TextureAtals;
}

namespace screens::book {

// The tower book's detail panel: the shown tower's figures (before element and yin-yang
// bonuses), its build cost after the boost, and a slot per listed skill.
class TowerInfoUI final : public engine::Component {
public:
    void setData(const ConfigProtobuf::TowerConfig& config);
    // Opens the skill choice for the shown tower; no button of the book calls it.
    void skillFun();
    void upgradeFun() {}
    void towerSkillChangeFun(const std::string& /*eventName*/, std::any& /*payload*/) {}

    std::shared_ptr<engine::Text> descText;
    std::shared_ptr<engine::Text> atkText;
    std::shared_ptr<engine::Text> attackRangeText;
    std::shared_ptr<engine::Text> attackSpeedText;
    std::shared_ptr<engine::Text> BuildCostGoldText;
    std::shared_ptr<engine::Text> LvText;
    std::shared_ptr<engine::Text> nameLabel;
    std::vector<std::shared_ptr<engine::GameObject>> skillGO;
    std::vector<std::shared_ptr<engine::Image>> skillIconImages;
    std::vector<std::shared_ptr<engine::Text>> skillDescs;
    std::shared_ptr<library::TextureAtals> ta;
    std::optional<ConfigProtobuf::TowerConfig> tc;
    library::TemplateLinks links;
    BookCaptions captions;

protected:
    void awake() override;
    void onDestroy() override;

private:
    void showSkills(const ConfigProtobuf::TowerConfig& config);

    library::ScreenBindings bindings;
};

} // namespace screens::book
