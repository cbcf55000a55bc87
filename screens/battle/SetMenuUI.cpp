/*
 * Holds the battle paused for as long as the menu object exists and turns its three buttons into
 * resume, leave and restart. The pause is taken in awake() and given back in onDestroy(), so the
 * button handlers need not touch it. Texts are written in start(), after awake() has linked them,
 * and again when the language changes.
 */
#include "screens/battle/SetMenuUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/GameControl.h"
#include "library/screens/UIManager.h"
#include "library/screens/UIName.h"
#include "screens/ScreenLabels.h"
#include "screens/UIViewExtended.h"

namespace screens {

using flow::GameControl;
using flow::PauseReason;
using library::UIName;

void SetMenuUI::awake() {
    closeBtn = links.find<engine::Button>(*this, "closeBtn");
    backBtn = links.find<engine::Button>(*this, "backBtn");
    restartBtn = links.find<engine::Button>(*this, "restartBtn");
    titleText = links.find<engine::Text>(*this, "titleText");
    closeBtnText = links.find<engine::Text>(*this, "closeBtnText");
    backBtnText = links.find<engine::Text>(*this, "backBtnText");
    restartBtnText = links.find<engine::Text>(*this, "restartBtnText");
    bindings.bind(closeBtn, *this, &SetMenuUI::closeFun);
    bindings.bind(backBtn, *this, &SetMenuUI::backFun);
    bindings.bind(restartBtn, *this, &SetMenuUI::restartFun);
    // Must stay paired with the UnPause in onDestroy(), under the same reason; with another reason
    // there, this pause would remain.
    GameControl::Pause(PauseReason::PauseMenu);
}

void SetMenuUI::onDestroy() {
    // However the menu goes, its pause goes with it, and only its own.
    GameControl::UnPause(PauseReason::PauseMenu);
    bindings.clear();
}

// Resuming is nothing more than closing: the battle is released when the menu is destroyed.
void SetMenuUI::closeFun() {
    library::UIManager::closeUI(UIName::setmenuui);
}

// The controller is told to leave first and the menu is closed after that, so this menu's pause is
// not lifted by the close before the request is made. restartFun() keeps the same order.
void SetMenuUI::backFun() {
    GameControl::BackMainScenen();
    library::UIManager::closeUI(UIName::setmenuui);
}

void SetMenuUI::restartFun() {
    GameControl::RestartGame();
    library::UIManager::closeUI(UIName::setmenuui);
}

void SetMenuUI::langChangeFun(const std::string& /*eventName*/, std::any& /*data*/) {
    relabel();
}

void SetMenuUI::relabel() {
    setLabel(titleText, UIViewExtended::GetLang(*this, "setui_lable1"));
    setLabel(closeBtnText, UIViewExtended::GetLang(*this, "seMenuUI_label1"));
    setLabel(backBtnText, UIViewExtended::GetLang(*this, "backMenu"));
    setLabel(restartBtnText, UIViewExtended::GetLang(*this, "restartGameText"));
}

} // namespace screens
