/*
 * Fills the skill bar in start with one button per id in _activeSkillIds, all made from one
 * template. An id without a skill row is logged and skipped, while a template that fails to load
 * or lacks an ActiveSkillItem ends the work. Skills the map forbids still get a button, but a
 * hidden one.
 */
#include "screens/battle/ActiveSkillsUI.h"

#include "data/GameGlobalData.h"
#include "data/PBData.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "library/assets/AssetKinds.h"
#include "library/assets/BundleAssetResolver.h"
#include "screens/battle/ActiveSkillItem.h"
#include "screens/battle/RunningLevel.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace screens {

void ActiveSkillsUI::start() {
    const auto pb = data::GameGlobalData::pbData();
    std::shared_ptr<engine::ObjectTemplate> temp;
    try {
        temp = library::AssetBundleLoader::Load<engine::ObjectTemplate>(gameObjectPtr(), tmp);
    } catch (const std::exception& e) {
        spdlog::error("ActiveSkillsUI: the button {}: {}", tmp, e.what());
        return;
    }
    const auto level = runningLevel();
    // With no running battle nothing is forbidden. The empty list is a named local because the
    // reference below is used throughout the loop.
    const std::vector<int> none;
    const auto& forbidden = level ? level->map().limitActiveSkillIDs() : none;
    for (const int id : _activeSkillIds) {
        const ConfigProtobuf::SkillConfig* row = pb ? pb->getskills().find(id) : nullptr;
        if (row == nullptr) {
            spdlog::error("ActiveSkillsUI: no skill row {}", id);
            continue;
        }
        const auto object = temp->instantiate(&library::BundleAssetResolver::shared());
        object->setName("skill" + std::to_string(id));
        object->transform().setParent(&transform(), false);
        if (const auto rect = object->getComponent<engine::RectTransform>()) {
            // The place comes from the buttons already made: with a spacing of 100 the third
            // stands at 200. A skipped id therefore leaves no gap, whereas a hidden button keeps
            // its place.
            rect->setAnchoredPosition({spacing * static_cast<float>(items.size()), 0});
        }
        object->setActive(std::find(forbidden.begin(), forbidden.end(), id) == forbidden.end());
        const auto item = object->getComponent<ActiveSkillItem>();
        if (!item) {
            spdlog::error("ActiveSkillsUI: {} has no ActiveSkillItem", tmp);
            // The half-made button is already attached to the bar, so it is destroyed before
            // leaving. The other ids would use the same template, so the loop ends too.
            engine::GameObject::destroy(object);
            return;
        }
        item->SetData(*row);
        items.push_back(item);
    }
}

} // namespace screens
