/*
 * Passes a skill cell's pick on to the skill book: setData stores the view and the row, and
 * switching the toggle on hands that row to the view's selectSkill.
 */
#include "screens/SkillIcon.h"

#include "screens/SkillUI.h"

namespace screens {

void SkillIcon::setData(const std::shared_ptr<SkillUI>& view, const ConfigProtobuf::SkillConfig& config) {
    ui = view;
    show(config);
}

void SkillIcon::changeFun(bool on) {
    const auto view = ui.lock();
    // Switching off is ignored, since the newly picked cell reports itself. A cell without a row,
    // or whose view is gone, does nothing.
    if (on && view && view->alive() && sc) {
        view->selectSkill(*sc);
    }
}

} // namespace screens
