/*
 * Lists the monsters and shows the figures of the selected one. awake links the template and
 * builds the list, start fills and sorts the rows, and selecting the first row leads back into
 * monsterInfoChange, which writes the labels. The list and the screen share one vector, so an
 * index reported by the list is valid for `monsterList` only while both keep the same order.
 */
#include "screens/books/MonsterUI.h"

#include "data/DataManager.h"
#include "data/PBData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/screens/UIManager.h"
#include "library/screens/UIName.h"
#include "screens/ScreenLabels.h"
#include "screens/UIViewExtended.h"
#include "screens/books/MonsterItem.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace screens::book {
namespace {

void wireCell(MonsterItem& item, const engine::GameObject& copy) {
    linkCellImages(copy, item.icon, item.selecteImage, item.iconLock);
}

// The label of `key` with "{0}" replaced by `value`; the value alone when the label lacks it.
std::string withValue(const library::UIView& view, const std::string& key, const std::string& value) {
    std::string label = UIViewExtended::GetLang(view, key);
    const std::size_t at = label.find("{0}");
    if (at == std::string::npos) {
        return value;
    }
    // Replaces just the first mark, whose length is 3: "{0}/s" with "1.5" gives "1.5/s".
    return label.replace(at, 3, value);
}

} // namespace

void MonsterUI::awake() {
    closeBtn = links.find<engine::Button>(*this, "closeBtn");
    wuxingIcon = links.find<engine::Image>(*this, "wuxingIcon");
    titleText = links.find<engine::Text>(*this, "titleText");
    nameText = links.find<engine::Text>(*this, "nameText");
    descText = links.find<engine::Text>(*this, "descText");
    hpText = links.find<engine::Text>(*this, "hpText");
    attackText = links.find<engine::Text>(*this, "attackText");
    defendText = links.find<engine::Text>(*this, "defendText");
    rangeText = links.find<engine::Text>(*this, "rangeText");
    speedText = links.find<engine::Text>(*this, "speedText");
    goldText = links.find<engine::Text>(*this, "goldText");
    list = linkBookList<MonsterUI, MonsterItem>(*this, links, &MonsterUI::monsterInfoChange, &wireCell);
    bindings.bind(closeBtn, *this, &MonsterUI::closeFun);
}

void MonsterUI::start() {
    std::any none;
    // No monster is shown yet (shownIndex is -1), so this call sets only the title and the
    // captions; the figures follow from showRows below.
    langChangeFun({}, none);
    monsterList->clear();
    // If the data is absent or of another type, the cast gives null and the book opens with no
    // rows.
    if (const auto pb =
            std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name))) {
        for (const auto& entry : pb->getMonsters()) {
            monsterList->push_back(entry.value());
        }
    }
    // Sorting has to finish before showRows, which selects index 0: the first monster shown is
    // then the one with the lowest id.
    std::ranges::stable_sort(*monsterList, {},
                             [](const ConfigProtobuf::MonsterConfig& row) { return row.id(); });
    showRows(list, monsterList);
}

void MonsterUI::onDestroy() {
    bindings.clear();
    releaseList(list);
}

void MonsterUI::monsterInfoChange(int index) {
    // showRows selects index 0 even when there are no rows; this check then leaves the labels and
    // shownIndex alone.
    if (index < 0 || index >= static_cast<int>(monsterList->size())) {
        return;
    }
    shownIndex = index;
    const ConfigProtobuf::MonsterConfig& row = (*monsterList)[static_cast<std::size_t>(index)];
    const std::string id = std::to_string(row.id());
    setLabel(nameText, UIViewExtended::GetLang(*this, "monsterName_" + id));
    setLabel(descText, UIViewExtended::GetLang(*this, "monsterDesc_" + id));
    setLabel(hpText, std::to_string(row.hp()));
    setLabel(attackText, fmt::format("{}-{}", row.minattack(), row.maxattack()));
    // Two separate figures, not a range: armor 10 and magic armor 20 read "10-20".
    setLabel(defendText, fmt::format("{}-{}", row.armor(), row.magicarmor()));
    setLabel(rangeText, std::to_string(row.costlife()));
    // The rows hold units per second; the label says so.
    setLabel(speedText, withValue(*this, "monsterUI_speedValue", fmt::format("{}", row.speed())));
    setLabel(goldText, std::to_string(row.gold()));
    wuxing.show(wuxingIcon, row.wuxing(), row.id());
}

void MonsterUI::closeFun() {
    library::UIManager::closeUI(library::UIName::monsterui);
}

void MonsterUI::langChangeFun(const std::string& /*eventName*/, std::any& /*data*/) {
    setLabel(titleText, UIViewExtended::GetLang(*this, "mainUI_Btn3Name"));
    captions.relabel(*this);
    // The name, description and speed texts depend on the language, so the shown monster is
    // written again. Before the first selection there is nothing to redo.
    if (shownIndex >= 0) {
        monsterInfoChange(shownIndex);
    }
}

} // namespace screens::book
