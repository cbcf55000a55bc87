#pragma once

#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "library/screens/ScreenBindings.h"
#include "library/screens/TemplateLinks.h"
#include "library/screens/UIView.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace screens {

class ChooseSkillIcon;

// The skill choice ("chooseskillui"): a skill picked for a tower; the dialog closes once both are
// known. The choice itself is kept nowhere.
class ChooseSkillUI final : public library::UIView {
public:
    void selectSkill(const ConfigProtobuf::SkillConfig& config);
    void setTowerId(int id);
    void okFun();
    void closeFun();
    void langChangeFun(const std::string& eventName, std::any& data) override;

    std::shared_ptr<engine::Text> titleText;
    std::shared_ptr<engine::Text> okBtnText;
    std::shared_ptr<engine::GameObject> tmp;
    std::shared_ptr<engine::Button> okBtn;
    std::shared_ptr<engine::Button> closeBtn;
    int skillId = -1;
    int towerId = -1;
    std::vector<std::shared_ptr<ChooseSkillIcon>> cells;
    library::TemplateLinks links;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    library::ScreenBindings bindings;
};

} // namespace screens
