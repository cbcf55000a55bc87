#pragma once

#include "library/screens/ScreenBindings.h"
#include "library/screens/TemplateLinks.h"
#include "library/screens/UIView.h"

#include <memory>
#include <string>
#include <vector>

namespace data {
class PBData;
}

namespace engine {
class Button;
class Text;
} // namespace engine

namespace screens {

class HeroItem;

// The heroes screen ("heroui"): one cell per configured hero, in id order; stars are bought in
// the cells, and the toggles pick the hero that enters the next battle.
class HeroUI final : public library::UIView {
public:
    // The cells' pick: remembers it and makes it the battle hero.
    void selectedHeroID(int id);
    // Makes `_heroId` the battle hero when it has a star; a locked pick leaves the battle hero
    // as it was, its toggle shown on again.
    void battleFun();
    void closeFun();
    void langChangeFun(const std::string& eventName, std::any& data) override;

    std::vector<std::shared_ptr<HeroItem>> items;
    std::shared_ptr<engine::Text> titleText;
    std::shared_ptr<engine::Button> CloseBtn;
    std::shared_ptr<data::PBData> _pb;
    int _heroId = -1;
    library::TemplateLinks links;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void fill();
    void showChosen(int id);

    library::ScreenBindings bindings;
};

} // namespace screens
