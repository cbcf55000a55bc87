/*
 * Builds one cell per configured skill from a template object and remembers the id of the skill
 * picked. A cell reports its pick through selectSkill, while the tower comes from outside through
 * setTowerId. OK closes the dialog only when both ids are set, and close works at any time.
 */
#include "screens/ChooseSkillUI.h"

#include "data/DataManager.h"
#include "data/PBData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "library/screens/UIManager.h"
#include "library/screens/UIName.h"
#include "screens/ChooseSkillIcon.h"
#include "screens/ScreenLabels.h"
#include "screens/UIViewExtended.h"

namespace screens {

void ChooseSkillUI::awake() {
    titleText = links.find<engine::Text>(*this, "titleText");
    okBtnText = links.find<engine::Text>(*this, "okBtnText");
    tmp = links.findObject(*this, "tmp");
    okBtn = links.find<engine::Button>(*this, "okBtn");
    closeBtn = links.find<engine::Button>(*this, "closeBtn");
    bindings.bind(okBtn, *this, &ChooseSkillUI::okFun);
    bindings.bind(closeBtn, *this, &ChooseSkillUI::closeFun);
}

void ChooseSkillUI::start() {
    std::any none;
    // No language event is raised on opening, so the handler is called by hand to fill the labels;
    // it ignores both arguments.
    langChangeFun({}, none);
    const auto pb = std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name));
    engine::Transform* parent = tmp ? tmp->transform().parent() : nullptr;
    if (!pb || parent == nullptr) {
        return;
    }
    const auto group = getComponent<engine::ToggleGroup>();
    const auto self = std::static_pointer_cast<ChooseSkillUI>(shared_from_this());
    for (const auto& entry : pb->getskills()) {
        // The cast is unchecked, so the template must carry a ChooseSkillIcon. The clones go under
        // the template's own parent.
        const auto cell = std::static_pointer_cast<ChooseSkillIcon>(
            cloneSkillCell(*tmp, parent->gameObject(), group, true));
        cell->gameObject().setActive(true);
        cell->setData(self, entry.value());
        cells.push_back(cell);
    }
    // The first cell is selected only after the whole row exists; an empty skill table selects
    // nothing.
    if (!cells.empty()) {
        cells.front()->select();
    }
}

void ChooseSkillUI::onDestroy() {
    bindings.clear();
}

void ChooseSkillUI::selectSkill(const ConfigProtobuf::SkillConfig& config) {
    skillId = config.id();
}

void ChooseSkillUI::setTowerId(int id) {
    towerId = id;
}

void ChooseSkillUI::okFun() {
    // Both ids start at -1, meaning not chosen yet, and until both are set the press does nothing.
    if (skillId != -1 && towerId != -1) {
        library::UIManager::closeUI(library::UIName::chooseskillui);
    }
}

void ChooseSkillUI::closeFun() {
    library::UIManager::closeUI(library::UIName::chooseskillui);
}

void ChooseSkillUI::langChangeFun(const std::string& /*eventName*/, std::any& /*data*/) {
    setLabel(titleText, UIViewExtended::GetLang(*this, "chooseSkillUI_label1"));
    setLabel(okBtnText, UIViewExtended::GetLang(*this, "chooseSkillUI_label2"));
}

} // namespace screens
