#pragma once

#include "flow/level/BattleResult.h"
#include "library/screens/ScreenBindings.h"
#include "library/screens/TemplateLinks.h"
#include "library/screens/UIView.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace flow {
class BannerViewController;
}

namespace screens {

// The result screen ("gameoverui") the controller opens when a battle is decided: victory or
// defeat, the stars won, and the ways on (play again, back to the world map). A won battle's
// stars are recorded and saved by the controller before it opens the screen, so no way off it
// loses them.
class GameOverUI final : public library::UIView, public flow::IBattleResultView {
public:
    // Called by the controller right after it opens the screen; `starNum` 0 to 3.
    void setData(bool _win, int starNum) override;
    void restartFun();
    void menuFun();
    void langChangeFun(const std::string& eventName, std::any& data) override;

    std::shared_ptr<engine::GameObject> win;
    std::shared_ptr<engine::GameObject> lose;
    std::shared_ptr<engine::Text> restartBtnText;
    std::shared_ptr<engine::Text> menuBtnText;
    // The titles inside `win` and `lose`; optional.
    std::shared_ptr<engine::Text> winText;
    std::shared_ptr<engine::Text> loseText;
    // All under one parent, the star row.
    std::vector<std::shared_ptr<engine::GameObject>> stars;
    std::shared_ptr<engine::Button> restartBtn;
    std::shared_ptr<engine::Button> menuBtn;
    bool isWin = false;
    int starNum = 0;
    library::TemplateLinks links;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void relabel();

    std::weak_ptr<flow::BannerViewController> banner;
    library::ScreenBindings bindings;
};

} // namespace screens
