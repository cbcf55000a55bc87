/*
 * Passes a cell's skill to the dialog when the cell is switched on, provided the dialog is still
 * alive and a skill has been set; switching off is ignored.
 */
#include "screens/ChooseSkillIcon.h"

#include "screens/ChooseSkillUI.h"

namespace screens {

void ChooseSkillIcon::setData(const std::shared_ptr<ChooseSkillUI>& view,
                              const ConfigProtobuf::SkillConfig& config) {
    ui = view;
    show(config);
}

void ChooseSkillIcon::changeFun(bool on) {
    const auto view = ui.lock();
    if (on && view && view->alive() && sc) {
        view->selectSkill(*sc);
    }
}

} // namespace screens
