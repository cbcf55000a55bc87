/*
 * Lists the configured towers and shows the one picked. awake links the widgets, then start copies
 * the towers from the store and hands them to the list. A selection goes through indexChangeFun
 * into _selectTC, and langChangeFun redraws the labels, the detail panel and the element picture
 * from that copy.
 */
#include "screens/books/TowerUI.h"

#include "data/DataManager.h"
#include "data/PBData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/screens/UIManager.h"
#include "library/screens/UIName.h"
#include "screens/ScreenLabels.h"
#include "screens/UIViewExtended.h"
#include "screens/books/TowerInfoUI.h"
#include "screens/books/TowerListItem.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace screens::book {
namespace {

void wireCell(TowerListItem& item, const engine::GameObject& copy) {
    linkCellImages(copy, item.icon, item.selectImage, item.lockImage);
}

} // namespace

void TowerUI::awake() {
    closeBtn = links.find<engine::Button>(*this, "closeBtn");
    rightUI = links.find<TowerInfoUI>(*this, "rightUI");
    titleText = links.find<engine::Text>(*this, "titleText");
    wuxing = links.find<engine::Image>(*this, "wuxing");
    // The link is optional: a template without it leaves rawImage null.
    rawImage = links.has("rawImage") ? links.findObject(*this, "rawImage") : nullptr;
    towerList = linkBookList<TowerUI, TowerListItem>(*this, links, &TowerUI::indexChangeFun, &wireCell);
    bindings.bind(closeBtn, *this, &TowerUI::closeFun);
}

void TowerUI::start() {
    _pb = std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name));
    if (!_pb) {
        spdlog::error("towerui: no configuration store; the book lists nothing");
        return;
    }
    _towers->clear();
    for (const auto& entry : _pb->getTowers()) {
        // The bound is inclusive: 10055 is listed, 10056 is not.
        if (entry.value().id() <= kLastBookTower) {
            _towers->push_back(entry.value());
        }
    }
    // Must come before showRows, because indexChangeFun uses the list's index directly on _towers.
    std::ranges::stable_sort(*_towers, {}, [](const ConfigProtobuf::TowerConfig& row) { return row.id(); });
    std::any none;
    langChangeFun({}, none);
    showRows(towerList, _towers);
}

void TowerUI::onDestroy() {
    bindings.clear();
    releaseList(towerList);
}

void TowerUI::indexChangeFun(int index) {
    spdlog::info("选中：{}", index);
    // An index outside the list, such as -1, keeps the tower shown before.
    if (index < 0 || index >= static_cast<int>(_towers->size())) {
        return;
    }
    _selectTC = (*_towers)[static_cast<std::size_t>(index)];
    std::any none;
    langChangeFun({}, none);
}

void TowerUI::closeFun() {
    library::UIManager::closeUI(library::UIName::towerui);
}

void TowerUI::langChangeFun(const std::string& /*eventName*/, std::any& /*data*/) {
    setLabel(titleText, UIViewExtended::GetLang(*this, "mainUI_Btn2Name"));
    captions.relabel(*this);
    // With no tower picked yet, as on the call from start, just the title and captions are set.
    if (!_selectTC) {
        return;
    }
    if (rightUI) {
        rightUI->setData(*_selectTC);
    }
    wuxingSprite.show(wuxing, _selectTC->wuxing(), _selectTC->id());
}

} // namespace screens::book
