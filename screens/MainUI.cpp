/*
 * Shows the main menu's counters and captions and opens the other screens from its buttons. Awake
 * finds the template's parts, hooks the buttons and subscribes to the diamond and technology
 * events. Those events and a language change all end in the same full refresh, which start also
 * runs once. Whatever awake subscribes, onDestroy has to take off again: the buttons through the
 * recorded listener ids, the events through matching handlers.
 */
#include "screens/MainUI.h"

#include "data/DataManager.h"
#include "data/GameGlobalData.h"
#include "data/GameLogicEventConst.h"
#include "data/PBData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/GameControl.h"
#include "library/events/EventCenter.h"
#include "library/screens/UIName.h"
#include "screens/ScreenLabels.h"
#include "screens/UIViewExtended.h"

#include <fmt/format.h>

namespace screens {
namespace {

using data::GameLogicEventConst;
using library::EventCenter;
using library::EventHandler;
using library::UIName;

} // namespace

void MainUI::awake() {
    starText = links.find<engine::Text>(*this, "starText");
    diamondText = links.find<engine::Text>(*this, "diamondText");
    addDiamondBtn = links.find<engine::Button>(*this, "addDiamondBtn");
    setBtn = links.find<engine::Button>(*this, "setBtn");
    skillBtnText = links.find<engine::Text>(*this, "skillBtnText");
    towerBtnText = links.find<engine::Text>(*this, "towerBtnText");
    heroBtnText = links.find<engine::Text>(*this, "heroBtnText");
    enemyBtnText = links.find<engine::Text>(*this, "enemyBtnText");
    shopBtnText = links.find<engine::Text>(*this, "shopBtnText");
    wuxingBtnText = links.find<engine::Text>(*this, "wuxingBtnText");
    skillBtn = links.find<engine::Button>(*this, "skillBtn");
    towerBtn = links.find<engine::Button>(*this, "towerBtn");
    heroBtn = links.find<engine::Button>(*this, "heroBtn");
    enemyBtn = links.find<engine::Button>(*this, "enemyBtn");
    shopBtn = links.find<engine::Button>(*this, "shopBtn");
    wuxingBtn = links.find<engine::Button>(*this, "wuxingBtn");

    // The diamond counter's plus button and the shop button share one handler, so both lead to the
    // shop.
    onClick(addDiamondBtn, &MainUI::openShopUIFun);
    onClick(shopBtn, &MainUI::openShopUIFun);
    onClick(setBtn, &MainUI::openSetUIFun);
    onClick(towerBtn, &MainUI::openTowerUIFun);
    onClick(skillBtn, &MainUI::openSkillUIFun);
    onClick(heroBtn, &MainUI::openHeroUIFun);
    onClick(enemyBtn, &MainUI::openMonsterUIFun);
    onClick(wuxingBtn, &MainUI::openWuXingUIFun);
    // These handlers are built from a bare `this`, unlike the button listeners with their weak
    // pointer, so they must be removed before the view goes away.
    EventCenter::addListener(GameLogicEventConst::diamond_change,
                             EventHandler::member(this, &MainUI::diamondChangeFun));
    EventCenter::addListener(GameLogicEventConst::technology_change,
                             EventHandler::member(this, &MainUI::techonlogyFun));
}

void MainUI::onClick(const std::shared_ptr<engine::Button>& button, void (MainUI::*handler)()) {
    // A button the template lacks is skipped and leaves no entry in clickListeners, which is why
    // onDestroy can use each stored button without a null check.
    if (!button) {
        return;
    }
    // shared_from_this needs the view to be owned by a shared_ptr already, so this helper can't be
    // called from a constructor. The weak copy keeps the button's listener from owning the view.
    const std::weak_ptr<MainUI> self = std::static_pointer_cast<MainUI>(shared_from_this());
    const int id = button->onClick.addListener([self, handler] {
        // The locked pointer also keeps the view alive until the handler returns, even if the
        // handler leads to its closing.
        if (const auto view = self.lock()) {
            ((*view).*handler)();
        }
    });
    // Removal needs the button and its id together, as an id is used with the button that gave it
    // out.
    clickListeners.emplace_back(button, id);
}

void MainUI::start() {
    refresh();
}

void MainUI::onDestroy() {
    for (const auto& [button, id] : clickListeners) {
        button->onClick.removeListener(id);
    }
    clickListeners.clear();
    // The event name and the method must be the same pair as in awake; a listener added there
    // needs its counterpart here.
    EventCenter::removeListener(GameLogicEventConst::diamond_change,
                                EventHandler::member(this, &MainUI::diamondChangeFun));
    EventCenter::removeListener(GameLogicEventConst::technology_change,
                                EventHandler::member(this, &MainUI::techonlogyFun));
}

void MainUI::openShopUIFun() {
    flow::GameControl::openScreen(UIName::shopui);
}

void MainUI::openSetUIFun() {
    flow::GameControl::openScreen(UIName::setui);
}

void MainUI::openTowerUIFun() {
    flow::GameControl::openScreen(UIName::towerui);
}

// The skill button leads to the technology screen; the two names differ, so look for
// `technologyui` when following this path.
void MainUI::openSkillUIFun() {
    flow::GameControl::openScreen(UIName::technologyui);
}

void MainUI::openHeroUIFun() {
    flow::GameControl::openScreen(UIName::heroui);
}

void MainUI::openMonsterUIFun() {
    flow::GameControl::openScreen(UIName::monsterui);
}

void MainUI::openWuXingUIFun() {
    flow::GameControl::openScreen(UIName::wuxingui);
}

void MainUI::diamondChangeFun(const std::string& eventName, std::any& data) {
    langChangeFun(eventName, data);
}

void MainUI::techonlogyFun(const std::string& eventName, std::any& data) {
    langChangeFun(eventName, data);
}

// The event's data is ignored and the values are read again from their sources, so one path serves
// every event that reaches it.
void MainUI::langChangeFun(const std::string& /*eventName*/, std::any& /*data*/) {
    refresh();
}

void MainUI::refresh() {
    setLabel(diamondText, std::to_string(flow::GameControl::diamond));
    const auto store =
        std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name));
    // Without a store the map count is 0 and the star label ends in "/0" rather than being left
    // blank.
    const int maps = store ? store->getMapCount() : 0;
    // The total counts three stars for each map: 7 stars over 12 maps reads "7/36".
    setLabel(starText, fmt::format("{}/{}", data::GameGlobalData::getCurrentStarNum(), maps * 3));
    // The key numbers follow neither the order of the members nor that of the handlers, so match
    // caption and key one by one. The heroes screen uses this first key for its title as well, so
    // a new text shows in both places.
    setLabel(heroBtnText, UIViewExtended::GetLang(*this, "mainUI_Btn1Name"));
    setLabel(towerBtnText, UIViewExtended::GetLang(*this, "mainUI_Btn2Name"));
    setLabel(enemyBtnText, UIViewExtended::GetLang(*this, "mainUI_Btn3Name"));
    setLabel(skillBtnText, UIViewExtended::GetLang(*this, "mainUI_Btn4Name"));
    setLabel(shopBtnText, UIViewExtended::GetLang(*this, "mainUI_Btn5Name"));
    setLabel(wuxingBtnText, UIViewExtended::GetLang(*this, "mainUI_Btn6Name"));
}

} // namespace screens
