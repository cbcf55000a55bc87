/*
 * Draws one level's label, stars and tint from its id and the stored star counts, and switches to
 * that map on a tap. awake resolves the linked parts, after which both updateData and the
 * star_change event lead to starChangeFun, so the two paths cannot differ. The event is listened
 * to only while the button is enabled.
 */
#include "flow/level/LevelBtn.h"

#include "data/GameGlobalData.h"
#include "data/GameLogicEventConst.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "flow/GameControl.h"

namespace flow {

void LevelBtn::awake() {
    srs = links.findAll<engine::SpriteRenderer>(*this, "srs");
    nameText = links.find<engine::TextMesh>(*this, "nameText");
    stars = links.findObjects(*this, "stars");
}

void LevelBtn::onEnable() {
    bindings.listen(data::GameLogicEventConst::star_change, *this, &LevelBtn::starChangeFun);
}

void LevelBtn::updateData() {
    if (nameText) {
        nameText->text = std::to_string(id);
    }
    // The handler takes its data by reference, so an empty value is passed; it reads neither
    // argument.
    std::any none;
    starChangeFun(data::GameLogicEventConst::star_change, none);
}

void LevelBtn::starChangeFun(const std::string& /*eventName*/, std::any& /*data*/) {
    const int s = data::GameGlobalData::getLevelStar(id);
    for (std::size_t i = 0; i < stars.size(); ++i) {
        // With s at 2, stars 0 and 1 show and the rest are hidden.
        stars[i]->setActive(static_cast<int>(i) < s);
    }
    // This is the exact opposite of playable; change both together, or a grey button could accept
    // taps.
    if (s <= 0 && id != data::GameGlobalData::getMinUnlockMapId()) {
        changeColor(kLockedGrey, kLockedGrey, kLockedGrey, 1);
    } else {
        changeColor(1, 1, 1, 1);
    }
}

void LevelBtn::changeColor(float r, float g, float b, float a) {
    const engine::Color colour(r, g, b, a);
    if (nameText) {
        nameText->color = colour;
    }
    for (const auto& sr : srs) {
        sr->color = colour;
    }
}

bool LevelBtn::playable(int id) {
    return data::GameGlobalData::getLevelStar(id) >= 1 || id == data::GameGlobalData::getMinUnlockMapId();
}

void LevelBtn::OnPointerClick(engine::PointerEventData& /*data*/) {
    if (playable(id)) {
        GameControl::SwitchMap(id);
    }
}

} // namespace flow
