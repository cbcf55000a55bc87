/*
 * Presents a decided battle. setData takes the outcome, logs a defeat and switches the win and
 * lose parts and the stars, while start shows the ad banner and writes the labels, which
 * langChangeFun writes again in a new language. Each button calls GameControl to leave the battle
 * or play it again and then closes this screen by name. onDestroy unbinds the handlers and hides
 * the banner again.
 */
#include "screens/battle/GameOverUI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/platform/AnalyticsLog.h"
#include "flow/platform/AnalyticsNames.h"
#include "flow/platform/BannerViewController.h"
#include "library/screens/UIManager.h"
#include "library/screens/UIName.h"
#include "screens/ScreenLabels.h"
#include "screens/UIViewExtended.h"
#include "screens/battle/RunningLevel.h"

namespace screens {
namespace {

using flow::AnalyticsEvent;
using flow::AnalyticsParameter;
using library::UIName;

} // namespace

void GameOverUI::awake() {
    win = links.findObject(*this, "win");
    lose = links.findObject(*this, "lose");
    restartBtnText = links.find<engine::Text>(*this, "restartBtnText");
    menuBtnText = links.find<engine::Text>(*this, "menuBtnText");
    winText = links.findOptional<engine::Text>(*this, "winText");
    loseText = links.findOptional<engine::Text>(*this, "loseText");
    stars = links.findObjects(*this, "stars");
    restartBtn = links.find<engine::Button>(*this, "restartBtn");
    menuBtn = links.find<engine::Button>(*this, "menuBtn");
    bindings.bind(restartBtn, *this, &GameOverUI::restartFun);
    bindings.bind(menuBtn, *this, &GameOverUI::menuFun);
}

void GameOverUI::start() {
    auto& controller = flow::BannerViewController::current();
    controller.ShowAd();
    // Kept weakly, so the screen does not prolong the controller's life and onDestroy can see
    // whether it still exists.
    banner = std::static_pointer_cast<flow::BannerViewController>(controller.shared_from_this());
    relabel();
}

void GameOverUI::onDestroy() {
    bindings.clear();
    // Only the banner this screen showed: none is made while the scene is torn down.
    if (const auto shown = banner.lock(); shown && shown->alive()) {
        shown->HideAd();
    }
}

void GameOverUI::setData(bool _win, int starNum) {
    const auto level = runningLevel();
    // Only a defeat is logged, as two battleFail events with one parameter each. Without a running
    // level nothing is logged, but the result is still shown.
    if (!_win && level) {
        flow::AnalyticsLog::LogEvent(AnalyticsEvent::battleFail, AnalyticsParameter::mapId, level->id());
        flow::AnalyticsLog::LogEvent(AnalyticsEvent::battleFail, AnalyticsParameter::wave,
                                     level->waves().currentWaveNum());
    }
    isWin = _win;
    // The parameter hides the member of the same name, so `this->` is needed to reach the field.
    this->starNum = starNum;
    if (!stars.empty()) {
        // The row is found through the first star's parent and hidden as a whole when no star was
        // won.
        if (engine::Transform* row = stars.front()->transform().parent()) {
            row->gameObject().setActive(starNum > 0);
        }
    }
    for (std::size_t i = 0; i < stars.size(); ++i) {
        // With starNum 2, indexes 0 and 1 are shown and index 2 is hidden.
        stars[i]->setActive(static_cast<int>(i) < starNum);
    }
    setShown(win, _win);
    setShown(lose, !_win);
}

void GameOverUI::restartFun() {
    flow::GameControl::RestartGame();
    library::UIManager::closeUI(UIName::gameoverui);
}

void GameOverUI::menuFun() {
    flow::GameControl::BackMainScenen();
    library::UIManager::closeUI(UIName::gameoverui);
}

void GameOverUI::langChangeFun(const std::string& /*eventName*/, std::any& /*data*/) {
    relabel();
}

// Labels both titles whatever the outcome, so it does not depend on setData having run first.
void GameOverUI::relabel() {
    setLabel(restartBtnText, UIViewExtended::GetLang(*this, "restartGameText"));
    setLabel(menuBtnText, UIViewExtended::GetLang(*this, "backMenu"));
    setLabel(winText, UIViewExtended::GetLang(*this, "gameOverUI_win"));
    setLabel(loseText, UIViewExtended::GetLang(*this, "gameOverUI_lose"));
}

} // namespace screens
