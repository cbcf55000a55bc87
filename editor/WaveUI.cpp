/*
 * Edits a map's waves through two lists, a delay field and a detail panel. start binds the buttons
 * and callbacks and then loadWaves decides which records are edited: the map's own, or ownWaves
 * when the map has none. The lists and the detail panel receive getters that go through waves,
 * selectedWave and selectedGroup, which work out the record from the current selection at the time
 * of the call. A selection in the wave list refills the group list, and a selection there fills
 * the detail panel. okFun hands ownWaves to the map and saves.
 */
#include "editor/WaveUI.h"

#include "data/DataManager.h"
#include "data/PBData.h"
#include "editor/LinkedField.h"
#include "editor/MapEditorControl.h"
#include "editor/MonstersItem.h"
#include "editor/ProtoListData.h"
#include "editor/WaveItem.h"
#include "editor/WaveMonsterAttr.h"
#include "editor/WaveMonsterUI.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameControl.h"
#include "library/widgets/UIList.h"
#include "screens/books/BookList.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace editor {

using ConfigProtobuf::WaveConfig;
using ConfigProtobuf::WaveMonster;

namespace {

// The shared helper looks for three images, but a wave cell keeps only the selection image; icon
// and lock are locals that go when this returns. A copy without an indexText child leaves that
// member unset.
void wireWaveCell(WaveItem& cell, const engine::GameObject& copy) {
    std::shared_ptr<engine::Image> icon;
    std::shared_ptr<engine::Image> lock;
    screens::book::linkCellImages(copy, icon, cell.selectImage, lock);
    if (const auto label = copy.transform().find("indexText")) {
        cell.indexText = label->gameObject().getComponent<engine::Text>();
    }
}

// Unlike a wave cell, a group cell keeps its icon as well; only the lock image is dropped.
void wireGroupCell(MonstersItem& cell, const engine::GameObject& copy) {
    std::shared_ptr<engine::Image> lock;
    screens::book::linkCellImages(copy, cell.icon, cell.selectImage, lock);
    if (const auto label = copy.transform().find("indexText")) {
        cell.indexText = label->gameObject().getComponent<engine::Text>();
    }
}

} // namespace

// Gives null when the template names no view or when the view or cell cannot be found, so the
// methods here test both lists before using them. The cell type and its wiring function must
// match, since wire receives the component just added to the copy.
template <class Cell>
std::shared_ptr<library::UIList> WaveUI::makeList(const char* viewKey, const char* cellKey,
                                                  void (*wire)(Cell&, const engine::GameObject&)) {
    if (!links.has(viewKey)) {
        return nullptr;
    }
    const auto view = links.findObject(*this, viewKey);
    const auto cell = links.findObject(*this, cellKey);
    if (!view || !cell) {
        return nullptr;
    }
    // The template's cell serves only as the pattern for the rows; left active it would show as an
    // extra one.
    cell->setActive(false);
    // wire is a plain function pointer captured by value, so the row callback holds no reference
    // to the panel.
    return screens::book::makeBookList(
        *view, cell, 4.0f, [wire](engine::GameObject& copy) { wire(*copy.addComponent<Cell>(), copy); });
}

// Runs before start, which needs the buttons, lists and panels found here to attach its callbacks.
// The two lists are built from a view and a cell, while the other members are linked straight to a
// component.
void WaveUI::awake() {
    linkIfGiven(links, *this, totalGoldText, "totalGoldText");
    waveList = makeList<WaveItem>("waveList", "waveCell", &wireWaveCell);
    monsterList = makeList<MonstersItem>("monsterList", "monsterCell", &wireGroupCell);
    linkIfGiven(links, *this, waveAddBtn, "waveAddBtn");
    linkIfGiven(links, *this, waveRemoveBtn, "waveRemoveBtn");
    linkIfGiven(links, *this, waveUpBtn, "waveUpBtn");
    linkIfGiven(links, *this, waveDownBtn, "waveDownBtn");
    linkIfGiven(links, *this, monsterAddBtn, "monsterAddBtn");
    linkIfGiven(links, *this, monsterRemoveBtn, "monsterRemoveBtn");
    linkIfGiven(links, *this, monsterUpBtn, "monsterUpBtn");
    linkIfGiven(links, *this, monsterDownBtn, "monsterDownBtn");
    linkIfGiven(links, *this, okBtn, "okBtn");
    linkIfGiven(links, *this, waveMonsterUI, "waveMonsterUI");
    linkIfGiven(links, *this, delayAttr, "delayAttr");
}

// setUp makes a second call do nothing and also tells onEnable that the callbacks are in place.
// The load comes last, so any selection it leads to already has its handlers.
void WaveUI::start() {
    if (setUp) {
        return;
    }
    setUp = true;
    // The cast gives null when the data is absent or of another type; loadWaves then asks again.
    _pb = std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name));
    // The panel owns the lists and sub-panels that hold these callbacks. A shared pointer in them
    // would form a cycle and keep the panel from being freed.
    const std::weak_ptr<WaveUI> self = std::static_pointer_cast<WaveUI>(shared_from_this());
    bindings.bind(waveAddBtn, *this, &WaveUI::waveAddFun);
    bindings.bind(waveRemoveBtn, *this, &WaveUI::waveRemoveFun);
    bindings.bind(waveUpBtn, *this, &WaveUI::waveUpFun);
    bindings.bind(waveDownBtn, *this, &WaveUI::waveDownFun);
    bindings.bind(monsterAddBtn, *this, &WaveUI::monsterAddFun);
    bindings.bind(monsterRemoveBtn, *this, &WaveUI::monsterRemoveFun);
    bindings.bind(monsterUpBtn, *this, &WaveUI::monsterUpFun);
    bindings.bind(monsterDownBtn, *this, &WaveUI::monsterDownFun);
    bindings.bind(okBtn, *this, &WaveUI::okFun);
    // The lambda stored in the list captures self and the member pointer by value, because
    // onSelect and its arguments are gone once start returns. The alive test covers a panel that
    // is still referenced but already destroyed.
    const auto onSelect = [&](const std::shared_ptr<library::UIList>& list, void (WaveUI::*action)(int)) {
        if (list) {
            list->SelectedIndexChange = [self, action](int index) {
                if (const auto panel = self.lock(); panel && panel->alive()) {
                    (panel.get()->*action)(index);
                }
            };
        }
    };
    onSelect(waveList, &WaveUI::waveListSelectChange);
    onSelect(monsterList, &WaveUI::showMonster);
    if (waveMonsterUI) {
        waveMonsterUI->call = [self] {
            if (const auto panel = self.lock(); panel && panel->alive()) {
                panel->refreshMonsterList();
            }
        };
        // The detail panel learns how many entries the map has from its graph's roots; without a
        // loaded map the count is 0.
        waveMonsterUI->entryCount = [self]() -> int {
            const auto panel = self.lock();
            const ConfigProtobuf::MapData* map = panel ? panel->loadedMap() : nullptr;
            return map == nullptr ? 0 : map->graph().roots_size();
        };
    }
    if (delayAttr) {
        delayAttr->call = [self] {
            if (const auto panel = self.lock(); panel && panel->alive()) {
                panel->setDelay();
            }
        };
    }
    loadWaves();
}

void WaveUI::onEnable() {
    // The first showing loads once set up; every later one loads the map open now.
    if (setUp) {
        loadWaves();
    }
}

// Callbacks are taken off the sub-panels first, as those objects may outlive this one. The detail
// panel is cleared too, which ends its use of the group getter.
void WaveUI::onDestroy() {
    bindings.clear();
    if (waveMonsterUI) {
        waveMonsterUI->call = nullptr;
        waveMonsterUI->entryCount = nullptr;
        waveMonsterUI->clear();
    }
    if (delayAttr) {
        delayAttr->call = nullptr;
    }
    screens::book::releaseList(waveList);
    screens::book::releaseList(monsterList);
}

// The map is looked up by id at each call and no pointer is kept, so a map that has gone yields
// null here.
ConfigProtobuf::MapData* WaveUI::loadedMap() {
    return _loadedMapId ? MapEditorControl::find(*_loadedMapId) : nullptr;
}

// ownWaves takes precedence while it exists. The has_waves test matters because mutable_waves
// would create an empty record in the map, and the map would from then on count as having waves.
WaveUI::WaveField* WaveUI::waves() {
    if (ownWaves) {
        return ownWaves->mutable_data();
    }
    ConfigProtobuf::MapData* map = loadedMap();
    return map != nullptr && map->has_waves() ? map->mutable_waves()->mutable_data() : nullptr;
}

// Null covers a missing list, no selection (-1) and an index past the end, for example index 2
// when two waves are left. The pointer leads into the repeated field, so it must not be kept
// across a removal.
WaveConfig* WaveUI::selectedWave() {
    WaveField* field = waves();
    const int index = waveList ? waveList->getSelectIndex() : -1;
    return field != nullptr && index >= 0 && index < field->size() ? field->Mutable(index) : nullptr;
}

// Needs a valid selection in both lists: the group index means nothing without the wave it belongs
// to.
WaveMonster* WaveUI::selectedGroup() {
    WaveConfig* wave = selectedWave();
    const int index = monsterList ? monsterList->getSelectIndex() : -1;
    return wave != nullptr && index >= 0 && index < wave->monsters_size() ? wave->mutable_monsters(index)
                                                                          : nullptr;
}

// The list data takes a getter instead of a field pointer, so the same code serves ownWaves and
// the map's waves, and a panel that is gone yields null. The groups are bound afterwards because
// they depend on the wave selection.
void WaveUI::bindLists() {
    const std::weak_ptr<WaveUI> self = std::static_pointer_cast<WaveUI>(shared_from_this());
    if (waveList) {
        waveList->SetData(std::make_shared<ProtoListData<WaveConfig>>([self]() -> WaveField* {
            const auto panel = self.lock();
            return panel ? panel->waves() : nullptr;
        }));
    }
    showGroups();
}

// The group list follows the selected wave; with none it is empty and takes no groups.
void WaveUI::showGroups() {
    if (!monsterList) {
        return;
    }
    const std::weak_ptr<WaveUI> self = std::static_pointer_cast<WaveUI>(shared_from_this());
    // The old index belongs to the previous wave's groups. Kept, it would make selectedGroup
    // return whatever group sits at that position in the new wave.
    monsterList->clearSelectIndex();
    monsterList->SetData(std::make_shared<ProtoListData<WaveMonster>>([self]() -> GroupField* {
        const auto panel = self.lock();
        WaveConfig* wave = panel ? panel->selectedWave() : nullptr;
        return wave == nullptr ? nullptr : wave->mutable_monsters();
    }));
}

// Also serves as the reload on each later showing. The order counts: first the source of the
// records, then the selections and the detail panel are emptied, and only then are the lists bound
// and the gold summed.
void WaveUI::loadWaves() {
    if (!_pb) {
        _pb = std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name));
    }
    // An open map decides alone: its waves are used if it has them, otherwise a new empty set
    // replaces any earlier ownWaves, so waves not yet handed over by OK are dropped. Without an
    // open map the current source stays, and an empty set is made only when there is none.
    if (const std::optional<int> id = currentMapId ? currentMapId() : std::nullopt) {
        _loadedMapId = id;
        const ConfigProtobuf::MapData* map = loadedMap();
        ownWaves = map != nullptr && map->has_waves() ? nullptr : std::make_unique<ConfigProtobuf::Waves>();
    } else if (!ownWaves && waves() == nullptr) {
        ownWaves = std::make_unique<ConfigProtobuf::Waves>();
    }
    // Rows of another map may sit at the kept positions: the first tap always selects.
    if (waveList) {
        waveList->clearSelectIndex();
    }
    if (waveMonsterUI) {
        waveMonsterUI->clear();
    }
    bindLists();
    getTotalGold();
}

// Adds number times gold per monster over every group of every wave: 3 monsters paying 10 and 2
// paying 25 give 30 + 50 = 80. Anything that changes a number, a monster id or the set of groups
// must call this again to keep the label right.
int WaveUI::getTotalGold() {
    long long sum = 0;
    if (const WaveField* field = waves()) {
        for (const WaveConfig& wave : *field) {
            for (const WaveMonster& group : wave.monsters()) {
                // Widened before multiplying: 50000 monsters paying 50000 each make 2500000000,
                // which no longer fits in 32 bits.
                sum += static_cast<long long>(group.monsternum()) *
                       MonstersItem::monsterGold(_pb.get(), group.monsterid());
            }
        }
    }
    if (totalGoldText) {
        totalGoldText->text = "total gold:" + std::to_string(sum);
    }
    // The label shows the full sum; only the returned value is held to the int range.
    return static_cast<int>(std::clamp<long long>(sum, INT32_MIN, INT32_MAX));
}

// The index passed in is ignored and the selection is read back from the list, so the list must
// have stored its new index before it calls this.
void WaveUI::waveListSelectChange(int /*index*/) {
    const WaveConfig* wave = selectedWave();
    if (wave == nullptr) {
        return;
    }
    if (delayAttr) {
        delayAttr->setData(wave->delay(), 0, 1, 10, 0, WaveMonsterUI::kMostNumber);
    }
    // Cleared before the groups change, so the detail panel does not go on showing a group of the
    // wave just left.
    if (waveMonsterUI) {
        waveMonsterUI->clear();
    }
    showGroups();
    if (monsterList) {
        // Opens the wave on its first group. For a wave without groups selectedGroup stays null
        // and showMonster leaves the cleared detail panel alone.
        monsterList->setSelectIndex(0);
    }
}

void WaveUI::showMonster(int /*index*/) {
    if (!waveMonsterUI || selectedGroup() == nullptr) {
        return;
    }
    const std::weak_ptr<WaveUI> self = std::static_pointer_cast<WaveUI>(shared_from_this());
    // The detail panel gets a way to find the group rather than a pointer to it, so it reaches the
    // group selected at the time it asks.
    waveMonsterUI->setData([self]() -> WaveMonster* {
        const auto panel = self.lock();
        return panel ? panel->selectedGroup() : nullptr;
    });
}

// The detail panel calls this after an edit. Only the selected row can have changed, so just that
// one is redrawn, but the total may depend on the new number or monster.
void WaveUI::refreshMonsterList() {
    if (monsterList && monsterList->getSelectIndex() >= 0) {
        monsterList->refreshData(monsterList->getSelectIndex());
    }
    getTotalGold();
}

void WaveUI::setDelay() {
    WaveConfig* wave = selectedWave();
    if (wave == nullptr || !delayAttr) {
        return;
    }
    // Input that gives no number leaves the stored delay as it was. The gold does not depend on
    // the delay, so no new sum is needed.
    if (const std::optional<int> delay = delayAttr->tryNum()) {
        wave->set_delay(*delay);
    }
}

// Shared by new waves and new groups, so both start out alike. The number is 1, so a new group
// adds the gold of exactly one monster 1001 to the total.
WaveMonster WaveUI::defaultGroup() {
    WaveMonster group;
    group.set_x(0);
    group.set_y(-1);
    group.set_monsterid(1001);
    group.set_monsternum(1);
    group.set_interval(30);
    group.set_delay(1);
    group.set_isboss(false);
    return group;
}

// A new wave already holds one group, in line with monsterRemoveFun, which refuses to take the
// last one. The wave is completed before it is moved into the list; afterwards the local is no
// longer usable.
void WaveUI::waveAddFun() {
    if (!waveList) {
        return;
    }
    WaveConfig wave;
    wave.set_delay(1);
    *wave.add_monsters() = defaultGroup();
    waveList->addData(std::move(wave));
    getTotalGold();
}

void WaveUI::waveRemoveFun() {
    // The last wave cannot be removed, and without a selection there is nothing to remove.
    if (!waveList || waveList->getItemNum() <= 1 || waveList->getSelectIndex() < 0) {
        return;
    }
    // The groups and the detail go first: they point into the wave.
    if (waveMonsterUI) {
        waveMonsterUI->clear();
    }
    waveList->removeDataByIndex(waveList->getSelectIndex());
    // The removal may leave another wave, or none, selected; binding again makes the group list
    // follow that.
    showGroups();
    getTotalGold();
}

// Moving a wave changes only the order, which the gold sum does not depend on, so the total is
// left alone. The same holds for the other three move buttons.
void WaveUI::waveUpFun() {
    if (waveList && waveList->getSelectIndex() >= 0) {
        waveList->upData(waveList->getSelectIndex());
    }
}

void WaveUI::waveDownFun() {
    if (waveList && waveList->getSelectIndex() >= 0) {
        waveList->downData(waveList->getSelectIndex());
    }
}

// Without a selected wave the group getter returns null, so there would be no field to add to.
void WaveUI::monsterAddFun() {
    if (!monsterList || selectedWave() == nullptr) {
        return;
    }
    monsterList->addData(defaultGroup());
    getTotalGold();
}

void WaveUI::monsterRemoveFun() {
    if (!monsterList || selectedWave() == nullptr || monsterList->getItemNum() <= 1 ||
        monsterList->getSelectIndex() < 0) {
        return;
    }
    // The group is about to be deleted, so the detail panel must let go of it first.
    if (waveMonsterUI) {
        waveMonsterUI->clear();
    }
    monsterList->removeDataByIndex(monsterList->getSelectIndex());
    getTotalGold();
}

void WaveUI::monsterUpFun() {
    if (monsterList && selectedWave() != nullptr && monsterList->getSelectIndex() >= 0) {
        monsterList->upData(monsterList->getSelectIndex());
    }
}

void WaveUI::monsterDownFun() {
    if (monsterList && selectedWave() != nullptr && monsterList->getSelectIndex() >= 0) {
        monsterList->downData(monsterList->getSelectIndex());
    }
}

// Hides the panel in every case, also when there is no map to store to. If the map already had
// waves, the edits are in its records and only the save is left to do.
void WaveUI::okFun() {
    gameObject().setActive(false);
    ConfigProtobuf::MapData* map = loadedMap();
    if (map == nullptr) {
        spdlog::warn("map editor: no map loaded; nothing stored");
        return;
    }
    if (ownWaves) {
        // The lists move over to the map's own records, which stay valid after this.
        map->mutable_waves()->Swap(ownWaves.get());
        // Must come before bindLists: as long as ownWaves exists, waves would return it, now
        // holding what the map had before the swap.
        ownWaves.reset();
        const int wave = waveList ? waveList->getSelectIndex() : -1;
        bindLists();
        if (wave >= 0 && waveList) {
            // Clearing first makes the same index count as a new selection. With wave 2 selected,
            // the index goes to none and back to 2, which refills the delay and the groups from
            // the map's records.
            waveList->clearSelectIndex();
            waveList->setSelectIndex(wave);
        }
    }
    MapEditorControl::saveMapData();
}

// Writes one Add statement per wave, with its groups as nested initialisers. Strings passed to
// fmt::format double their braces to print single ones, while the plainly appended strings use
// single braces; text moved between the two must change accordingly.
std::string WaveUI::printText(const ConfigProtobuf::Waves& w) {
    std::string text = "Waves w = new Waves();\n";
    for (const WaveConfig& wave : w.data()) {
        text += "w.Data.Add(new WaveConfig\n{\n    Monsters =\n    {\n";
        for (const WaveMonster& group : wave.monsters()) {
            text +=
                fmt::format("        new WaveMonster {{ X = {0}, Y = {1}, MonsterId = {2}, MonsterNum = {3}, "
                            "Interval = {4}, Delay = {5}, IsBoss = {6} }},\n",
                            group.x(), group.y(), group.monsterid(), group.monsternum(), group.interval(),
                            group.delay(), group.isboss() ? "true" : "false");
        }
        text += fmt::format("    }},\n    Delay = {0}\n}});\n", wave.delay());
    }
    return text;
}

void WaveUI::print(const ConfigProtobuf::Waves& w) {
    spdlog::info("{}", printText(w));
}

} // namespace editor
