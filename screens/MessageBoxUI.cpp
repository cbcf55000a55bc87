/*
 * Shows a message with an OK and a close button and runs the caller's callback for the one
 * pressed. Awake links the parts and hooks the buttons; setText stores the message and callbacks,
 * and relabel writes the stored state to the labels. Both buttons go through one helper, which
 * runs the callback and then closes the dialog.
 */
#include "screens/MessageBoxUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "library/screens/UIManager.h"
#include "library/screens/UIName.h"
#include "screens/UIViewExtended.h"

namespace screens {
namespace {

// A copy of the callback runs, so it may replace the dialog's callbacks; then the dialog closes,
// also when the callback opened another screen.
void runThenClose(std::function<void()> callback) {
    // Calling an empty std::function throws, so a caller without a callback is allowed for here,
    // and the dialog still closes.
    if (callback) {
        callback();
    }
    library::UIManager::closeUI(library::UIName::messagebox);
}

} // namespace

void MessageBoxUI::awake() {
    titleText = links.find<engine::Text>(*this, "titleText");
    showText = links.find<engine::Text>(*this, "showText");
    okBtnText = links.find<engine::Text>(*this, "okBtnText");
    okBtn = links.find<engine::Button>(*this, "okBtn");
    closeBtn = links.find<engine::Button>(*this, "closeBtn");
    // The buttons hold the listeners, so these hold the view weakly; a click after the view is
    // gone does nothing.
    const std::weak_ptr<MessageBoxUI> self = std::static_pointer_cast<MessageBoxUI>(shared_from_this());
    if (okBtn) {
        okListener = okBtn->onClick.addListener([self] {
            if (const auto view = self.lock()) {
                view->okFun();
            }
        });
    }
    if (closeBtn) {
        closeListener = closeBtn->onClick.addListener([self] {
            if (const auto view = self.lock()) {
                view->closeFun();
            }
        });
    }
}

// Shows a message that was set before the labels were found: setText keeps it in showMsg, and this
// writes it out.
void MessageBoxUI::start() {
    relabel();
}

void MessageBoxUI::onDestroy() {
    // The same condition as in awake: the listener id has a meaning only if there was a button to
    // give it.
    if (okBtn) {
        okBtn->onClick.removeListener(okListener);
    }
    if (closeBtn) {
        closeBtn->onClick.removeListener(closeListener);
    }
}

void MessageBoxUI::setText(const std::string& msg, std::function<void()> okCall,
                           std::function<void()> closeCall) {
    _okCallback = std::move(okCall);
    showMsg = msg;
    _closeCallback = std::move(closeCall);
    relabel();
}

void MessageBoxUI::okFun() {
    runThenClose(_okCallback);
}

void MessageBoxUI::closeFun() {
    runThenClose(_closeCallback);
}

void MessageBoxUI::langChangeFun(const std::string& /*eventName*/, std::any& /*data*/) {
    relabel();
}

void MessageBoxUI::relabel() {
    if (titleText) {
        titleText->text = UIViewExtended::GetLang(*this, "messageBoxTitle");
    }
    if (showText) {
        showText->text = showMsg;
    }
    if (okBtnText) {
        okBtnText->text = UIViewExtended::GetLang(*this, "messageBoxBtn");
    }
}

} // namespace screens
