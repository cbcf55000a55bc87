/*
 * Listens for monsters entering the battle and puts up a notice for a kind the player has not met
 * before. An id passes from the event into the waiting queue, from there into a notice made from
 * the template, and is recorded as unlocked at the very end. The queue is tried straight after an
 * id is added and again on every update, so a place freed by a tap is filled without a further
 * event.
 */
#include "screens/battle/NewTipUI.h"

#include "data/GameGlobalData.h"
#include "data/GameLogicEventConst.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "library/assets/AssetKinds.h"
#include "library/assets/BundleAssetResolver.h"
#include "screens/battle/NewTipItem.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace screens {

// A template that fails to load leaves temp null. The listener is still bound, but checkMonsterFun
// then drops the ids it gets, so nothing queues and nothing is marked as seen.
void NewTipUI::awake() {
    try {
        temp = library::AssetBundleLoader::Load<engine::ObjectTemplate>(gameObjectPtr(), tempPath);
    } catch (const std::exception& e) {
        spdlog::error("NewTipUI: the notice {}: {}", tempPath, e.what());
    }
    bindings.listen(data::GameLogicEventConst::monster_create, *this, &NewTipUI::checkMonsterFun);
}

void NewTipUI::checkMonsterFun(const std::string& eventName, std::any& data) {
    const auto* id = std::any_cast<int>(&data);
    if (id == nullptr) {
        spdlog::error("NewTipUI: {} without a monster id", eventName);
        return;
    }
    // A kind is not unlocked until its notice shows, so the queue is searched too: three monsters
    // of one new kind arriving while the row is full leave one entry, not three.
    if (data::GameGlobalData::checkMonsterUnlock(*id) || !temp ||
        std::find(waiting.begin(), waiting.end(), *id) != waiting.end()) {
        return;
    }
    waiting.push_back(*id);
    showWaiting();
}

void NewTipUI::showWaiting() {
    // The notices are counted afresh on each pass, so one just shown takes up room for the next.
    // Taking the id off before show() makes the loop end even when show() fails.
    while (!waiting.empty() && roomForOneMore(standing())) {
        const int id = waiting.front();
        waiting.pop_front();
        show(id);
    }
}

std::vector<std::shared_ptr<NewTipItem>> NewTipUI::standing() const {
    std::vector<std::shared_ptr<NewTipItem>> shown;
    for (std::size_t i = 0; i < transform().childCount(); ++i) {
        const auto item = transform().getChild(i)->gameObject().getComponent<NewTipItem>();
        // A tapped notice goes at the end of its frame; its place is free already.
        if (item && item->alive() && item->gameObject().activeSelf()) {
            shown.push_back(item);
        }
    }
    return shown;
}

// An empty row accepts a notice without measuring, as there is none yet to take a width from.
// Otherwise the first notice's width stands for them all: with two of width 100 and spacing 10, a
// third needs 3 * 100 + 2 * 10 = 320, and a row exactly 320 wide takes it.
bool NewTipUI::roomForOneMore(const std::vector<std::shared_ptr<NewTipItem>>& shown) const {
    const auto row = getComponent<engine::RectTransform>();
    if (shown.empty() || !row) {
        return true;
    }
    const auto layout = getComponent<engine::HorizontalLayoutGroup>();
    const float spacing = layout ? layout->spacing : 0;
    const float width = shown.front()->getComponent<engine::RectTransform>()->rect().width;
    const auto count = static_cast<float>(shown.size());
    return (count + 1) * width + count * spacing <= row->rect().width;
}

void NewTipUI::show(int monsterId) {
    const auto object = temp->instantiate(&library::BundleAssetResolver::shared());
    object->transform().setParent(&transform(), false);
    object->setActive(true);
    if (const auto item = object->getComponent<NewTipItem>()) {
        item->setData(monsterId);
    } else {
        spdlog::error("NewTipUI: {} has no NewTipItem", tempPath);
        // This return skips the unlock below, so the kind still counts as new and its next arrival
        // queues it again.
        engine::GameObject::destroy(object);
        return;
    }
    // Seen from now on, in every later battle and in the monster book.
    data::GameGlobalData::unlockMonster(monsterId);
}

} // namespace screens
