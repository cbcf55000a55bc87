#pragma once

#include "library/screens/TemplateLinks.h"
#include "library/screens/UIView.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace screens {

// The confirmation dialog ("messagebox"): a message the caller has already put in the player's
// language, an OK and a close button, each running its callback before the dialog closes.
class MessageBoxUI final : public library::UIView {
public:
    // Replaces the message and both callbacks (either may be empty), then relabels.
    void setText(const std::string& msg, std::function<void()> okCall, std::function<void()> closeCall);
    void okFun();
    void closeFun();
    // The title and the button from the language table; the message stays as given.
    void langChangeFun(const std::string& eventName, std::any& data) override;

    std::shared_ptr<engine::Text> titleText;
    std::shared_ptr<engine::Text> showText;
    std::shared_ptr<engine::Text> okBtnText;
    std::shared_ptr<engine::Button> okBtn;
    std::shared_ptr<engine::Button> closeBtn;
    std::string showMsg;
    library::TemplateLinks links;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void relabel();

    std::function<void()> _closeCallback;
    std::function<void()> _okCallback;
    int okListener = 0;
    int closeListener = 0;
};

} // namespace screens
