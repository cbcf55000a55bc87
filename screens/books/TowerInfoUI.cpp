/*
 * Shows one tower's figures and skills, and opens the skill choice for that tower. awake must have
 * linked the labels, the skill slots and the icon atlas before setData can fill them. setData
 * keeps a copy of the row in `tc`, and skillFun later takes the tower's id from that copy. The
 * skill change listener is bound in awake and dropped in onDestroy.
 */
#include "screens/books/TowerInfoUI.h"

#include "data/GameGlobalData.h"
#include "data/GameLogicEventConst.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameControl.h"
#include "library/screens/UIName.h"
#include "library/util/LibUtil.h"
#include "library/widgets/TextureAtals.h"
#include "screens/ChooseSkillUI.h"
#include "screens/ScreenLabels.h"
#include "screens/battle/IconAtlas.h"

#include <fmt/format.h>

namespace screens::book {

using data::GameGlobalData;
using flow::GameControl;
using library::LibUtil;

void TowerInfoUI::awake() {
    descText = links.find<engine::Text>(*this, "descText");
    atkText = links.find<engine::Text>(*this, "atkText");
    attackRangeText = links.find<engine::Text>(*this, "attackRangeText");
    attackSpeedText = links.find<engine::Text>(*this, "attackSpeedText");
    BuildCostGoldText = links.find<engine::Text>(*this, "BuildCostGoldText");
    LvText = links.find<engine::Text>(*this, "LvText");
    nameLabel = links.find<engine::Text>(*this, "nameLabel");
    skillGO = links.findObjects(*this, "skillGO");
    skillIconImages = links.findAll<engine::Image>(*this, "skillIconImages");
    skillDescs = links.findAll<engine::Text>(*this, "skillDescs");
    ta = IconAtlas::load(*this, "assets/gamelogic/res/image/skillAtlas.asset");
    bindings.listen(data::GameLogicEventConst::towerSkillChange, *this, &TowerInfoUI::towerSkillChangeFun);
}

void TowerInfoUI::onDestroy() {
    bindings.clear();
    ta.reset();
}

void TowerInfoUI::setData(const ConfigProtobuf::TowerConfig& config) {
    // The panel keeps its own copy, so skillFun does not depend on the caller's row staying alive.
    tc = config;
    const std::string id = std::to_string(config.id());
    setLabel(nameLabel, GameControl::getLang("towerName_" + id));
    setLabel(LvText, "Lv" + std::to_string(config.level()));
    setLabel(descText, GameControl::getLang("towerDesc_" + id));
    // Attack, attack speed and build cost come from GameGlobalData, computed for this row, while
    // the range below is the row's own number.
    setLabel(atkText, LibUtil::ShowDoubleInShortString(GameGlobalData::GetTowerMinAttack(config, false)) +
                          "-" +
                          LibUtil::ShowDoubleInShortString(GameGlobalData::GetTowerMaxAttack(config, false)));
    setLabel(attackRangeText, fmt::format("{}", config.attackrange()));
    setLabel(attackSpeedText, std::to_string(GameGlobalData::GetTowerAttackSpeed(config)));
    setLabel(BuildCostGoldText,
             LibUtil::ShowDoubleInShortString(GameGlobalData::getBuildTowerCostGold(config)));
    showSkills(config);
    // Captions are looked up again on each call, so a changed language reaches them with the next
    // tower shown.
    captions.relabel(*this);
}

// A slot past the row's skills, or holding -1, stays hidden; skills past the slots are not shown.
void TowerInfoUI::showSkills(const ConfigProtobuf::TowerConfig& config) {
    for (std::size_t k = 0; k < skillGO.size(); ++k) {
        // The size check comes before the read because skills() must not be asked for an index
        // past its end. With three slots and skills 12 and -1, slot 0 shows skill 12 and slots 1
        // and 2 are hidden.
        const bool listed = k < static_cast<std::size_t>(config.skills_size());
        const int skill = listed ? config.skills(static_cast<int>(k)) : -1;
        setShown(skillGO[k], skill != -1);
        // A hidden slot keeps its old icon and text, which are overwritten when a skill next fills
        // it.
        if (skill == -1) {
            continue;
        }
        // Fitted to the slot's icon rather than at the sprite's own size.
        if (k < skillIconImages.size() && skillIconImages[k]) {
            skillIconImages[k]->sprite = ta ? ta->getSpriteByName(std::to_string(skill)) : nullptr;
        }
        if (k < skillDescs.size()) {
            setLabel(skillDescs[k], GameControl::getLang("skillDesc_" + std::to_string(skill)));
        }
    }
}

void TowerInfoUI::skillFun() {
    // Until setData has run there is no tower to choose skills for, so the call does nothing.
    if (!tc) {
        return;
    }
    const auto screen = GameControl::openScreen(library::UIName::chooseskillui);
    // The id is set on the component of the opened screen, so opening comes first; if no screen or
    // no such component results, nothing is passed on.
    if (const auto choice = screen ? screen->getComponent<ChooseSkillUI>() : nullptr) {
        choice->towerId = tc->id();
    }
}

} // namespace screens::book
