/*
 * Ties a screen's language listener to its enabled state and sends its open and close sounds
 * through AudioManager.
 */
#include "library/screens/UIView.h"

#include "library/events/EventCenter.h"
#include "library/screens/UIEvent.h"
#include "library/sound/AudioManager.h"

namespace library {

void UIView::langChangeFun(const std::string& /*eventName*/, std::any& /*data*/) {}

void UIView::playOpenAudio() {
    playSound("openUI");
}

void UIView::playCloseAudio() {
    playSound("closeUI");
}

void UIView::playSound(const std::string& key) {
    AudioManager::playEffect(key, {}, 0);
}

void UIView::onEnable() {
    EventCenter::addListener(UIEvent::LanguageChangeEvent,
                             EventHandler::member(this, &UIView::langChangeFun));
}

void UIView::onDisable() {
    // The handler is built afresh here, so removal relies on it matching the one from onEnable by
    // object and method.
    EventCenter::removeListener(UIEvent::LanguageChangeEvent,
                                EventHandler::member(this, &UIView::langChangeFun));
}

} // namespace library
