/*
 * Builds the toggle cells that show one skill each, and wires them up. cloneSkillCell copies a
 * template, adds a toggle and one of two cell kinds, and hands the cell its parts; awake then
 * loads the icon atlas and routes toggle changes to the subclass's changeFun. A subclass passes
 * its row to show, which stores it and draws the picture. Since show draws from the atlas that
 * awake loads, a cell has to be awake before it is given its row.
 */
#include "screens/SkillCell.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "library/widgets/TextureAtals.h"
#include "screens/ChooseSkillIcon.h"
#include "screens/SkillIcon.h"
#include "screens/UIClone.h"
#include "screens/battle/IconAtlas.h"

namespace screens {
namespace {

constexpr const char* kSkillAtlas = "assets/gamelogic/res/image/skillAtlas.asset";

// Null when the path names no object or that object has no image, so callers treat such a part as
// optional.
std::shared_ptr<engine::Image> imageAt(const engine::GameObject& root, const char* path) {
    const engine::Transform* found = root.transform().find(path);
    return found ? found->gameObject().getComponent<engine::Image>() : nullptr;
}

} // namespace

// Keeps the image's own size: the cells and the detail picture are laid out by the template.
void showSkillSprite(const std::shared_ptr<engine::Image>& image,
                     const std::shared_ptr<library::TextureAtals>& atlas, int id) {
    // With either part missing the image keeps whatever sprite it had.
    if (image && atlas) {
        // Sprites are named by the plain skill id, so id 12 looks up "12".
        image->sprite = atlas->getSpriteByName(std::to_string(id));
    }
}

void SkillCell::awake() {
    // A clone is handed its parts before it is shown; the template cell reads them from its links.
    if (!t) {
        t = links.findOptional<engine::Toggle>(*this, "t");
    }
    if (!icon) {
        icon = links.findOptional<engine::Image>(*this, "icon");
    }
    ta = IconAtlas::load(*this, kSkillAtlas);
    if (t) {
        const std::weak_ptr<SkillCell> self = std::static_pointer_cast<SkillCell>(shared_from_this());
        // The cell owns the toggle through `t`, and the toggle owns this listener; capturing a
        // strong pointer would close a cycle and keep both alive. The alive() test covers a cell
        // that is destroyed but still referenced elsewhere.
        toggleListener = t->onValueChanged.addListener([self](bool on) {
            if (const auto cell = self.lock(); cell && cell->alive()) {
                cell->changeFun(on);
            }
        });
    }
}

void SkillCell::onDestroy() {
    if (t) {
        t->onValueChanged.removeListener(toggleListener);
    }
}

void SkillCell::select() {
    if (t) {
        t->setIsOn(true);
    }
}

void SkillCell::show(const ConfigProtobuf::SkillConfig& config) {
    // The row is stored as well as drawn because a later toggle change has only `sc` to tell which
    // skill was picked.
    sc = config;
    showSkillSprite(icon, ta, config.id());
}

std::shared_ptr<engine::Component> cloneSkillCell(const engine::GameObject& tmp, engine::GameObject& parent,
                                                  const std::shared_ptr<engine::ToggleGroup>& group,
                                                  bool choice) {
    const auto object = UIClone::copy(tmp, parent.transform());
    const auto toggle = object->addComponent<engine::Toggle>();
    if (const auto mark = imageAt(*object, "mark")) {
        toggle->setGraphic(mark);
    }
    if (group) {
        toggle->setGroup(group);
    }
    std::shared_ptr<SkillCell> cell;
    if (choice) {
        cell = object->addComponent<ChooseSkillIcon>();
    } else {
        cell = object->addComponent<SkillIcon>();
    }
    // Filled in while the copy is still inactive, so awake finds both parts set and does not turn
    // to the template links, which were never read for a clone.
    cell->t = toggle;
    cell->icon = imageAt(*object, "icon");
    return cell;
}

} // namespace screens
