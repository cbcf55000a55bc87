/*
 * Lists the monster ids of the configuration table and shows the numbers of the selected one.
 * awake links the parts, then start fills the shared ids vector and hands it to the list, which
 * reports a selection as an index into that vector. selectMonsterId turns the index into an id and
 * has monsterInfoChange fill the labels. okFun passes the id to the detail panel and hides the
 * picker.
 */
#include "editor/ChooseMonsterUI.h"

#include "data/DataManager.h"
#include "data/PBData.h"
#include "editor/LinkedField.h"
#include "editor/WaveMonsterUI.h"
#include "editor/chooseMonsterItem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameControl.h"
#include "library/widgets/UIList.h"

#include <fmt/format.h>

namespace editor {

namespace {

// linkCellImages also fills a selection and a lock image; this cell has no use for them, so they
// go into locals and are dropped.
void wireCell(chooseMonsterItem& cell, const engine::GameObject& copy) {
    std::shared_ptr<engine::Image> select;
    std::shared_ptr<engine::Image> lock;
    screens::book::linkCellImages(copy, cell.icon, select, lock);
}

void setLabel(const std::shared_ptr<engine::Text>& label, std::string text) {
    if (label) {
        label->text = std::move(text);
    }
}

} // namespace

void ChooseMonsterUI::awake() {
    if (links.has("list")) {
        list = screens::book::linkBookList<ChooseMonsterUI, chooseMonsterItem>(
            *this, links, &ChooseMonsterUI::selectMonsterId, &wireCell);
    }
    linkIfGiven(links, *this, okBtn, "okBtn");
    linkIfGiven(links, *this, wuxingIcon, "wuxingIcon");
    linkIfGiven(links, *this, nameText, "nameText");
    linkIfGiven(links, *this, hpText, "hpText");
    linkIfGiven(links, *this, attackText, "attackText");
    linkIfGiven(links, *this, defendText, "defendText");
    linkIfGiven(links, *this, rangeText, "rangeText");
    linkIfGiven(links, *this, speedText, "speedText");
    linkIfGiven(links, *this, goldText, "goldText");
}

void ChooseMonsterUI::start() {
    // The cast gives null when the registry holds no PBData under that name; the picker then shows
    // an empty list.
    _pb = std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name));
    bindings.bind(okBtn, *this, &ChooseMonsterUI::okFun);
    // Cleared and refilled in place, before SetData, so whoever shares the vector sees the new ids
    // and a second filling cannot double them.
    ids->clear();
    if (_pb && _pb->configs) {
        for (const auto& entry : _pb->getMonsters()) {
            ids->push_back(entry.value().id());
        }
    }
    if (list) {
        list->SetData(ids);
        // A handler that is already set is kept. The new one holds the picker weakly, since the
        // picker owns the list and a strong pointer would keep both alive for ever.
        if (!list->SelectedIndexChange) {
            const std::weak_ptr<ChooseMonsterUI> self =
                std::static_pointer_cast<ChooseMonsterUI>(shared_from_this());
            list->SelectedIndexChange = [self](int index) {
                if (const auto picker = self.lock(); picker && picker->alive()) {
                    picker->selectMonsterId(index);
                }
            };
        }
    }
    for (const auto& label : {nameText, hpText, attackText, defendText, rangeText, speedText, goldText}) {
        setLabel(label, "");
    }
    if (wuxingIcon) {
        wuxingIcon->gameObject().setActive(false);
    }
}

void ChooseMonsterUI::onDisable() {
    // The next showing raises a change even for the same row; the last pick is kept for OK.
    if (list) {
        list->clearSelectIndex();
    }
}

void ChooseMonsterUI::onDestroy() {
    bindings.clear();
    if (list) {
        screens::book::releaseList(list);
    }
}

void ChooseMonsterUI::selectMonsterId(int index) {
    // An index outside the list, such as -1, leaves the previous pick and its labels alone.
    if (index < 0 || index >= static_cast<int>(ids->size())) {
        return;
    }
    // With ids {4, 7, 9}, index 1 picks monster 7. The id is stored before the row is looked up,
    // so okFun can pass it on even when no row is found.
    selectId = (*ids)[static_cast<std::size_t>(index)];
    const ConfigProtobuf::MonsterConfig* row =
        _pb && _pb->configs ? _pb->getMonsters().find(selectId) : nullptr;
    if (row != nullptr) {
        monsterInfoChange(*row);
    }
}

// Attack reads as a range, "3-8" for minimum 3 and maximum 8, but defence "5-2" is armor 5 next to
// magicarmor 2. rangeText receives costlife, whatever its name suggests.
void ChooseMonsterUI::monsterInfoChange(const ConfigProtobuf::MonsterConfig& mc) {
    setLabel(nameText, flow::GameControl::getLang("monsterName_" + std::to_string(mc.id())));
    setLabel(hpText, std::to_string(mc.hp()));
    setLabel(attackText, fmt::format("{}-{}", mc.minattack(), mc.maxattack()));
    setLabel(defendText, fmt::format("{}-{}", mc.armor(), mc.magicarmor()));
    setLabel(rangeText, std::to_string(mc.costlife()));
    setLabel(speedText, fmt::format("{}", mc.speed()));
    setLabel(goldText, std::to_string(mc.gold()));
    wuxing.show(wuxingIcon, mc.wuxing(), mc.id());
}

void ChooseMonsterUI::okFun() {
    // Without a pick the panel stays open.
    if (selectId == -1) {
        return;
    }
    if (const auto detail = waveMonsterUI.lock(); detail && detail->alive()) {
        detail->chooseIcon(selectId);
    }
    gameObject().setActive(false);
}

} // namespace editor
