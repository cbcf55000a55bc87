#pragma once

#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "engine/core/Random.h"
#include "library/screens/ScreenBindings.h"
#include "library/screens/TemplateLinks.h"
#include "library/screens/UIView.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace library {
class TextureAtals;
}

namespace screens {

class SkillIcon;

// The skill book ("skillui"): a cell per configured skill and the picked skill's detail, whose
// level is raised for gold of the running battle.
class SkillUI final : public library::UIView {
public:
    void selectSkill(const ConfigProtobuf::SkillConfig& config);
    void upgradeFun();
    void closeFun();
    void langChangeFun(const std::string& eventName, std::any& data) override;

    std::shared_ptr<engine::GameObject> tmp;
    std::shared_ptr<engine::Image> skillIcon;
    std::shared_ptr<engine::Text> lvText;
    std::shared_ptr<engine::Text> nameText;
    std::shared_ptr<engine::Text> descText;
    std::shared_ptr<engine::Text> mpText;
    std::shared_ptr<engine::Text> cdText;
    std::shared_ptr<engine::Text> upgradeGoldText;
    std::shared_ptr<engine::Text> attackText;
    std::shared_ptr<engine::Text> upgradeBtnText;
    std::shared_ptr<engine::Text> targetNumText;
    std::shared_ptr<engine::Button> upgradeBtn;
    std::shared_ptr<engine::Button> closeBtn;
    std::optional<ConfigProtobuf::SkillConfig> selectSC;
    std::shared_ptr<library::TextureAtals> ta;
    std::vector<std::shared_ptr<SkillIcon>> cells;
    library::TemplateLinks links;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    library::ScreenBindings bindings;
    // The attack figure's rolls: the screen's own, so the battle's stream is never drawn from.
    engine::RandomStream draws;
};

} // namespace screens
