#pragma once

#include "data/BuffType.h"
#include "engine/scene/Component.h"
#include "library/screens/ScreenBindings.h"
#include "library/screens/TemplateLinks.h"

#include <any>
#include <memory>
#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace screens {

// The battle screen's side buttons: double damage and double gold, each for 300 s of the server
// clock (plus its technology's bonus) at 10 diamonds, with their time left, and a rewarded advert
// that pays 100 gold. A boost's end time is the player's progress, so it runs on across battles.
class LeftBtnUI final : public engine::Component {
public:
    static inline const std::string dpsKey = "KEY_DPS";
    static inline const std::string goldKey = "KEY_GOLD";
    static inline const std::string adsRewardGold = "adsRewardGold";
    static constexpr int kPrice = 10;
    static constexpr int kAdvertGold = 100;

    void dpsFun();
    void diamondFun();
    void adsRewardGoldFun();
    // The confirmed purchases. The message box is not modal: the diamonds are checked again.
    void dps();
    void diamond();
    void adsFun(const std::string& eventName, std::any& obj);
    void updateDpsTime();
    void updateGoldTime();

    std::shared_ptr<engine::Button> adsRewardGoldBtn;
    std::shared_ptr<engine::Button> dpsBtn;
    std::shared_ptr<engine::Button> goldBtn;
    std::shared_ptr<engine::Text> dpsTimeText;
    std::shared_ptr<engine::Text> goldTimeText;
    // Rendered seconds gathered towards the next countdown refresh.
    float delayTime = 0;
    library::TemplateLinks links;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override { bindings.clear(); }

private:
    // The message box, whose OK runs `purchase`; the toast "noDiamond" instead when the diamonds
    // are too few.
    void offer(void (LeftBtnUI::*purchase)());
    // Pays and sets the boost's end time from now: a running one restarts rather than extends.
    static bool buy(data::BuffType status, int technology, const char* logName);
    static void showTimeLeft(data::BuffType status, engine::Text* label);

    library::ScreenBindings bindings;
};

} // namespace screens
