/*
 * Builds the shop's list of goods and hands it to a paged widget whose cells draw and sell them.
 * awake gives the page its cells and buttons, and start then sorts the configuration rows and
 * passes them on, so the slots exist before the data arrives. Later a diamond change renews the
 * title and balance, while a language change also redraws the cells.
 */
#include "screens/ShopUI.h"

#include "data/DataManager.h"
#include "data/GameLogicEventConst.h"
#include "data/PBData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/GameControl.h"
#include "library/screens/UIManager.h"
#include "library/screens/UIName.h"
#include "library/widgets/UIPage.h"
#include "screens/ScreenLabels.h"
#include "screens/ShopPageItem.h"
#include "screens/UIViewExtended.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace screens {
namespace {

constexpr int kFreePackId = 4;

} // namespace

// The result points into the configuration rows of pb and copies none of them, so those rows must
// stay in place while the list is used.
std::vector<ShopData> ShopUI::listGoods(const data::PBData& pb, bool iap) {
    std::vector<ShopData> packs;
    for (const auto& entry : pb.GetPayInfoConfigs()) {
        // With in-app purchase off, the pack with id 4 is the one pack kept; the diamond items are
        // listed either way.
        if (iap || entry.value().id() == kFreePackId) {
            packs.push_back({&entry.value(), nullptr});
        }
    }
    // Stable: rows of one key keep the table's order, so the shop looks the same every time.
    std::ranges::stable_sort(packs, {}, [](const ShopData& d) { return d.payInfo->sortid(); });
    std::vector<ShopData> items;
    for (const auto& entry : pb.GetShopInfoConfigs()) {
        items.push_back({nullptr, &entry.value()});
    }
    std::ranges::stable_sort(items, {}, [](const ShopData& d) { return d.shopInfo->sortid(); });
    // The two groups are sorted apart and then joined, so a pack with sortid 9 still comes before
    // an item with sortid 1.
    packs.insert(packs.end(), items.begin(), items.end());
    return packs;
}

void ShopUI::awake() {
    titleText = links.find<engine::Text>(*this, "titleText");
    diamondText = links.find<engine::Text>(*this, "diamondText");
    page = links.find<library::UIPage>(*this, "page");
    closeBtn = links.find<engine::Button>(*this, "closeBtn");
    if (page) {
        // The page's slots and buttons come with the screen's template.
        page->itemList.clear();
        for (const auto& cell : links.findAll<ShopPageItem>(*this, "cells")) {
            page->itemList.push_back(cell);
        }
        page->leftBtn = links.findOptional<engine::Button>(*this, "leftBtn");
        page->rightBtn = links.findOptional<engine::Button>(*this, "rightBtn");
        page->pageNumText = links.findOptional<engine::Text>(*this, "pageNumText");
    }
    bindings.bind(closeBtn, *this, &ShopUI::closeFun);
    bindings.listen(data::GameLogicEventConst::diamond_change, *this, &ShopUI::resNumChangeFun);
}

void ShopUI::start() {
    relabel();
    const auto pb = std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name));
    // Missing data gives an empty list rather than a null one, so the log and the page can use
    // goods without a check.
    goods = std::make_shared<std::vector<ShopData>>(pb ? listGoods(*pb, flow::GameControl::iap)
                                                       : std::vector<ShopData>{});
    spdlog::info("shopui: {} goods, in-app purchase {}", goods->size(),
                 flow::GameControl::iap ? "on" : "off");
    if (page) {
        page->SetData(goods);
    }
}

void ShopUI::onDestroy() {
    bindings.clear();
}

void ShopUI::closeFun() {
    library::UIManager::closeUI(library::UIName::shopui);
}

void ShopUI::resNumChangeFun(const std::string& /*eventName*/, std::any& /*data*/) {
    relabel();
}

void ShopUI::langChangeFun(const std::string& /*eventName*/, std::any& /*data*/) {
    relabel();
    // The cells' names and buttons follow the language too, not only the title.
    if (page && goods) {
        page->refresh();
    }
}

void ShopUI::relabel() {
    setLabel(titleText, UIViewExtended::GetLang(*this, "mainUI_Btn5Name"));
    setLabel(diamondText, std::to_string(flow::GameControl::diamond));
}

} // namespace screens
