#pragma once

#include "library/screens/ScreenBindings.h"
#include "library/screens/TemplateLinks.h"
#include "library/screens/UIView.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace flow {
class BannerViewController;
}

namespace screens {

// The rewarded-advert offer ("adsui"): names the reward, holds the game still while it is open
// and starts the advert on OK. The advert's pause ends however the advert ends (watched, closed
// early, failed, none loaded), so an offer taken outside a battle leaves nothing paused.
class AdsUI final : public library::UIView {
public:
    // Set `gold` or `diamond` first. Pauses the game and relabels; either callback may be empty.
    void setAdsKey(const std::string& key, std::function<void()> okCall, std::function<void()> closeCall);
    void okFun();
    void closeFun();
    void langChangeFun(const std::string& eventName, std::any& data) override;

    std::shared_ptr<engine::Text> titleText;
    std::shared_ptr<engine::Text> showText;
    std::shared_ptr<engine::Text> okBtnText;
    std::shared_ptr<engine::Button> okBtn;
    std::shared_ptr<engine::Button> closeBtn;
    std::string _adsKey;
    double gold = 0;
    int diamond = 0;
    library::TemplateLinks links;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void relabel();

    std::function<void()> _callback;
    std::function<void()> _okCallback;
    library::ScreenBindings bindings;
    std::weak_ptr<flow::BannerViewController> banner;
};

} // namespace screens
