/*
 * Keeps a list of map ids in step with the map collection and moves the editor's current map along
 * with the selection. A selected row yields an id, the id is looked up in MapEditorControl, and
 * changeText() both shows that map and makes it current. New, Copy, Remove and Open then act on
 * the current map rather than on a map passed to them, so it has to be set before they run. The
 * rows hold ids, not pointers, so each use looks the map up again. Starting the panel also logs a
 * check of the whole collection.
 */
#include "editor/MapListUI.h"

#include "data/DataManager.h"
#include "data/MapChecker.h"
#include "data/PBData.h"
#include "editor/ButtonLabel.h"
#include "editor/MapEditorControl.h"
#include "editor/MapListItem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameControl.h"
#include "library/widgets/UIList.h"
#include "screens/books/BookList.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>
#include <utility>

namespace editor {
namespace {

// A child missing from the cell template leaves its field null, which MapListItem checks for
// before drawing.
void wireCell(MapListItem& item, const engine::GameObject& copy) {
    if (engine::Transform* select = copy.transform().find("select")) {
        item.selectImage = select->gameObject().getComponent<engine::Image>();
    }
    if (engine::Transform* label = copy.transform().find("label")) {
        item.label = label->gameObject().getComponent<engine::Text>();
    }
}

void setLabel(const std::shared_ptr<engine::Text>& label, const std::string& text) {
    if (label) {
        label->text = text;
    }
}

} // namespace

void MapListUI::awake() {
    idText = links.find<engine::Text>(*this, "idText");
    goldText = links.find<engine::Text>(*this, "goldText");
    lifeText = links.find<engine::Text>(*this, "lifeText");
    waveText = links.find<engine::Text>(*this, "waveText");
    copyBtn = links.find<engine::Button>(*this, "copyBtn");
    openBtn = links.find<engine::Button>(*this, "openBtn");
    newBtn = links.find<engine::Button>(*this, "newBtn");
    removeBtn = links.find<engine::Button>(*this, "removeBtn");
    // linkBookList gets the selection handler and the cell wiring together, so selecteChangeFun()
    // is the route from a selected row to the labels.
    list = screens::book::linkBookList<MapListUI, MapListItem>(*this, links, &MapListUI::selecteChangeFun,
                                                               &wireCell);
    bindings.bind(newBtn, *this, &MapListUI::newFun);
    bindings.bind(removeBtn, *this, &MapListUI::removeFun);
    bindings.bind(openBtn, *this, &MapListUI::openFun);
    bindings.bind(copyBtn, *this, &MapListUI::copyFun);
}

void MapListUI::start() {
    relabel();
    MapEditorControl::updateMapIDs();
    // The vector is emptied and refilled, not replaced, so whoever shares the pointer keeps seeing
    // the current rows.
    rows->clear();
    const auto store =
        std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name));
    if (store) {
        for (const auto& entry : store->mapDatas.data()) {
            rows->push_back(entry.key());
        }
    }
    // The labels are blanked first, so an empty collection shows no numbers. Passing null does not
    // change the current map.
    changeText(nullptr);
    if (list) {
        list->SetData(rows);
        if (!rows->empty()) {
            list->setSelectIndex(0);
        }
    }
    // Without a store an empty collection is checked. That temporary lives until the call returns,
    // which is long enough for the reference parameter.
    checkMapDatas(store ? store->mapDatas : ConfigProtobuf::MapDatas{});
}

void MapListUI::relabel() {
    for (const auto& [button, name] : {std::pair{newBtn, "NewBtn"}, std::pair{copyBtn, "CopyBtn"},
                                       std::pair{removeBtn, "RemoveBtn"}, std::pair{openBtn, "OpenBtn"}}) {
        labelButton(button, std::string("mapEditorUI_") + name);
    }
}

void MapListUI::langChangeFun(const std::string& /*eventName*/, std::any& /*data*/) {
    relabel();
    // The label prefixes are translated too, so the texts are rebuilt from the current map. With
    // no current map the labels are left as they are.
    if (const auto* md = MapEditorControl::currentMapData()) {
        changeText(md);
    }
}

void MapListUI::onDestroy() {
    bindings.clear();
    screens::book::releaseList(list);
}

void MapListUI::selecteChangeFun(int /*index*/) {
    if (!list) {
        return;
    }
    // The id comes from the list's own selection, not from the index argument. An id that finds no
    // map changes neither the labels nor the current map.
    if (const auto id = list->getData<int>()) {
        if (const auto* md = MapEditorControl::find(*id)) {
            changeText(md);
        }
    }
}

// Showing a map and choosing it are one step: any caller that passes a map also changes what Copy,
// Remove and Open will act on.
void MapListUI::changeText(const ConfigProtobuf::MapData* md) {
    if (!md) {
        for (const auto& label : {idText, goldText, lifeText, waveText}) {
            setLabel(label, "");
        }
        return;
    }
    MapEditorControl::changeMapData(md);
    // Waves with a delay of zero or less are left out of the number shown: delays of 0, 5 and 8
    // give a count of 2.
    const auto& waves = md->waves().data();
    const auto started =
        std::count_if(waves.begin(), waves.end(), [](const auto& w) { return w.delay() > 0; });
    setLabel(idText, flow::GameControl::getLang("mapEditorUI_maplistIDText") + std::to_string(md->id()));
    setLabel(goldText,
             flow::GameControl::getLang("mapEditorUI_maplistGoldText") + std::to_string(md->gold()));
    setLabel(lifeText,
             flow::GameControl::getLang("mapEditorUI_maplistLifeText") + std::to_string(md->life()));
    setLabel(waveText, flow::GameControl::getLang("mapEditorUI_maplistWaveText") + std::to_string(started));
}

// Call this after the new map has become current, because its id is read from there. The row is
// added before it is selected, so the last index is the new row: with 3 rows before, the count
// becomes 4 and index 3 is selected.
void MapListUI::appendCurrent() {
    const auto* md = MapEditorControl::currentMapData();
    if (!md || !list) {
        return;
    }
    list->addData<int>(md->id());
    list->setSelectIndex(list->getItemNum() - 1);
}

void MapListUI::newFun() {
    MapEditorControl::newMapData();
    appendCurrent();
}

// The guard comes before the copy. Without it, a press with no current map would still reach
// copyMapData().
void MapListUI::copyFun() {
    if (!MapEditorControl::currentMapData()) {
        return;
    }
    MapEditorControl::copyMapData();
    appendCurrent();
}

void MapListUI::removeFun() {
    if (!list) {
        return;
    }
    // An index outside the rows, such as -1 or the row count itself, ends the call before anything
    // is changed. The id is then read while the row still exists, since after the removal the same
    // index would name a different map.
    const int index = list->getSelectIndex();
    if (index < 0 || index >= list->getItemNum()) {
        return;
    }
    // What goes is the row shown as selected.
    MapEditorControl::changeMapData(MapEditorControl::find(rows->at(static_cast<std::size_t>(index))));
    list->removeDataByIndex(index);
    // removeMapData() takes no id and works on the current map, so the change of current map above
    // must come first.
    MapEditorControl::removeMapData();
    // The same index now names the row that followed: removing index 1 from ids 4, 7, 9 leaves 9
    // there.
    list->setSelectIndex(index);
}

// The callback runs while this panel is still showing, and the panel hides afterwards. Without a
// current map nothing is called and the list stays open.
void MapListUI::openFun() {
    if (!MapEditorControl::currentMapData()) {
        return;
    }
    if (call) {
        call();
    }
    gameObject().setActive(false);
}

void MapListUI::checkMapDatas(const ConfigProtobuf::MapDatas& mds) {
    spdlog::info("检测地图的配置信息是否正确：");
    for (const auto& entry : mds.data()) {
        const auto& md = entry.value();
        if (md.towerpos().empty()) {
            spdlog::info("防御塔的放置位置数量为0，请添加防御塔放置位置！");
        }
        if (md.gold() < data::MapChecker::kLeastGold) {
            spdlog::info("初始金币太少了没法购买防御塔！！！");
        }
        if (md.life() <= 0) {
            spdlog::info("初始生命值不可以小于0！");
        }
        spdlog::info("{}", md.id());
        // A map without a graph counts as having no roads, so each of its monster groups is
        // reported below. With 2 roots, x may be 0 or 1.
        const int roots = md.has_graph() ? md.graph().roots_size() : 0;
        for (const auto& wave : md.waves().data()) {
            for (const auto& group : wave.monsters()) {
                if (group.x() < 0 || group.x() >= roots) {
                    spdlog::info("地图ID：{}的怪物配置里发生错误:X的值是路的索引,"
                                 "设置应大于等于0或小于当前路的数量：{}",
                                 md.id(), roots);
                }
                if (group.y() < -1 || group.y() > 2) {
                    spdlog::info("地图ID：{}的怪物配置里发生错误:Y的值范围是0-2或-1", md.id());
                }
            }
        }
    }
    spdlog::info("地图信息检查完毕！！！！");
    const auto store =
        std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name));
    // The second pass needs the configuration tables. If they are not loaded, the log ends with
    // the closing line above.
    if (!store || !store->configs) {
        return;
    }
    for (const auto& entry : mds.data()) {
        for (const auto& problem : data::MapChecker::playable(entry.value(), *store->configs)) {
            spdlog::warn("{}", problem.line());
        }
    }
}

} // namespace editor
