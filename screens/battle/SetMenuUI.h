#pragma once

#include "library/screens/ScreenBindings.h"
#include "library/screens/TemplateLinks.h"
#include "library/screens/UIView.h"

#include <any>
#include <memory>
#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace screens {

// The pause menu ("setmenuui") over a battle: the battle stands still while it is open (for
// the menu's own pause reason, so an advert's pause outlives it), and it offers to resume, to
// leave for the world map or to play the level again.
class SetMenuUI final : public library::UIView {
public:
    void closeFun();
    void backFun();
    void restartFun();
    void langChangeFun(const std::string& eventName, std::any& data) override;

    std::shared_ptr<engine::Button> closeBtn;
    std::shared_ptr<engine::Button> backBtn;
    std::shared_ptr<engine::Button> restartBtn;
    std::shared_ptr<engine::Text> titleText;
    std::shared_ptr<engine::Text> closeBtnText;
    std::shared_ptr<engine::Text> backBtnText;
    std::shared_ptr<engine::Text> restartBtnText;
    library::TemplateLinks links;

protected:
    void awake() override;
    void start() override { relabel(); }
    void onDestroy() override;

private:
    void relabel();

    library::ScreenBindings bindings;
};

} // namespace screens
