#pragma once

#include "library/screens/TemplateLinks.h"
#include "library/screens/UIView.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace screens {

// The menu hub ("mainui") over the world map: the player's diamonds and stars, and the buttons
// that open the meta screens. It holds no state: every refresh reads the counters afresh.
class MainUI final : public library::UIView {
public:
    void openShopUIFun();
    void openSetUIFun();
    void openTowerUIFun();
    void openSkillUIFun();
    void openHeroUIFun();
    void openMonsterUIFun();
    void openWuXingUIFun();

    void diamondChangeFun(const std::string& eventName, std::any& data);
    void techonlogyFun(const std::string& eventName, std::any& data);
    // The refresh: both counters and the six captions.
    void langChangeFun(const std::string& eventName, std::any& data) override;

    std::shared_ptr<engine::Text> starText;
    std::shared_ptr<engine::Text> diamondText;
    std::shared_ptr<engine::Button> addDiamondBtn;
    std::shared_ptr<engine::Button> setBtn;
    std::shared_ptr<engine::Text> skillBtnText;
    std::shared_ptr<engine::Text> towerBtnText;
    std::shared_ptr<engine::Text> heroBtnText;
    std::shared_ptr<engine::Text> enemyBtnText;
    std::shared_ptr<engine::Text> shopBtnText;
    std::shared_ptr<engine::Text> wuxingBtnText;
    std::shared_ptr<engine::Button> skillBtn;
    std::shared_ptr<engine::Button> towerBtn;
    std::shared_ptr<engine::Button> heroBtn;
    std::shared_ptr<engine::Button> enemyBtn;
    std::shared_ptr<engine::Button> shopBtn;
    std::shared_ptr<engine::Button> wuxingBtn;
    library::TemplateLinks links;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void refresh();
    void onClick(const std::shared_ptr<engine::Button>& button, void (MainUI::*handler)());

    std::vector<std::pair<std::shared_ptr<engine::Button>, int>> clickListeners;
};

} // namespace screens
